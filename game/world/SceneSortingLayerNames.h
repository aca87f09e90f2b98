#pragma once
// Sorting-layer names as the game writes them (case as written).

#include <string>

namespace game {

enum class SceneSortingLayerNames { Default = 0, background = 1, midground = 2, playground = 3, inventory = 4, foreground = 5, UI = 6 };

std::string ToString(SceneSortingLayerNames v);

}  // namespace game
