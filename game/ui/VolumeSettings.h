#pragma once
// The volume setters that the pause menu and the settings panel share: the bus first (when it
// cannot be found nothing is stored or saved), then the settings record and its file, then the
// log line "-> Setting Music volume to " (or SFX) with the value.

#include <string>

namespace game {

class GameSettings;

struct VolumeSettings {
    using BusSetter = void (*)(const std::string& bus, float volumeValue);
    /// Sets bus "Music" to `value` through `setBus`, stores and saves musicVolumeLevel; false when the bus is missing.
    static bool ApplyMusic(float value, BusSetter setBus);
    /// The same for "SFX" and sfxVolumeLevel.
    static bool ApplySfx(float value, BusSetter setBus);
    /// Whether the audio service knows the bus "Bus:/" + name.
    static bool BusExists(const std::string& bus);
};

}  // namespace game
