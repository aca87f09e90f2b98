#pragma once
// The stone gargoyle on the gate pillar: every click wakes it for a moment ("Wake").
// Authored: StoneMonsterAnimator.

#include "engine/anim/AnimatorComponent.h"
#include "engine/object/Component.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level2StoneMonster : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D) override {
        if (auto* a = StoneMonsterAnimator.Get()) a->SetTrigger("Wake");
    }

    engine::Ref<engine::AnimatorComponent> StoneMonsterAnimator;

    static void Reflect(engine::Reflector<Level2StoneMonster>& r);
};

}  // namespace game
