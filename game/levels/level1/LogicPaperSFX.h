#pragma once
// The paper sounds of level 1, shared by every carried piece of the crow drawing: a sound holder
// (SFXFunctions) whose handle for the pieces is `instance`, set when it starts.
// Authored: eventEmitterPickup, eventEmitterDrop. Editor-bound: PlayPickupAudio, PlayDropAudio.

#include "game/audio/SFXFunctions.h"

namespace game {

class LogicPaperSFX : public SFXFunctions<LogicPaperSFX> {
public:
    /// Set when the component starts.
    static inline engine::Ref<LogicPaperSFX> instance;

    void OnStarted() override { instance = this; }

    void PlayPickupAudio() { Play(eventEmitterPickup); }
    void PlayDropAudio() { Play(eventEmitterDrop); }

    engine::Ref<engine::AudioEmitter> eventEmitterPickup;
    engine::Ref<engine::AudioEmitter> eventEmitterDrop;

    static void Reflect(engine::Reflector<LogicPaperSFX>& r);
};

}  // namespace game
