#pragma once
// Registers level 4's types: the moving house.

namespace game {

void RegisterLevel4();

}  // namespace game
