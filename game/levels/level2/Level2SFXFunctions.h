#pragma once
// Level 2's sound holder: one emitter per sound of the level's bank (editor-set; each plays its
// event:/Level2/<name> event) and one play method per emitter, for code and animation events. It
// also follows the world switches: the rain turns to its cat-world sound (WorldSwitch 1) and the
// monster's breathing stops when a switch to the cat world starts; both come back with a switch
// to the crow world. Code reaches it through PlaySound(&Level2SFXFunctions::PlayX), which skips
// a scene without the holder.
// Authored: the fifteen emitters, sceneSwitchToCat, sceneSwitchToCrow.

#include "game/audio/SFXFunctions.h"
#include "game/world/ZeriGameEvent.h"

namespace game {

class Level2SFXFunctions : public SFXFunctions<Level2SFXFunctions> {
public:
    /// Plays (or stops) one sound of the scene's holder; nothing without one.
    static void PlaySound(void (Level2SFXFunctions::*play)()) {
        if (auto* sfx = Instance.Get()) (sfx->*play)();
    }

    /// Sets Instance and follows the world switches (the listeners go with the holder).
    void OnCreated() override;
    void OnDestroyed() override;

    void PlayCandleIgnition() { Play(CandleIgnition); }
    void PlayCatAppearance() { Play(CatAppearance); }
    void PlayColorPick() { Play(ColorPick); }
    void PlayColorPut() { Play(ColorPut); }
    void PlayCrowAppearance() { Play(CrowAppearance); }
    void PlayHand1() { Play(Hand1); }
    void PlayHand2() { Play(Hand2); }
    void PlayHand3() { Play(Hand3); }
    void PlayBalloonIgnition() { Play(BalloonIgnition); }
    void PlayBalloonLit() { Play(BalloonLit); }
    void PlayMonsterBreath() { Play(MonsterBreath); }
    void PlayMonsterBreathStop() { Stop(MonsterBreath); }
    void PlayMonsterVanish() { Play(MonsterVanish); }
    void PlayStatueInteract() { Play(StatueInteract); }
    void PlayThunderRain() { Play(ThunderRain); }
    void PlayUmbrella() { Play(Umbrella); }
    /// The rain's "WorldSwitch" to 1: its cat-world sound.
    void SwitchThunderRainToCat();
    /// The rain's "WorldSwitch" to 0: the storm of the crow world.
    void SwitchThunderRainToCrow();

    engine::Ref<engine::AudioEmitter> CandleIgnition;
    engine::Ref<engine::AudioEmitter> CatAppearance;
    engine::Ref<engine::AudioEmitter> ColorPick;
    engine::Ref<engine::AudioEmitter> ColorPut;
    engine::Ref<engine::AudioEmitter> CrowAppearance;
    engine::Ref<engine::AudioEmitter> Hand1;
    engine::Ref<engine::AudioEmitter> Hand2;
    engine::Ref<engine::AudioEmitter> Hand3;
    engine::Ref<engine::AudioEmitter> BalloonIgnition;
    engine::Ref<engine::AudioEmitter> BalloonLit;
    engine::Ref<engine::AudioEmitter> MonsterBreath;
    engine::Ref<engine::AudioEmitter> MonsterVanish;
    engine::Ref<engine::AudioEmitter> StatueInteract;
    engine::Ref<engine::AudioEmitter> ThunderRain;
    engine::Ref<engine::AudioEmitter> Umbrella;
    engine::Ref<ZeriGameEvent> sceneSwitchToCat;
    engine::Ref<ZeriGameEvent> sceneSwitchToCrow;

    static void Reflect(engine::Reflector<Level2SFXFunctions>& r);

private:
    void Follow(bool on);
};

}  // namespace game
