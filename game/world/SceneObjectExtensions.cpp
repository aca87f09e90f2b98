/*
 * Calls an action on an object and then, depth first, on everything below it; an object that is
 * not alive is skipped with its whole subtree.
 */
#include "game/world/SceneObjectExtensions.h"

#include "engine/object/GameObject.h"

namespace game {

void SceneObjectExtensions::RunOnChildrenRecursive(engine::GameObject* obj,
                                                   const std::function<void(engine::GameObject&)>& action) {
    if (!obj || !obj->alive()) return;
    action(*obj);
    // The child count is read again on each pass, so the loop follows changes the action makes to
    // the children.
    for (std::size_t i = 0; i < obj->childCount(); ++i) RunOnChildrenRecursive(obj->GetChild(i), action);
}

}  // namespace game
