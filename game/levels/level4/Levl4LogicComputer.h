#pragma once
// The computer on the desk: each click switches its screen's light on or off.
// Authored: ComputerLight.

#include "engine/object/Component.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Levl4LogicComputer : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::GameObject> ComputerLight;

    static void Reflect(engine::Reflector<Levl4LogicComputer>& r);
};

}  // namespace game
