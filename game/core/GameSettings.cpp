#include "game/core/GameSettings.h"

#include "engine/persist/DataFolder.h"

namespace game {

std::string GameSettings::SavedSettingsPath() { return engine::DataFolder::Join("zeri-settings.json"); }

void GameSettings::ScreenResolution::Reflect(engine::Reflector<ScreenResolution>& r) {
    r.Field("width", &ScreenResolution::width)
        .Field("height", &ScreenResolution::height)
        .Field("refreshRate", &ScreenResolution::refreshRate)
        .Field("fullScreenMode", &ScreenResolution::fullScreenMode);
}

void GameSettings::Reflect(engine::Reflector<GameSettings>& r) {
    r.Field("lastSolvedLevelName", &GameSettings::lastSolvedLevelName)
        .Field("musicEnabled", &GameSettings::musicEnabled)
        .Field("sfxEnabled", &GameSettings::sfxEnabled)
        .Field("musicVolumeLevel", &GameSettings::musicVolumeLevel)
        .Field("sfxVolumeLevel", &GameSettings::sfxVolumeLevel)
        .Field("resolution", &GameSettings::resolution);
}

}  // namespace game
