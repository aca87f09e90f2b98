#pragma once
// The crow monsters' hands of the crow world: their appearance and disappearance sounds.
// Authored: eventEmitterHandsAppear, eventEmitterHandsDisappear.
// Editor-bound: PlayMonsterAppearAudio, PlayMonsterDisappearAudio.

#include "engine/audio/AudioEmitter.h"
#include "engine/object/Component.h"

namespace game {

class LogicMonsters : public engine::Component {
public:
    void PlayMonsterAppearAudio();
    void PlayMonsterDisappearAudio();

    engine::Ref<engine::AudioEmitter> eventEmitterHandsAppear;
    engine::Ref<engine::AudioEmitter> eventEmitterHandsDisappear;

    static void Reflect(engine::Reflector<LogicMonsters>& r);
};

}  // namespace game
