#pragma once
// Sets the sorting layer of an object's sprite renderer, if it has one.

#include <string>

namespace engine {
class GameObject;
}

namespace game {
/// False when the object has no sprite renderer.
bool SetSpriteSortingLayer(engine::GameObject& obj, const std::string& sortingLayerName);
}  // namespace game
