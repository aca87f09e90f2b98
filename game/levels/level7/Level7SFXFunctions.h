#pragma once
// Level 7's sound holder: one emitter per sound and its play method ("Play" + the emitter's name);
// code reaches it through Instance, animation events by method name.
// Authored: GlassDraw, MonsterAppear, MonsterDisappear, ColorApply, PencilsVanish, BalloonBurst.

#include "game/audio/SFXFunctions.h"

namespace game {

class Level7SFXFunctions : public SFXFunctions<Level7SFXFunctions> {
public:
    void PlayGlassDraw() { Play(GlassDraw); }
    void PlayMonsterAppear() { Play(MonsterAppear); }
    void PlayMonsterDisappear() { Play(MonsterDisappear); }
    void PlayColorApply() { Play(ColorApply); }
    void PlayPencilsVanish() { Play(PencilsVanish); }
    void PlayBalloonBurst() { Play(BalloonBurst); }

    /// Plays one sound of the scene's holder; nothing when the scene has none.
    static void PlayOne(void (Level7SFXFunctions::*sound)()) {
        if (auto* sfx = Instance.Get()) (sfx->*sound)();
    }

    engine::Ref<engine::AudioEmitter> GlassDraw;
    engine::Ref<engine::AudioEmitter> MonsterAppear;
    engine::Ref<engine::AudioEmitter> MonsterDisappear;
    engine::Ref<engine::AudioEmitter> ColorApply;
    engine::Ref<engine::AudioEmitter> PencilsVanish;
    engine::Ref<engine::AudioEmitter> BalloonBurst;

    static void Reflect(engine::Reflector<Level7SFXFunctions>& r);
};

}  // namespace game
