#pragma once
// Walks over an object and all its descendants, active or not, parents before children.

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

struct SceneObjectExtensions {
    /// Does nothing for an absent object.
    static void RunOnChildrenRecursive(engine::GameObject* obj, const std::function<void(engine::GameObject&)>& action);
};

}  // namespace game
