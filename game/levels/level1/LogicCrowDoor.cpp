/*
 * Runs the crow world's door, from its glow to the cat's entrance. LogicCrow starts the glow on
 * arrival; a click then opens the door, and timed callbacks bring in the cat, end the glow and
 * finally make the cat clickable. doorIsOpen lets that sequence start once.
 */
#include "game/levels/level1/LogicCrowDoor.h"

#include "engine/physics/PolygonCollider2D.h"
#include "engine/reflect/Reflector.h"
#include "engine/tween/Ease.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level1/Level1CameraDirector.h"
#include "game/levels/level1/LogicCat.h"

namespace game {

void LogicCrowDoor::glowDoorStart() {
    doorGlowTween = Staging::FadeSpriteAlpha(doorGlow.Get(), 1, 1);
    if (doorGlowTween) doorGlowTween.SetEase(engine::Ease::Flash).SetLoops(-1, engine::LoopType::Yoyo);
}

void LogicCrowDoor::glowDoorStop() {
    if (!doorGlowTween) return;
    // The callback holds its own copy of the handle, so it kills this glow even if glowDoorStart
    // has since stored another in doorGlowTween.
    engine::Tween glow = doorGlowTween;
    doorGlowTween.OnStepComplete([glow]() mutable { glow.Kill(); });
}

void LogicCrowDoor::OnMouseClickObject(engine::RaycastHit2D) {
    if (doorIsOpen) return;
    Staging::SetTrigger(&gameObject(), "open door");
    PlayDoorOpenAudio();
    // Set at the click and not when the cat arrives, so a second click during the 3.4 s wait
    // cannot start the sequence again.
    doorIsOpen = true;
    WaitAndThenDo(3.4f, [this] {
        if (auto* director = Level1CameraDirector::Instance.Get()) director->FrameOnCatAndDoor();
        engine::GameObject* c = cat.Get();
        Staging::SetTrigger(c, "cat moves in");
        if (auto* logic = c ? c->GetComponent<LogicCat>() : nullptr) Staging::Play(logic->eventEmitter);
        // This wait starts inside the first one: with a 2 s entrance clip the collider comes on
        // 5.4 s after the click, while the glow is told to stop at 3.4 s.
        WaitAndThenDo(Staging::FirstClipLength(c), [this] {
            if (auto* c = cat.Get())
                if (auto* collider = c->GetComponent<engine::PolygonCollider2D>()) collider->enabled(true);
        });
        glowDoorStop();
    });
}

void LogicCrowDoor::PlayDoorOpenAudio() { Staging::Play(eventEmitter); }

void LogicCrowDoor::Reflect(engine::Reflector<LogicCrowDoor>& r) {
    r.Field("cat", &LogicCrowDoor::cat)
        .Field("doorGlow", &LogicCrowDoor::doorGlow)
        .Field("eventEmitter", &LogicCrowDoor::eventEmitter)
        .Field("doorIsOpen", &LogicCrowDoor::doorIsOpen)
        .Method("PlayDoorOpenAudio", &LogicCrowDoor::PlayDoorOpenAudio);
}

}  // namespace game
