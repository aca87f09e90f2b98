/*
 * Finds the object's sprite renderer and writes the given layer name to it, leaving an object
 * without one untouched.
 */
#include "game/world/SortingLayerHook.h"

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

bool SetSpriteSortingLayer(engine::GameObject& obj, const std::string& sortingLayerName) {
    auto* sprite = obj.GetComponent<engine::SpriteRenderer>();
    if (!sprite) return false;
    sprite->sortingLayerName(sortingLayerName);
    return true;
}

}  // namespace game
