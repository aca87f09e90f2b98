#pragma once
// A character that switches worlds when clicked (the sandbox's cat and crow; levels have their
// own characters with staging around the switch).

#include "engine/object/Component.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class WorldSwitchTrigger : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
};

}  // namespace game
