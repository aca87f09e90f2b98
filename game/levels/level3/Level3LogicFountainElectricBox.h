#pragma once
// The fountain's electric box: with the wheel in its place a click switches it on for good (the
// fountain, the lamps, the power key's lights, the box's glow); before that each click only
// sputters (the power-strip sound and the "UnSolved" animations from their idle states).
// Authored: ElectricBoxAnimator, WheelsAnimator, RibbonsPowerKeyLights (disabled),
// postProcessElectricityBox (disabled).

#include "engine/anim/AnimatorComponent.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level3LogicFountainElectricBox : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::AnimatorComponent> ElectricBoxAnimator;
    engine::Ref<engine::AnimatorComponent> WheelsAnimator;
    engine::Ref<engine::SpriteRenderer> RibbonsPowerKeyLights;
    engine::Ref<engine::PostProcessVolume> postProcessElectricityBox;

    static void Reflect(engine::Reflector<Level3LogicFountainElectricBox>& r);
};

}  // namespace game
