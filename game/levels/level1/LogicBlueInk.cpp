/*
 * Steps the bottle through DOOR_CLOSED, DOOR_OPEN and DROPPED, one state per click, with no way
 * back. The second click reports to the InkTeacupPuzzle found at start, whose flag is then read at
 * the next switch to the crow world and by its hint.
 */
#include "game/levels/level1/LogicBlueInk.h"

#include "engine/camera/CameraComponents.h"
#include "engine/reflect/Reflector.h"
#include "engine/tween/Ease.h"
#include "game/levels/kit/Staging.h"

namespace game {

// Replaces whatever was authored in the inkTeacupPuzzle field.
void LogicBlueInk::OnStarted() { inkTeacupPuzzle = Staging::Find<InkTeacupPuzzle>(); }

void LogicBlueInk::OnMouseClickObject(engine::RaycastHit2D) {
    switch (inkState) {
        case InkState::DOOR_CLOSED:
            Staging::SetTrigger(&gameObject(), "ink open");
            PlayDecapAudio();
            inkState = InkState::DOOR_OPEN;
            break;
        case InkState::DOOR_OPEN:
            inkState = InkState::DROPPED;
            Staging::SetTrigger(&gameObject(), "ink fall");
            PlaySpillAudio();
            engine::CameraShakeComponent::ShakeOnce("cat_camera", 0.7f, 20, 0, 0.5f);
            // Without a sprite on the splash the tween is invalid, so it is tested before the ease
            // is set.
            if (auto fade = Staging::FadeSpriteAlpha(inkSplash.Get(), 1, 2)) fade.SetEase(engine::Ease::OutExpo);
            // Set at the click itself, so the ink counts as solved while the splash is still
            // fading in over 2 s.
            if (auto* puzzle = inkTeacupPuzzle.Get()) puzzle->inkSolved = true;
            break;
        // Final state: further clicks repeat neither the sounds nor the shake.
        case InkState::DROPPED:
            break;
    }
}

void LogicBlueInk::PlayDecapAudio() { Staging::Play(eventEmitterDecap); }
void LogicBlueInk::PlaySpillAudio() { Staging::Play(eventEmitterSpill); }

void LogicBlueInk::Reflect(engine::Reflector<LogicBlueInk>& r) {
    using C = LogicBlueInk;
    r.Field("inkSplash", &C::inkSplash)
        .Field("inkTeacupPuzzle", &C::inkTeacupPuzzle)
        .Field("eventEmitterDecap", &C::eventEmitterDecap)
        .Field("eventEmitterSpill", &C::eventEmitterSpill)
        .Field("inkState", &C::inkState)
        .Method("PlayDecapAudio", &C::PlayDecapAudio)
        .Method("PlaySpillAudio", &C::PlaySpillAudio);
}

}  // namespace game
