#pragma once
// The glowing door of the crow world: it glows on every arrival in the crow world; a click opens
// it once ("open door"), and 3.4 s later the camera frames cat and door while the cat comes in
// ("cat moves in") and becomes clickable when its entrance clip has played.
// Authored: cat (LogicCat, polygon collider), doorGlow, eventEmitter. Editor-bound: PlayDoorOpenAudio.

#include "engine/audio/AudioEmitter.h"
#include "engine/tween/Tween.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class LogicCrowDoor : public ExtendedBehavior, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    /// An endless back-and-forth glow (alpha to 1 over 1 s), kept in doorGlowTween.
    void glowDoorStart();
    /// Ends the newest glow when it next finishes a loop step.
    void glowDoorStop();
    void PlayDoorOpenAudio();

    engine::Ref<engine::GameObject> cat;
    engine::Ref<engine::GameObject> doorGlow;
    engine::Ref<engine::AudioEmitter> eventEmitter;
    engine::Tween doorGlowTween;
    bool doorIsOpen = false;

    static void Reflect(engine::Reflector<LogicCrowDoor>& r);
};

}  // namespace game
