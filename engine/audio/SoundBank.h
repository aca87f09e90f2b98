#pragma once
// Sound bank content: the events a bank file defines, parsed from JSON (format in
// assets/audio/README.md). An event is one or more sample layers that play together on one
// bus; named parameters glide at their seek speed and act on the layers only through data:
// gain curves (cross-fades), start conditions (switch to a later loop) and stop conditions
// (fade a layer out). Parsing is pure; AudioSystem turns these definitions into sounds.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioCurvePoint {
    float x = 0.f;  ///< parameter value
    float y = 0.f;  ///< gain factor at that value
};

/// Piecewise-linear gain over one parameter, held flat beyond the first and last points.
struct AudioGainCurve {
    std::string parameter;
    int parameterIndex = -1;  ///< resolved at parse time
    std::vector<AudioCurvePoint> points;  ///< sorted by x, at least one

    float Evaluate(float x) const;
};

/// "Once the parameter's current (gliding) value reaches atLeast": latched per playing instance.
struct AudioCondition {
    std::string parameter;
    int parameterIndex = -1;
    float atLeast = 0.5f;
    float fade = 0.f;  ///< seconds of linear fade: in for a start condition, out for a stop; 0 = at once

    bool IsSet() const { return parameterIndex >= 0; }
};

struct AudioLayerDef {
    std::string sample;  ///< path relative to the sample folders, e.g. "music/level1_cat.wav"
    float volume = 1.f;
    bool loop = false;   ///< defaults to the event's loop flag
    std::vector<AudioGainCurve> gain;  ///< multiplied together
    AudioCondition startWhen;  ///< unset: starts with the event
    AudioCondition stopWhen;   ///< unset: plays until the event stops (or its sample ends)
};

struct AudioParameterDef {
    std::string name;
    float minimum = 0.f;
    float maximum = 1.f;
    float defaultValue = 0.f;
    float seekSpeed = 0.f;  ///< units per second the value glides towards its target; 0 = at once
};

/// What Play on an emitter whose event is already playing does.
enum class AudioReplay {
    Restart,  ///< stop the playing instance at once and start anew (default for one-shots)
    Keep,     ///< leave it playing, do nothing (default for loops)
    Overlap,  ///< let the old one play out and start another beside it
};

struct AudioEventDef {
    std::string path;  ///< "event:/Level1/DoorOpen"
    std::string bus = "Bus:/";  ///< full bus path; the bank may write the bare name ("SFX")
    float volume = 1.f;
    bool loop = false;
    AudioReplay replay = AudioReplay::Restart;
    float stopFade = 0.f;  ///< seconds of fade-out when stopped with fading allowed
    std::vector<AudioParameterDef> parameters;
    std::vector<AudioLayerDef> layers;  ///< at least one

    /// Index of the named parameter, -1 when the event has none of that name.
    int ParameterIndex(std::string_view name) const;
};

struct SoundBankDef {
    std::string name;
    std::vector<std::string> buses;  ///< extra bus paths the bank declares ("Bus:/Ambience")
    std::vector<AudioEventDef> events;
};

/// Parses a bank file's text. On failure returns false and sets `error` to a message that
/// names the event and field; `out` is then unspecified.
[[nodiscard]] bool ParseSoundBank(std::string_view text, SoundBankDef& out, std::string& error);

/// "Music" and "Bus:/Music" both give "Bus:/Music"; "" and "Bus:/" give the master "Bus:/".
std::string NormalizeBusPath(std::string_view nameOrPath);

}  // namespace engine
