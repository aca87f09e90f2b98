#pragma once

namespace game {

/// Registers Level 3's component types.
void RegisterLevel3();

}  // namespace game
