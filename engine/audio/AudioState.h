#pragma once
// Read-only snapshots of what the audio core is doing, for tests and play-script expectations.
// Gains are the core's own bookkeeping (identical with or without a sound device).

#include "engine/math/Vec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioParameterState {
    std::string name;
    float value = 0.f;   ///< current, gliding value
    float target = 0.f;  ///< where it glides to at the parameter's seek speed
};

struct AudioLayerState {
    std::string sample;
    bool started = false;   ///< false while a start condition has not been met
    bool finished = false;  ///< its sample ended, or a stop condition (and its fade) completed
    float time = 0.f;       ///< seconds since the layer started (not wrapped for loops)
    float gain = 0.f;       ///< event volume x layer volume x curves x fades, before buses
    float output = 0.f;     ///< gain x every bus from the event's bus up to the master
    int channel = -1;       ///< mixer channel, -1 when not sounding (or no channel was free)
};

struct AudioVoiceState {
    std::uint32_t id = 0;
    std::string event;
    std::string bus;
    bool playing = false;
    bool stopping = false;  ///< fading out after Stop
    Vec3 position;
    std::vector<AudioParameterState> parameters;
    std::vector<AudioLayerState> layers;

    /// The named parameter's state, nullptr when the event has none.
    const AudioParameterState* Parameter(const std::string& name) const {
        for (const auto& p : parameters) {
            if (p.name == name) return &p;
        }
        return nullptr;
    }
};

/// One line for logs and failed expectations:
/// "event:/Music/Level1 playing WorldSwitch=0.5->1 [music/level1_cat.wav 0.56, music/level1_crow.wav 0.56]"
std::string Describe(const AudioVoiceState& voice);

}  // namespace engine
