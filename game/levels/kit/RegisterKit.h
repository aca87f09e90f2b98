#pragma once
// Registers the level kit's shared components (before the levels that derive from them).

namespace game {

void RegisterKit();

}  // namespace game
