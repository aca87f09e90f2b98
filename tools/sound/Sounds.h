#pragma once
// The game's sound list: music loops and effects, each written as <dir>/<group>/<name>.wav.

#include "Synth.h"

#include <string>

namespace sound {

struct Output {
    std::string dir;
    int written = 0;
    int failed = 0;
    /// Normalises to `peak` and writes `rel` ("music/level1_cat.wav") under dir.
    void Write(const std::string& rel, Buffer& buffer, float peak);
};

void WriteMusic(Output& out);
void WriteEffects(Output& out);

}  // namespace sound
