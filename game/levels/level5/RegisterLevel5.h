#pragma once
// Registers level 5's component types (called from RegisterGame, after the subsystems).

namespace game {

void RegisterLevel5();

}  // namespace game
