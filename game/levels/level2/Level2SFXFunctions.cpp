/*
 * Connects the level's sounds to the two world-switch channels and binds emitters and methods by
 * name. Follow adds or removes the same four listeners, so creation and destruction mirror each
 * other; each channel drives one handler for the rain and one for the breathing. The rain handlers
 * only set a parameter on its emitter, while the breathing handlers stop or play theirs.
 */
#include "game/levels/level2/Level2SFXFunctions.h"

#include "game/world/EventEmitterParameterTrigger.h"

namespace game {

void Level2SFXFunctions::OnCreated() {
    // This override replaces the base version, so it has to call it: Instance, which PlaySound
    // reads, is set there.
    SFXFunctions::OnCreated();
    Follow(true);
}

// The channels outlive the scene: a reloaded level must not leave this holder among their listeners.
void Level2SFXFunctions::OnDestroyed() { Follow(false); }

// Both branches must name the same methods: a listener added but not removed would stay on the
// channel after the holder is gone. An unset channel is skipped and the other is still followed.
void Level2SFXFunctions::Follow(bool on) {
    using C = Level2SFXFunctions;
    if (auto* e = sceneSwitchToCat.Get()) {
        if (on) {
            e->AddListener(this, &C::SwitchThunderRainToCat);
            e->AddListener(this, &C::PlayMonsterBreathStop);
        } else {
            e->RemoveListener(this, &C::SwitchThunderRainToCat);
            e->RemoveListener(this, &C::PlayMonsterBreathStop);
        }
    }
    if (auto* e = sceneSwitchToCrow.Get()) {
        if (on) {
            e->AddListener(this, &C::SwitchThunderRainToCrow);
            e->AddListener(this, &C::PlayMonsterBreath);
        } else {
            e->RemoveListener(this, &C::SwitchThunderRainToCrow);
            e->RemoveListener(this, &C::PlayMonsterBreath);
        }
    }
}

void Level2SFXFunctions::SwitchThunderRainToCat() { EventEmitterParameterTrigger::TriggerParameter(ThunderRain.Get(), "WorldSwitch", 1); }

void Level2SFXFunctions::SwitchThunderRainToCrow() { EventEmitterParameterTrigger::TriggerParameter(ThunderRain.Get(), "WorldSwitch", 0); }

void Level2SFXFunctions::Reflect(engine::Reflector<Level2SFXFunctions>& r) {
    using C = Level2SFXFunctions;
    // Each Sound call ties a name to an emitter and its play method. PlayMonsterBreathStop and the
    // two rain switches share an emitter already listed, so they are bound as plain methods below.
    Sound(r, "CandleIgnition", &C::CandleIgnition, &C::PlayCandleIgnition);
    Sound(r, "CatAppearance", &C::CatAppearance, &C::PlayCatAppearance);
    Sound(r, "ColorPick", &C::ColorPick, &C::PlayColorPick);
    Sound(r, "ColorPut", &C::ColorPut, &C::PlayColorPut);
    Sound(r, "CrowAppearance", &C::CrowAppearance, &C::PlayCrowAppearance);
    Sound(r, "Hand1", &C::Hand1, &C::PlayHand1);
    Sound(r, "Hand2", &C::Hand2, &C::PlayHand2);
    Sound(r, "Hand3", &C::Hand3, &C::PlayHand3);
    Sound(r, "BalloonIgnition", &C::BalloonIgnition, &C::PlayBalloonIgnition);
    Sound(r, "BalloonLit", &C::BalloonLit, &C::PlayBalloonLit);
    Sound(r, "MonsterBreath", &C::MonsterBreath, &C::PlayMonsterBreath);
    Sound(r, "MonsterVanish", &C::MonsterVanish, &C::PlayMonsterVanish);
    Sound(r, "StatueInteract", &C::StatueInteract, &C::PlayStatueInteract);
    Sound(r, "ThunderRain", &C::ThunderRain, &C::PlayThunderRain);
    Sound(r, "Umbrella", &C::Umbrella, &C::PlayUmbrella);
    r.Field("sceneSwitchToCat", &C::sceneSwitchToCat)
        .Field("sceneSwitchToCrow", &C::sceneSwitchToCrow)
        .Method("PlayMonsterBreathStop", &C::PlayMonsterBreathStop)
        .Method("SwitchThunderRainToCat", &C::SwitchThunderRainToCat)
        .Method("SwitchThunderRainToCrow", &C::SwitchThunderRainToCrow);
}

}  // namespace game
