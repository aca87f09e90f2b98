/*
 * Gives each sound a public emitter handle and a play method without parameters that passes that
 * handle to the base's Play. Callers thus pick a sound by method and need not know the emitter,
 * while Reflect makes both reachable by name.
 */
#pragma once
// Level 1's sound holder: one emitter per sound of the level's bank and one play method each,
// for code and animation events. Authored: the emitters below.

#include "game/audio/SFXFunctions.h"

namespace game {

// The base takes this class as its template argument, so it can work with the concrete type and
// its members without virtual calls.
class Level1SFXFunctions : public SFXFunctions<Level1SFXFunctions> {
public:
    void PlayCatEntrance() { Play(CatEntrance); }
    void PlayCrowAppearance() { Play(CrowAppearance); }
    void PlayDoorOpen() { Play(DoorOpen); }
    void PlayHandsAppear() { Play(HandsAppear); }
    void PlayHandsDisappear() { Play(HandsDisappear); }
    void PlayPaperPickup() { Play(PaperPickup); }
    void PlayPaperDrop() { Play(PaperDrop); }
    void PlayDrawingSolved() { Play(DrawingSolved); }
    void PlayDrawerOpen() { Play(DrawerOpen); }
    void PlayInkDecap() { Play(InkDecap); }
    void PlayInkSpill() { Play(InkSpill); }
    void PlayTeaCupSpill() { Play(TeaCupSpill); }
    void PlayTvStatic() { Play(TvStatic); }

    // Each name here appears again in the play method above and in Reflect; renaming one means
    // changing all three together.
    engine::Ref<engine::AudioEmitter> CatEntrance;
    engine::Ref<engine::AudioEmitter> CrowAppearance;
    engine::Ref<engine::AudioEmitter> DoorOpen;
    engine::Ref<engine::AudioEmitter> HandsAppear;
    engine::Ref<engine::AudioEmitter> HandsDisappear;
    engine::Ref<engine::AudioEmitter> PaperPickup;
    engine::Ref<engine::AudioEmitter> PaperDrop;
    engine::Ref<engine::AudioEmitter> DrawingSolved;
    engine::Ref<engine::AudioEmitter> DrawerOpen;
    engine::Ref<engine::AudioEmitter> InkDecap;
    engine::Ref<engine::AudioEmitter> InkSpill;
    engine::Ref<engine::AudioEmitter> TeaCupSpill;
    engine::Ref<engine::AudioEmitter> TvStatic;

    static void Reflect(engine::Reflector<Level1SFXFunctions>& r);
};

}  // namespace game
