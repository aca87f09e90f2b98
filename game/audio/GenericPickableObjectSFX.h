#pragma once
// Carried-item sounds from two emitters set by code (content cannot point an asset at a scene).

#include "engine/audio/AudioEmitter.h"
#include "engine/reflect/Reflector.h"
#include "game/audio/PickableObjectSFX.h"

namespace game {

class GenericPickableObjectSFX : public PickableObjectSFX {
public:
    void PlayPickupAudio() override;
    void PlayDropAudio() override;

    engine::Ref<engine::AudioEmitter> eventEmitterPickup;
    engine::Ref<engine::AudioEmitter> eventEmitterDrop;

    static void Reflect(engine::Reflector<GenericPickableObjectSFX>& r);
};

}  // namespace game
