#include "game/world/SortingLayerHook.h"

#include "engine/object/GameObject.h"

namespace game {

// Bound to the sprite renderer once drawing components land.
bool SetSpriteSortingLayer(engine::GameObject&, const std::string&) { return false; }

}  // namespace game
