#pragma once
// Builds scene objects from parsed descriptions: every object and component first, then every
// field (so references between objects resolve), then the lifecycle callbacks. A build that fails
// leaves nothing behind and reports one line naming the file, the object path and the field.

#include "engine/content/ObjectDesc.h"

#include <memory>
#include <string>

namespace engine {

class GameObject;
class Scene;
class World;
class ObjectTemplate;

class SceneBuilder {
public:
    /// Builds a scene into a detached scene inside an open build (World::BeginBuild); null on error.
    static std::unique_ptr<Scene> BuildScene(World& world, const SceneDesc& desc, std::string& error);
    /// Builds one object tree under `parent` (or at the active scene's root) and runs its callbacks at once.
    static GameObject* Instantiate(World& world, const ObjectDesc& desc, GameObject* parent, std::string& error,
                                   const std::string& file = "template");
    static GameObject* Instantiate(World& world, const ObjectTemplate& tpl, GameObject* parent = nullptr);
    /// Copies a live object tree (components by their reflected fields; references into the tree
    /// point at the copies) and runs the copy's callbacks at once.
    static GameObject* Clone(World& world, GameObject& source, GameObject* parent = nullptr);
};

}  // namespace engine
