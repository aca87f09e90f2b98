#pragma once
// The fan: while the room's power is on, a click gives it another spin ("Spin").
// Authored: FanAnimator, Level3LogicRibbonsPowerKeyInstance.

#include "engine/anim/AnimatorComponent.h"
#include "game/levels/level3/Level3LogicRibbonsPowerKey.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level3LogicFan : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::AnimatorComponent> FanAnimator;
    engine::Ref<Level3LogicRibbonsPowerKey> Level3LogicRibbonsPowerKeyInstance;

    static void Reflect(engine::Reflector<Level3LogicFan>& r);
};

}  // namespace game
