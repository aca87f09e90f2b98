/*
 * Plays the teacup's fall once and marks the tea half of InkTeacupPuzzle as solved. The puzzle is
 * looked up at start, and teaState moves from idle to dropped on the first accepted click, with no
 * way back in this code.
 */
#include "game/levels/level1/LogicTeaCup.h"

#include "engine/camera/CameraComponents.h"
#include "engine/reflect/Reflector.h"
#include "engine/tween/Ease.h"
#include "game/levels/kit/Staging.h"

namespace game {

void LogicTeaCup::OnStarted() { inkTeacupPuzzle = Staging::Find<InkTeacupPuzzle>(); }

void LogicTeaCup::OnMouseClickObject(engine::RaycastHit2D) {
    if (teaState != TeaState::TEA_IDLE) return;
    // Changed before the effects start, so further clicks are turned away while they are still
    // running.
    teaState = TeaState::TEA_DROPPED;
    Staging::SetTrigger(&gameObject(), "teacup drop");
    PlaySpillpAudio();
    engine::CameraShakeComponent::ShakeOnce("cat_camera", 0.7f, 10, 0, 0.5f);
    // The splash goes to full alpha over 2 s, with most of the change early because of OutExpo.
    if (auto fade = Staging::FadeSpriteAlpha(teaSplash.Get(), 1, 2)) fade.SetEase(engine::Ease::OutExpo);
    // Set at the click itself, without waiting for the splash to finish fading in.
    if (auto* puzzle = inkTeacupPuzzle.Get()) puzzle->teacupSolved = true;
}

void LogicTeaCup::PlaySpillpAudio() { Staging::Play(eventEmitterSpill); }

void LogicTeaCup::Reflect(engine::Reflector<LogicTeaCup>& r) {
    using C = LogicTeaCup;
    r.Field("teaSplash", &C::teaSplash)
        .Field("inkTeacupPuzzle", &C::inkTeacupPuzzle)
        .Field("eventEmitterSpill", &C::eventEmitterSpill)
        .Field("teaState", &C::teaState)
        .Method("PlaySpillpAudio", &C::PlaySpillpAudio);
}

}  // namespace game
