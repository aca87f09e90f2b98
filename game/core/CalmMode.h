#pragma once
// Calm mode, for players whom the screen's motion upsets: camera shakes are stilled and levels
// soften their flashes (a level asks On()). Kept in the preferences under "calmMode" (0 or 1),
// never in the settings file; any other value reads as off, logged.

namespace game {

struct CalmMode {
    static constexpr const char* kPrefKey = "calmMode";

    /// The stored choice; a value other than 0 or 1 is off (logged).
    static bool On();
    /// Stores the choice and stills or frees the camera shakes at once.
    static void Set(bool on);
    /// Brings the camera shakes in line with the stored choice (each scene does at its start).
    static void Apply();
};

}  // namespace game
