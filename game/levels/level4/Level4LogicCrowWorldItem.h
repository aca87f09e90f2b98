#pragma once
// A piece of furniture lying in the new home: the plain, silent carried-item click handler, with
// the scene's inventory looked up by type when it starts.

#include "game/inventory/CarriedItemPickUp.h"

namespace game {

class Level4LogicCrowWorldItem : public CarriedItemPickUp {
public:
    void OnStarted() override;

    static void Reflect(engine::Reflector<Level4LogicCrowWorldItem>&) {}
};

}  // namespace game
