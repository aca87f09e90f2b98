#pragma once
// A piece of the torn crow drawing while carried: the common carried-item behaviour (0.8 of its
// size, drawn on "UI"), moving onto its placeholder over 1 s when placed.

#include "game/inventory/CarriedItemActions.h"

namespace game {

class InventoryActionsCrowDrawing : public CarriedItemActions {
public:
    static void Reflect(engine::Reflector<InventoryActionsCrowDrawing>& r);
};

}  // namespace game
