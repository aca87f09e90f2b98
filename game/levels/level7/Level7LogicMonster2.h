#pragma once
// The little monster on the luggage rack: a click is only written to the log.

#include "engine/object/Component.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level7LogicMonster2 : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    static void Reflect(engine::Reflector<Level7LogicMonster2>&) {}
};

}  // namespace game
