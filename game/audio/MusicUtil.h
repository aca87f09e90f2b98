#pragma once
// Volume of one mixing bus by name ("Music", "SFX"): the bus at "Bus:/" + name. An unknown bus,
// or no audio service, leaves everything as it was.

#include <string>

namespace game {

class MusicUtil {
public:
    /// volumeValue 0..1 (the settings sliders' range; the bus clamps).
    static void SetVolume(const std::string& bus, float volumeValue);
};

}  // namespace game
