#pragma once
// Level 5's sound holder: one emitter per sound and one operation, "Play" and the sound's name,
// that plays it; level code plays through Instance (PlayOne), animation events by name.
// Authored: ClockDoorClose, Bells, ClockBreak, IceCreamBite, CutRope, KeySpit, ClockSet,
// ChestClick, ChestOpen, PickUp, ButtonClick, ClockDoorOpen.

#include "game/audio/SFXFunctions.h"

namespace game {

class Level5SFXFunctions : public SFXFunctions<Level5SFXFunctions> {
public:
    using Emitter = engine::Ref<engine::AudioEmitter> Level5SFXFunctions::*;

    /// Plays one sound of the scene's holder; nothing when the scene has none.
    static void PlayOne(Emitter emitter) {
        if (auto* sfx = Instance.Get()) Play(sfx->*emitter);
    }

    void PlayClockDoorClose() { Play(ClockDoorClose); }
    void PlayBells() { Play(Bells); }
    void PlayClockBreak() { Play(ClockBreak); }
    void PlayIceCreamBite() { Play(IceCreamBite); }
    void PlayCutRope() { Play(CutRope); }
    void PlayKeySpit() { Play(KeySpit); }
    void PlayClockSet() { Play(ClockSet); }
    void PlayChestClick() { Play(ChestClick); }
    void PlayChestOpen() { Play(ChestOpen); }
    void PlayPickUp() { Play(PickUp); }
    void PlayButtonClick() { Play(ButtonClick); }
    void PlayClockDoorOpen() { Play(ClockDoorOpen); }

    engine::Ref<engine::AudioEmitter> ClockDoorClose;
    engine::Ref<engine::AudioEmitter> Bells;
    engine::Ref<engine::AudioEmitter> ClockBreak;
    engine::Ref<engine::AudioEmitter> IceCreamBite;
    engine::Ref<engine::AudioEmitter> CutRope;
    engine::Ref<engine::AudioEmitter> KeySpit;
    engine::Ref<engine::AudioEmitter> ClockSet;
    engine::Ref<engine::AudioEmitter> ChestClick;
    engine::Ref<engine::AudioEmitter> ChestOpen;
    engine::Ref<engine::AudioEmitter> PickUp;
    engine::Ref<engine::AudioEmitter> ButtonClick;
    engine::Ref<engine::AudioEmitter> ClockDoorOpen;

    static void Reflect(engine::Reflector<Level5SFXFunctions>& r);
};

}  // namespace game
