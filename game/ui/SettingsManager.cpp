/*
 * Copies the saved volumes to the sliders, and passes later slider changes to VolumeSettings
 * together with the music utility's volume setter.
 */
#include "game/ui/SettingsManager.h"

#include "game/audio/MusicUtil.h"
#include "game/core/GameSettings.h"
#include "game/ui/VolumeSettings.h"

namespace game {

void SettingsManager::OnFirstEnabled() {
    auto* s = GameSettings::Instance();
    // Without settings the sliders keep their authored values.
    if (!s) return;
    if (auto* m = musicSlider.Get()) m->value(s->musicVolumeLevel);
    if (auto* e = sfxSlider.Get()) e->value(s->sfxVolumeLevel);
}

void SettingsManager::SetMusicVolume(float value) { VolumeSettings::ApplyMusic(value, &MusicUtil::SetVolume); }
void SettingsManager::SetSfxVolume(float value) { VolumeSettings::ApplySfx(value, &MusicUtil::SetVolume); }

// The public names are bound to the private member wrappers, which forward to the static setters.
void SettingsManager::Reflect(engine::Reflector<SettingsManager>& r) {
    r.Field("musicSlider", &SettingsManager::musicSlider)
        .Field("sfxSlider", &SettingsManager::sfxSlider)
        .Method("SetMusicVolume", &SettingsManager::OnMusicSlider)
        .Method("SetSfxVolume", &SettingsManager::OnSfxSlider);
}

}  // namespace game
