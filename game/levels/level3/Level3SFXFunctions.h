#pragma once
// Level 3's sound holder: one emitter per sound of the level's bank (editor-set; each plays its
// event:/Level3/<name> event) and one play method per emitter, for code and animation events.
// Code reaches it through Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayX), which skips a
// scene without the holder.

#include "game/audio/SFXFunctions.h"

namespace game {

class Level3SFXFunctions : public SFXFunctions<Level3SFXFunctions> {
public:
    /// Plays one sound of the scene's holder; nothing without one.
    static void PlaySound(void (Level3SFXFunctions::*play)()) {
        if (auto* sfx = Instance.Get()) (sfx->*play)();
    }

    void PlayCatWorldDoorOpen() { Play(CatWorldDoorOpen); }
    void PlayOpenStereo() { Play(OpenStereo); }
    void PlayPutCassetteInStereoAndPlay() { Play(PutCassetteInStereoAndPlay); }
    void PlayCatAppearacne() { Play(CatAppearacne); }
    void PlayCrowWorldDoorOpen() { Play(CrowWorldDoorOpen); }
    void PlayFlowerBloom() { Play(FlowerBloom); }
    void PlayGearPowerOn() { Play(GearPowerOn); }
    void PlayWheelInRightPlace() { Play(WheelInRightPlace); }
    void PlayKeyPickUp() { Play(KeyPickUp); }
    void PlayPowerStrip() { Play(PowerStrip); }
    void PlayRibbonMove() { Play(RibbonMove); }
    void PlayPickUpPin() { Play(PickUpPin); }
    void PlaySelectPin() { Play(SelectPin); }
    void PlayTurnOnLights() { Play(TurnOnLights); }
    void PlayUnlockCrowWorldLock() { Play(UnlockCrowWorldLock); }

    engine::Ref<engine::AudioEmitter> CatWorldDoorOpen;
    engine::Ref<engine::AudioEmitter> OpenStereo;
    engine::Ref<engine::AudioEmitter> PutCassetteInStereoAndPlay;
    engine::Ref<engine::AudioEmitter> CatAppearacne;
    engine::Ref<engine::AudioEmitter> CrowWorldDoorOpen;
    engine::Ref<engine::AudioEmitter> FlowerBloom;
    engine::Ref<engine::AudioEmitter> GearPowerOn;
    engine::Ref<engine::AudioEmitter> WheelInRightPlace;
    engine::Ref<engine::AudioEmitter> KeyPickUp;
    engine::Ref<engine::AudioEmitter> PowerStrip;
    engine::Ref<engine::AudioEmitter> RibbonMove;
    engine::Ref<engine::AudioEmitter> PickUpPin;
    engine::Ref<engine::AudioEmitter> SelectPin;
    engine::Ref<engine::AudioEmitter> TurnOnLights;
    engine::Ref<engine::AudioEmitter> UnlockCrowWorldLock;

    static void Reflect(engine::Reflector<Level3SFXFunctions>& r);
};

}  // namespace game
