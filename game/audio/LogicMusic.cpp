/*
 * Steers one music emitter from game events. Starting caches the emitter and its event
 * description, subscribes to the level's end and applies the saved volumes, while enabling and
 * disabling add and remove the two world-switch listeners. Both switch handlers go through
 * SetWorldSwitch, which changes a parameter on the emitter and does not restart it.
 */
#include "game/audio/LogicMusic.h"

#include "game/audio/MusicUtil.h"
#include "game/core/GameSettings.h"

namespace game {

void LogicMusic::OnStarted() {
    Instance = this;
    music = GetComponent<engine::AudioEmitter>();
    if (auto* m = music.Get()) eventDescription = m->EventDescription();
    if (auto* e = endOfLevelEvent.Get()) e->AddListener(this, &LogicMusic::StopMusic);
    // Without settings the two buses keep the volumes they have.
    if (auto* settings = GameSettings::Instance()) {
        MusicUtil::SetVolume("Music", settings->musicVolumeLevel);
        MusicUtil::SetVolume("SFX", settings->sfxVolumeLevel);
    }
}

// The level-end listener stays registered while this component is disabled, unlike the switch
// listeners, so it is removed here and not in OnDisabled.
void LogicMusic::OnDestroyed() {
    if (auto* e = endOfLevelEvent.Get()) e->RemoveListener(this, &LogicMusic::StopMusic);
}

void LogicMusic::OnEnabled() {
    if (auto* e = sceneSwitchToCat.Get()) e->AddListener(this, &LogicMusic::ChangeMusicToCat);
    if (auto* e = sceneSwitchToCrow.Get()) e->AddListener(this, &LogicMusic::ChangeMusicToCrow);
}

void LogicMusic::OnDisabled() {
    if (auto* e = sceneSwitchToCat.Get()) e->RemoveListener(this, &LogicMusic::ChangeMusicToCat);
    if (auto* e = sceneSwitchToCrow.Get()) e->RemoveListener(this, &LogicMusic::ChangeMusicToCrow);
}

void LogicMusic::ChangeMusicToCat() { SetWorldSwitch(0); }

void LogicMusic::ChangeMusicToCrow() { SetWorldSwitch(1); }

void LogicMusic::StopMusic() {
    if (auto* m = music.Get()) m->Stop();
}

void LogicMusic::SetWorldSwitch(float value) {
    // A switch that arrives before OnStarted has set music changes nothing.
    auto* m = music.Get();
    if (!m) return;
    // The music's bank may have come in after this started (a scene opened on its own).
    if (!eventDescription.IsValid()) eventDescription = m->EventDescription();
    m->SetParameter(eventDescription.GetParameter("WorldSwitch"), value);
}

void LogicMusic::Reflect(engine::Reflector<LogicMusic>& r) {
    r.Field("endOfLevelEvent", &LogicMusic::endOfLevelEvent)
        .Field("sceneSwitchToCat", &LogicMusic::sceneSwitchToCat)
        .Field("sceneSwitchToCrow", &LogicMusic::sceneSwitchToCrow)
        .Method("ChangeMusicToCat", &LogicMusic::ChangeMusicToCat)
        .Method("ChangeMusicToCrow", &LogicMusic::ChangeMusicToCrow)
        .Method("StopMusic", &LogicMusic::StopMusic);
}

}  // namespace game
