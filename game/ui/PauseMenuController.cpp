#include "game/ui/PauseMenuController.h"

#include "engine/reflect/Reflector.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "game/core/GameSettings.h"

namespace game {

void PauseMenuController::SetVolume(const std::string& bus, float volumeValue) {
    engine::AudioBus b = engine::Audio::GetBus("Bus:/" + bus);
    if (b.IsValid()) b.SetVolume(volumeValue);
}

void PauseMenuController::SetMusicVolume(float value) {
    SetVolume("Music", value);
    if (auto* s = GameSettings::Instance()) {
        s->musicVolumeLevel = value;
        s->SaveToJson();
    }
    engine::Log::Info("-> Setting Music volume to {0}", value);
}

void PauseMenuController::SetSfxVolume(float value) {
    SetVolume("SFX", value);
    if (auto* s = GameSettings::Instance()) {
        s->sfxVolumeLevel = value;
        s->SaveToJson();
    }
    engine::Log::Info("-> Setting SFX volume to {0}", value);
}

}  // namespace game
