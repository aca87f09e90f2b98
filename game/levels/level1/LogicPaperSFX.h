#pragma once
// The paper sounds of level 1, shared by every carried piece of the crow drawing.
// Authored: eventEmitterPickup, eventEmitterDrop. Editor-bound: PlayPickupAudio, PlayDropAudio.

#include "engine/audio/AudioEmitter.h"
#include "engine/object/Component.h"

namespace game {

class LogicPaperSFX : public engine::Component {
public:
    /// Set when the component starts.
    static inline engine::Ref<LogicPaperSFX> instance;

    void OnStarted() override { instance = this; }

    void PlayPickupAudio();
    void PlayDropAudio();

    engine::Ref<engine::AudioEmitter> eventEmitterPickup;
    engine::Ref<engine::AudioEmitter> eventEmitterDrop;

    static void Reflect(engine::Reflector<LogicPaperSFX>& r);
};

}  // namespace game
