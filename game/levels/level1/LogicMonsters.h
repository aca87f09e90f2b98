#pragma once
// The crow monsters' hands of the crow world: a sound holder (SFXFunctions) for their appearance
// and disappearance. Authored: eventEmitterHandsAppear, eventEmitterHandsDisappear.
// Editor-bound: PlayMonsterAppearAudio, PlayMonsterDisappearAudio.

#include "game/audio/SFXFunctions.h"

namespace game {

class LogicMonsters : public SFXFunctions<LogicMonsters> {
public:
    void PlayMonsterAppearAudio() { Play(eventEmitterHandsAppear); }
    void PlayMonsterDisappearAudio() { Play(eventEmitterHandsDisappear); }

    engine::Ref<engine::AudioEmitter> eventEmitterHandsAppear;
    engine::Ref<engine::AudioEmitter> eventEmitterHandsDisappear;

    static void Reflect(engine::Reflector<LogicMonsters>& r);
};

}  // namespace game
