/*
 * Brings settings into a usable range and lists their fields for reflection. KeepInRange corrects
 * the object in place: the volumes through KeepVolume, then window mode, refresh rate and last the
 * resolution, whose replacement may also overwrite the refresh rate just checked. Replacements
 * come from a second settings object or from the display's modes, and each correction is logged
 * with the file's name.
 */
#include "game/core/GameSettings.h"

#include "engine/log/Log.h"
#include "engine/persist/DataFolder.h"
#include "engine/runtime/Screen.h"

#include <algorithm>
#include <cmath>

namespace game {

std::string GameSettings::SavedSettingsPath() { return engine::DataFolder::Join("zeri-settings.json"); }

namespace {

void KeepVolume(float& volume, float fallback, const char* key, const std::string& file) {
    // Tested first because comparisons with NaN are false, so the range test would let it through;
    // infinity also gets the default here, not 1.
    if (!std::isfinite(volume)) {
        engine::Log::Error("Settings {0}: \"{1}\" is not a number; using the default {2}", file, key, fallback);
        volume = fallback;
    } else if (volume < 0 || volume > 1) {
        // Kept apart from volume so the message can show both: 1.4 is reported and becomes 1.
        float kept = std::clamp(volume, 0.f, 1.f);
        engine::Log::Warn("Settings {0}: \"{1}\" {2} is outside 0 to 1; using {3}", file, key, volume, kept);
        volume = kept;
    }
}

}  // namespace

void GameSettings::KeepInRange(const GameSettings& fallback, const std::string& file) {
    // KeepVolume assigns the fallback unchecked, so it is clamped first: a default of 1.5 goes in
    // as 1.
    KeepVolume(musicVolumeLevel, std::clamp(fallback.musicVolumeLevel, 0.f, 1.f), "musicVolumeLevel", file);
    KeepVolume(sfxVolumeLevel, std::clamp(fallback.sfxVolumeLevel, 0.f, 1.f), "sfxVolumeLevel", file);
    auto& r = resolution;
    if (r.fullScreenMode < 0 || r.fullScreenMode > 3) {
        engine::Log::Error("Settings {0}: \"resolution.fullScreenMode\" {1} is not a window mode (0 to 3); using the default {2}",
                           file, r.fullScreenMode, fallback.resolution.fullScreenMode);
        r.fullScreenMode = std::clamp(fallback.resolution.fullScreenMode, 0, 3);
    }
    // Zero is let through; only a negative rate is replaced.
    if (r.refreshRate < 0) {
        engine::Log::Error("Settings {0}: \"resolution.refreshRate\" {1} is negative; using the default {2}", file,
                           r.refreshRate, fallback.resolution.refreshRate);
        r.refreshRate = std::max(0, fallback.resolution.refreshRate);
    }
    if (!engine::Screen::CanShow(r.width, r.height)) {
        // No size at all (a file without one) means the default size; a size the display or the
        // GL driver cannot take means the display's closest mode (a huge one aborted the driver).
        engine::Resolution mode = engine::Screen::ClosestMode(r.width, r.height);
        // If 0x1080 is refused, it takes the default size, provided that can be shown; a refused
        // size with both sides positive keeps the closest mode.
        if ((r.width <= 0 || r.height <= 0) &&
            engine::Screen::CanShow(fallback.resolution.width, fallback.resolution.height))
            mode = {fallback.resolution.width, fallback.resolution.height, fallback.resolution.refreshRate};
        engine::Log::Warn("Settings {0}: the resolution {1}x{2} cannot be shown here; using {3}x{4}", file, r.width,
                          r.height, mode.width, mode.height);
        r.width = mode.width;
        r.height = mode.height;
        // A mode without a positive rate leaves the rate checked above in place.
        if (mode.refreshRate > 0) r.refreshRate = mode.refreshRate;
    }
}

void GameSettings::ScreenResolution::Reflect(engine::Reflector<ScreenResolution>& r) {
    r.Field("width", &ScreenResolution::width)
        .Field("height", &ScreenResolution::height)
        .Field("refreshRate", &ScreenResolution::refreshRate)
        .Field("fullScreenMode", &ScreenResolution::fullScreenMode);
}

// KeepInRange repeats some of these names in its messages, so a renamed field has to change in
// both places.
void GameSettings::Reflect(engine::Reflector<GameSettings>& r) {
    r.Field("lastSolvedLevelName", &GameSettings::lastSolvedLevelName)
        .Field("musicEnabled", &GameSettings::musicEnabled)
        .Field("sfxEnabled", &GameSettings::sfxEnabled)
        .Field("musicVolumeLevel", &GameSettings::musicVolumeLevel)
        .Field("sfxVolumeLevel", &GameSettings::sfxVolumeLevel)
        .Field("resolution", &GameSettings::resolution);
}

}  // namespace game
