#pragma once
// The click handler of a part of the mother's painting: a left click picks it up, a right click
// while it is carried puts it back (the sounds are the part's behaviour's).
// Authored: Inventory (the scene's when left out).

#include "game/inventory/CarriedItemPickUp.h"

namespace game {

class Level8LogicMomPaintingFraagment : public CarriedItemPickUp {
public:
    static void Reflect(engine::Reflector<Level8LogicMomPaintingFraagment>&) {}
};

}  // namespace game
