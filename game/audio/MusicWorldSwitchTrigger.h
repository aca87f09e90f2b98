#pragma once
// A sandbox character that switches worlds when clicked and turns the level music to the world it
// switches to first, as the levels' own switch characters do. Nothing happens during a switch.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class MusicWorldSwitchTrigger : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    static void Reflect(engine::Reflector<MusicWorldSwitchTrigger>&) {}
};

}  // namespace game
