#pragma once
// The pause menu panel's controller. Its static volume setters are also what the boot uses to
// apply the saved volumes: the mixing bus at "Bus:/" + name takes the value at once.

#include "engine/object/Component.h"

#include <string>

namespace game {

class PauseMenuController : public engine::Component {
public:
    /// Sets the mixing bus "Bus:/" + bus to volumeValue (0..1); nothing if the bus is unknown.
    static void SetVolume(const std::string& bus, float volumeValue);
    /// The music bus, the saved settings and the file, then the log line.
    static void SetMusicVolume(float value);
    static void SetSfxVolume(float value);
};

}  // namespace game
