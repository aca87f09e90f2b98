#pragma once
// The cat, level 7's way to the cat world: it sits in the crow world, and a click only switches
// worlds. A carried item keeps its layers (level 7's items change them only when picked up or put
// back). Right clicks do nothing.

#include "game/world/WorldSwitchTrigger.h"

namespace game {

class Level7LogicCat : public WorldSwitchTrigger {};

}  // namespace game
