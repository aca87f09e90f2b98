#pragma once
// The player's settings and progress, persisted as "zeri-settings.json" in the data folder with
// exactly the keys lastSolvedLevelName, musicEnabled, sfxEnabled, musicVolumeLevel,
// sfxVolumeLevel and resolution {width, height, refreshRate, fullScreenMode}, in that order.
// Values are kept in range when read and before each save, so the file always reads back.

#include "game/core/SingletonSavableAsset.h"

#include <string>

namespace game {

class GameSettings : public SingletonSavableAsset<GameSettings> {
public:
    static constexpr const char* kTypeName = "GameSettings";

    struct ScreenResolution {
        int width = 0;
        int height = 0;
        int refreshRate = 0;
        /// 0 exclusive full screen, 1 full-screen window, 2 maximised window, 3 windowed.
        int fullScreenMode = 0;
        static void Reflect(engine::Reflector<ScreenResolution>& r);
    };

    /// The data folder joined with "zeri-settings.json".
    static std::string SavedSettingsPath();
    void OnAssetEnabled() override { JsonPath = SavedSettingsPath(); }
    /// Volumes within 0..1, a window mode of 0..3, a resolution the screen can show (else the
    /// display's closest mode); a value with no sense at all (not finite) takes the fallback's.
    void KeepInRange(const GameSettings& fallback, const std::string& file) override;

    std::string lastSolvedLevelName;
    bool musicEnabled = false;
    bool sfxEnabled = false;
    float musicVolumeLevel = 0;
    float sfxVolumeLevel = 0;
    ScreenResolution resolution;

    static void Reflect(engine::Reflector<GameSettings>& r);
};

}  // namespace game
