#pragma once
// Level 8's sound holder: one emitter per sound and one operation per emitter (PlayKiteLit plays
// KiteLit); code reaches it through Instance (PlayOne), animation events by name.
// Authored: KiteLit, PaperFigPick, PaperFigPut, MomAppear, MomDissolve, CrowDissolve, ZeriMerge.

#include "game/audio/SFXFunctions.h"

namespace game {

class Level8SFXFunctions : public SFXFunctions<Level8SFXFunctions> {
public:
    void PlayKiteLit() { Play(KiteLit); }
    void PlayPaperFigPick() { Play(PaperFigPick); }
    void PlayPaperFigPut() { Play(PaperFigPut); }
    void PlayMomAppear() { Play(MomAppear); }
    void PlayMomDissolve() { Play(MomDissolve); }
    void PlayCrowDissolve() { Play(CrowDissolve); }
    void PlayZeriMerge() { Play(ZeriMerge); }

    /// Plays one sound of the scene's holder; nothing when the scene has none.
    static void PlayOne(void (Level8SFXFunctions::*sound)()) {
        if (auto* sfx = Instance.Get()) (sfx->*sound)();
    }

    engine::Ref<engine::AudioEmitter> KiteLit;
    engine::Ref<engine::AudioEmitter> PaperFigPick;
    engine::Ref<engine::AudioEmitter> PaperFigPut;
    engine::Ref<engine::AudioEmitter> MomAppear;
    engine::Ref<engine::AudioEmitter> MomDissolve;
    engine::Ref<engine::AudioEmitter> CrowDissolve;
    engine::Ref<engine::AudioEmitter> ZeriMerge;

    static void Reflect(engine::Reflector<Level8SFXFunctions>& r) {
        using C = Level8SFXFunctions;
        Sound(r, "KiteLit", &C::KiteLit, &C::PlayKiteLit);
        Sound(r, "PaperFigPick", &C::PaperFigPick, &C::PlayPaperFigPick);
        Sound(r, "PaperFigPut", &C::PaperFigPut, &C::PlayPaperFigPut);
        Sound(r, "MomAppear", &C::MomAppear, &C::PlayMomAppear);
        Sound(r, "MomDissolve", &C::MomDissolve, &C::PlayMomDissolve);
        Sound(r, "CrowDissolve", &C::CrowDissolve, &C::PlayCrowDissolve);
        Sound(r, "ZeriMerge", &C::ZeriMerge, &C::PlayZeriMerge);
    }
};

}  // namespace game
