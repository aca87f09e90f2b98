#pragma once

namespace game {

/// Registers Level 8's component types (after the world, inventory, camera and audio bases).
void RegisterLevel8();

}  // namespace game
