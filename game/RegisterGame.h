#pragma once
// Registers every game subsystem's component and asset types with the engine's registry.

namespace game {
void RegisterGame();
}  // namespace game
