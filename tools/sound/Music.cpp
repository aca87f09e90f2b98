// Music loops. Each level has a cat-world and a crow-world loop built on the same key, tempo,
// chords, melody and length, so that a cross-fade between them stays in time and in tune:
// the cat world is warm and plucked, the crow world low, bowed and belled.
#include "Sounds.h"

#include <array>
#include <cmath>
#include <vector>

namespace sound {

namespace {

struct Song {
    const char* name;
    int root;      ///< MIDI note of the key's tonic (around middle C)
    bool minor;
    float bpm;
    std::array<int, 4> chords;  ///< scale degrees, one chord per bar of 4 beats
    std::uint32_t seed;
};

constexpr int kBeats = 16;
constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

int Degree(const Song& s, int degree) {
    const int* scale = s.minor ? kMinor : kMajor;
    int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    int d = degree - octave * 7;
    return s.root + 12 * octave + scale[d];
}

std::array<int, 3> Chord(const Song& s, int degree) { return {Degree(s, degree), Degree(s, degree + 2), Degree(s, degree + 4)}; }

/// A melody of eighth notes (-1 = rest): chord tones on strong beats, steps between.
std::vector<int> Melody(const Song& s) {
    std::vector<int> notes;
    std::uint32_t r = s.seed * 747796405u + 2891336453u;
    auto next = [&r](int n) {
        r ^= r << 13;
        r ^= r >> 17;
        r ^= r << 5;
        return static_cast<int>(r % static_cast<std::uint32_t>(n));
    };
    int degree = s.chords[0] + 7;
    for (int i = 0; i < kBeats * 2; ++i) {
        int bar = i / 8;
        if (i % 4 == 0) {
            degree = s.chords[static_cast<size_t>(bar)] + 7 + 2 * next(3);  // a chord tone
        } else if (next(3) == 0) {
            notes.push_back(-1);
            continue;
        } else {
            degree += next(3) - 1;
        }
        notes.push_back(degree);
    }
    return notes;
}

void CatLayer(const Song& s, Buffer& b, float beat) {
    std::vector<int> melody = Melody(s);
    for (int bar = 0; bar < 4; ++bar) {
        auto chord = Chord(s, s.chords[static_cast<size_t>(bar)]);
        float t0 = bar * 4 * beat;
        for (int n : chord) {  // warm pad
            b.Render({.wave = Wave::Triangle, .at = t0, .duration = 4 * beat + 0.3f, .f0 = Midi(n), .gain = 0.07f,
                      .attack = 0.25f, .lowpass = 1800.f, .detune = 6.f});
        }
        // Bass on beats 1 and 3.
        for (int k : {0, 2}) {
            b.Render({.wave = Wave::Sine, .at = t0 + k * beat, .duration = 1.8f * beat, .f0 = Midi(chord[0] - 12),
                      .gain = 0.28f, .attack = 0.01f, .decay = 0.6f * beat});
        }
        // Plucked arpeggio in eighths.
        const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
        for (int e = 0; e < 8; ++e) {
            b.Pluck(t0 + e * beat / 2, Midi(chord[static_cast<size_t>(pattern[e])] + 12), 0.12f, beat * 1.2f, 0.994f);
        }
        // Soft brushed tick on the off-beats.
        for (int k = 0; k < 4; ++k) {
            b.Render({.wave = Wave::Noise, .at = t0 + (k + 0.5f) * beat, .duration = 0.05f, .gain = 0.05f, .attack = 0.001f,
                      .decay = 0.015f, .highpass = 4000.f, .seed = static_cast<std::uint32_t>(bar * 4 + k + 1)});
        }
    }
    for (size_t i = 0; i < melody.size(); ++i) {
        if (melody[i] < 0) continue;
        b.Render({.wave = Wave::Triangle, .at = i * beat / 2, .duration = beat * 0.9f, .f0 = Midi(Degree(s, melody[i])),
                  .gain = 0.16f, .attack = 0.01f, .decay = beat * 0.5f, .vibratoDepth = 0.004f, .lowpass = 3000.f});
    }
}

void CrowLayer(const Song& s, Buffer& b, float beat) {
    std::vector<int> melody = Melody(s);
    for (int bar = 0; bar < 4; ++bar) {
        auto chord = Chord(s, s.chords[static_cast<size_t>(bar)]);
        float t0 = bar * 4 * beat;
        for (int n : chord) {  // bowed, dark pad an octave down
            b.Render({.wave = Wave::Saw, .at = t0, .duration = 4 * beat + 0.4f, .f0 = Midi(n - 12), .gain = 0.09f,
                      .attack = 0.6f, .vibratoDepth = 0.003f, .vibratoHz = 4.f, .lowpass = 700.f, .detune = 12.f});
        }
        b.Render({.wave = Wave::Sine, .at = t0, .duration = 4 * beat + 0.2f, .f0 = Midi(chord[0] - 24), .gain = 0.22f,
                  .attack = 0.3f});
        // Heartbeat on beats 1 and 3.
        for (int k : {0, 2}) {
            for (float off : {0.f, 0.22f}) {
                b.Render({.wave = Wave::Sine, .at = t0 + k * beat + off * beat, .duration = 0.25f, .f0 = 70.f, .f1 = 45.f,
                          .gain = off == 0.f ? 0.35f : 0.22f, .attack = 0.004f, .decay = 0.08f});
            }
        }
    }
    // The same melody on low bells, only its strong notes.
    for (size_t i = 0; i < melody.size(); i += 2) {
        if (melody[i] < 0) continue;
        b.Bell(i * beat / 2, Midi(Degree(s, melody[i]) - 12), 0.09f, beat * 0.8f);
    }
    // Wind.
    b.Render({.wave = Wave::Noise, .at = 0.f, .duration = b.Seconds(), .gain = 0.05f, .attack = 0.f, .lowpass = 500.f,
              .seed = s.seed});
}

Buffer MakeLoop(const Song& s, float& beat) {
    auto spb = static_cast<std::size_t>(std::lround(kRate * 60.f / s.bpm));
    beat = static_cast<float>(spb) / kRate;
    return Buffer(spb * kBeats, /*loop=*/true);
}

void WriteLevel(Output& out, const Song& s) {
    float beat = 0.f;
    Buffer cat = MakeLoop(s, beat);
    CatLayer(s, cat, beat);
    cat.Echo(beat * 0.75f, 0.25f, 0.25f);
    out.Write(std::string("music/") + s.name + "_cat.wav", cat, 0.7f);
    Buffer crow = MakeLoop(s, beat);
    CrowLayer(s, crow, beat);
    crow.Echo(beat * 1.5f, 0.3f, 0.3f);
    out.Write(std::string("music/") + s.name + "_crow.wav", crow, 0.7f);
}

}  // namespace

void WriteMusic(Output& out) {
    const Song levels[] = {
        {"level1", 62, false, 90.f, {0, 5, 3, 4}, 11},  // D major
        {"level2", 57, true, 76.f, {0, 5, 2, 6}, 12},   // A minor
        {"level3", 65, false, 96.f, {0, 3, 5, 4}, 13},  // F major
        {"level4", 55, false, 88.f, {0, 2, 3, 4}, 14},  // G major
        {"level5", 64, true, 100.f, {0, 3, 6, 2}, 15},  // E minor
        {"level7", 58, false, 80.f, {0, 4, 5, 3}, 17},  // B flat major
        {"level8", 62, true, 70.f, {0, 5, 6, 0}, 18},   // D minor
    };
    for (const Song& s : levels) WriteLevel(out, s);

    // Level 2 opens on its own loop before the main music: the storm drone of its key.
    {
        const Song& s = levels[1];
        float beat = 0.f;
        auto spb = static_cast<std::size_t>(std::lround(kRate * 60.f / s.bpm));
        beat = static_cast<float>(spb) / kRate;
        Buffer intro(spb * 8, true);
        for (int n : Chord(s, 0)) {
            intro.Render({.wave = Wave::Saw, .at = 0.f, .duration = intro.Seconds() + 0.5f, .f0 = Midi(n - 12), .gain = 0.1f,
                          .attack = 0.8f, .lowpass = 500.f, .detune = 10.f});
        }
        for (int k = 0; k < 8; k += 2) intro.Bell(k * beat, Midi(Degree(s, k % 4 == 0 ? 7 : 11) - 12), 0.1f, beat);
        intro.Render({.wave = Wave::Noise, .duration = intro.Seconds(), .gain = 0.06f, .attack = 0.f, .lowpass = 350.f, .seed = 5});
        intro.Tremolo(2, 0.3f);
        out.Write("music/level2_intro.wav", intro, 0.65f);
    }

    // Menu and credits: one loop each, in the cat world's warm colour.
    const Song menu{"menu", 60, false, 84.f, {0, 4, 5, 3}, 21};
    const Song credits{"credits", 60, false, 78.f, {3, 0, 4, 5}, 22};
    for (const Song* s : {&menu, &credits}) {
        float beat = 0.f;
        Buffer b = MakeLoop(*s, beat);
        CatLayer(*s, b, beat);
        for (size_t i = 0; i < 16; i += 4) b.Bell(i * beat, Midi(Degree(*s, s->chords[i / 4] + 14)), 0.05f, beat);
        b.Echo(beat * 0.75f, 0.3f, 0.3f);
        out.Write(std::string("music/") + s->name + ".wav", b, 0.7f);
    }
}

}  // namespace sound
