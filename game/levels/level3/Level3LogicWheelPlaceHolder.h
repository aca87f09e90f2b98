#pragma once
// The empty wheel socket on the fountain's electric box: clicked with the wheel carried, it takes
// the wheel (1 s), plays the wheel's sound and is done; the box can then be switched on. Clicked
// otherwise, nothing happens. Authored: Wheel.

#include "game/world/IMouseClickActions.h"
#include "engine/object/Component.h"

namespace game {

class Level3LogicWheelPlaceHolder : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::GameObject> Wheel;

    static void Reflect(engine::Reflector<Level3LogicWheelPlaceHolder>& r);
};

}  // namespace game
