// Sound effects, built from a handful of gestures (click, thud, whoosh, creak, bell, pop,
// gurgle, rumble, shimmer, crackle, scrape) so that each effect is a line or two.
#include "Sounds.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace sound {

namespace {

using Fn = std::function<void(Buffer&)>;

// One sound to be written: build draws into a Buffer of the given seconds, and loop decides how
// WriteEffects finishes it. The table's lambdas capture nothing, so build depends on the Buffer
// alone.
struct Effect {
    const char* name;  ///< written as sfx/<name>.wav
    float seconds;
    bool loop;
    Fn build;
};

// Xorshift step on the caller's state, returning at most 0.9999. From r = 1 the state becomes
// 270369 and the result 0.0369. The state must not be 0, since 0 stays 0 and every draw would be
// 0. The helpers below work on their own copy of a seed, so the same seed gives the same run of
// numbers each time.
float Jitter(std::uint32_t& r) {  // 0..1
    r ^= r << 13;
    r ^= r >> 17;
    r ^= r << 5;
    return static_cast<float>(r % 10000u) / 10000.f;
}

// Two layers at the same moment: a short sine going to 70 % of f (2500 to 1750) and a noise tick
// at half the gain. f also seeds the noise, so the two clicks of ui_click pass the seeds 1800 and
// 1200.
void Click(Buffer& b, float at, float f = 2500.f, float gain = 0.6f) {
    b.Render({.wave = Wave::Sine, .at = at, .duration = 0.04f, .f0 = f, .f1 = f * 0.7f, .gain = gain, .attack = 0.0005f, .decay = 0.008f});
    b.Render({.wave = Wave::Noise, .at = at, .duration = 0.02f, .gain = gain * 0.5f, .attack = 0.0005f, .decay = 0.004f,
              .highpass = 3000.f, .seed = static_cast<std::uint32_t>(f)});
}

// f is where the sine starts; it ends at 55 % of that, so 110 goes to 60.5. The noise layer keeps
// its lowpass and seed whatever f is, and follows only gain.
void Thud(Buffer& b, float at, float f = 110.f, float gain = 0.8f) {
    b.Render({.wave = Wave::Sine, .at = at, .duration = 0.35f, .f0 = f, .f1 = f * 0.55f, .gain = gain, .attack = 0.002f, .decay = 0.08f});
    b.Render({.wave = Wave::Noise, .at = at, .duration = 0.12f, .gain = gain * 0.6f, .attack = 0.001f, .decay = 0.03f,
              .lowpass = 900.f, .seed = 3});
}

// Attack and decay are shares of dur, so the shape stretches with the length: 1.3 seconds gives an
// attack of 0.585 and a decay of 0.234. lp0 and lp1 may rise or fall: paper_pick passes 2000 and
// 6000, paper_put 5000 and 1500.
void Whoosh(Buffer& b, float at, float dur, float lp0, float lp1, float gain = 0.7f) {
    b.Render({.wave = Wave::Noise, .at = at, .duration = dur, .gain = gain, .attack = dur * 0.45f, .decay = dur * 0.18f,
              .lowpass = lp0, .lowpass1 = lp1, .seed = 9});
}

// Stick-slip: a train of short wooden knocks whose rate drifts, which is what a hinge sounds like.
void Creak(Buffer& b, float at, float dur, float rate = 40.f, float gain = 0.4f) {
    // The seed comes from rate (40 gives 5247), so calls with one rate repeat the same draws; the
    // 7 keeps it from being 0 for a tiny rate. rate must be above 0, or t would not move forward.
    std::uint32_t r = static_cast<std::uint32_t>(rate * 131.f) + 7u;
    float t = 0.f;
    while (t < dur) {
        float u = t / dur;
        // 0 at both ends and 1 in the middle; the gain below maps it to 0.4 to 1, so the first
        // knocks are soft but not silent.
        float swell = std::sin(3.14159f * u);
        float pitch = 700.f + 500.f * u + 150.f * Jitter(r);
        b.Render({.wave = Wave::Sine, .at = at + t, .duration = 0.02f, .f0 = pitch, .f1 = pitch * 0.85f,
                  .gain = gain * (0.4f + 0.6f * swell) * (0.7f + 0.3f * Jitter(r)), .attack = 0.0005f, .decay = 0.004f});
        // Knocks a second: rate 40 with a draw of 0.5 gives 40 * 0.7 = 28 at the start and 40 *
        // 1.5 = 60 near the end, so the gaps shrink from about 36 to 17 ms. Each knock takes three
        // draws, for pitch, gain and gap; one more would change all later knocks.
        float current = rate * (0.7f + 0.8f * u) * (0.8f + 0.4f * Jitter(r));
        t += 1.f / current;
    }
}

// notes are note numbers, which Midi turns into the frequency Bell takes. Each starts spacing
// after the one before: the four of solved_jingle start at 0, 0.12, 0.24 and 0.36. With a single
// note spacing has no effect, so such calls can pass 0.
void Chime(Buffer& b, float at, std::initializer_list<float> notes, float spacing, float gain = 0.35f, float decay = 0.5f) {
    float t = at;
    for (float n : notes) {
        b.Bell(t, Midi(n), gain, decay);
        t += spacing;
    }
}

// Here f is the pitch the sine ends on, unlike Click and Thud, where it is the start: 420 starts
// at 924.
void Pop(Buffer& b, float at, float f = 500.f, float gain = 0.8f) {
    b.Render({.wave = Wave::Sine, .at = at, .duration = 0.12f, .f0 = f * 2.2f, .f1 = f, .gain = gain, .attack = 0.001f, .decay = 0.03f});
    b.Render({.wave = Wave::Noise, .at = at, .duration = 0.03f, .gain = gain * 0.4f, .attack = 0.0005f, .decay = 0.006f, .seed = 4});
}

// n drops at random moments within span, each with f varied from 0.7 to 1.3 times: for 300, an end
// between 210 and 390 and a start 1.6 times as high. A drop lasts 0.07 and can end that much after
// span, so the effect needs room for it: ink_spill has a span of 0.8 in 1.0 seconds.
void Gurgle(Buffer& b, float at, int n, float f, float span, float gain, std::uint32_t seed) {
    for (int i = 0; i < n; ++i) {
        float t = at + span * Jitter(seed);
        float fi = f * (0.7f + 0.6f * Jitter(seed));
        b.Render({.wave = Wave::Sine, .at = t, .duration = 0.07f, .f0 = fi * 1.6f, .f1 = fi, .gain = gain, .attack = 0.002f, .decay = 0.02f});
    }
}

// Both layers share one attack and decay, 50 % and 18 % of dur, so they rise and fall together. f
// moves only the sine (45 goes to 36); the noise keeps the same lowpass for each call.
void Rumble(Buffer& b, float at, float dur, float gain = 0.7f, float f = 45.f) {
    b.Render({.wave = Wave::Noise, .at = at, .duration = dur, .gain = gain, .attack = dur * 0.5f, .decay = dur * 0.18f,
              .lowpass = 160.f, .seed = 21});
    b.Render({.wave = Wave::Sine, .at = at, .duration = dur, .f0 = f, .f1 = f * 0.8f, .gain = gain * 0.6f, .attack = dur * 0.5f,
              .decay = dur * 0.18f, .vibratoDepth = 0.05f, .vibratoHz = 3.f});
}

// Bells in even steps of time and note number, the last starting at at + dur. The 6 of
// flower_bloom, from 79 to 91 over 0.5, are 0.1 apart and 2.4 notes higher each. from may lie
// above to, which makes the run descend, as in monster_vanish.
void Shimmer(Buffer& b, float at, float dur, float from, float to, float gain = 0.25f, int count = 10) {
    for (int i = 0; i < count; ++i) {
        // A single bell would divide by 0 here, so it is placed at the start with the note from.
        float u = count > 1 ? static_cast<float>(i) / (count - 1) : 0.f;
        b.Bell(at + u * dur, Midi(from + (to - from) * u), gain, 0.25f);
    }
}

// count is the total and not a rate, so a longer dur spreads the same number thinner: rain_cat
// asks for 120 over 4 seconds, 30 a second.
void Crackle(Buffer& b, float at, float dur, float gain, std::uint32_t seed, int count = 30) {
    for (int i = 0; i < count; ++i) {
        float t = at + dur * Jitter(seed);
        // Initialisers in braces are evaluated in order, so seed holds the state after the draw
        // for gain, and the noise seed changes from spark to spark.
        b.Render({.wave = Wave::Noise, .at = t, .duration = 0.012f, .gain = gain * (0.4f + 0.6f * Jitter(seed)), .attack = 0.0005f,
                  .decay = 0.003f, .highpass = 1500.f, .seed = seed});
    }
}

// No decay is given, so Render's default applies. lp should lie above the fixed highpass of 250 to
// leave a band between them; the lowest in the table is 500.
void Scrape(Buffer& b, float at, float dur, float gain = 0.5f, float lp = 900.f) {
    b.Render({.wave = Wave::Noise, .at = at, .duration = dur, .gain = gain, .attack = 0.03f, .vibratoDepth = 0.f, .lowpass = lp,
              .highpass = 250.f, .seed = 17});
}

// Two cries 0.26 apart, each 0.2 long, so 0.06 lies between them and the whole takes 0.46.
void Caw(Buffer& b, float at, float gain = 0.5f) {
    for (float off : {0.f, 0.26f}) {
        b.Render({.wave = Wave::Saw, .at = at + off, .duration = 0.2f, .f0 = 950.f, .f1 = 620.f, .gain = gain, .attack = 0.01f,
                  .decay = 0.12f, .vibratoDepth = 0.03f, .vibratoHz = 40.f, .lowpass = 2600.f});
        b.Render({.wave = Wave::Noise, .at = at + off, .duration = 0.18f, .gain = gain * 0.4f, .attack = 0.01f, .decay = 0.08f,
                  .lowpass = 3000.f, .highpass = 900.f, .seed = 8});
    }
}

// Two saws joined into one cry: the second takes up pitch and lowpass where the first ends (520
// goes to 754, then to 416; the lowpass meets at 2600). It begins at 0.21, 0.01 before the first
// is over, so no gap opens. Change the two together.
void Meow(Buffer& b, float at, float f = 520.f, float gain = 0.45f) {
    b.Render({.wave = Wave::Saw, .at = at, .duration = 0.22f, .f0 = f, .f1 = f * 1.45f, .gain = gain, .attack = 0.04f,
              .vibratoDepth = 0.01f, .lowpass = 1200.f, .lowpass1 = 2600.f});
    b.Render({.wave = Wave::Saw, .at = at + 0.21f, .duration = 0.35f, .f0 = f * 1.45f, .f1 = f * 0.8f, .gain = gain, .attack = 0.01f,
              .decay = 0.12f, .vibratoDepth = 0.012f, .lowpass = 2600.f, .lowpass1 = 900.f});
}

// Seven bells scattered over dur, between 2200 and 4000 given directly as frequencies, so they
// follow no scale.
void Jingle(Buffer& b, float at, float dur, float gain, std::uint32_t seed) {
    for (int i = 0; i < 7; ++i) {
        b.Bell(at + dur * Jitter(seed), 2200.f + 1800.f * Jitter(seed), gain, 0.08f);
    }
}

// A chord: the notes all start at at and last dur. gain is for one note, so larger chords add up
// to more: zeri_merge gives five notes 0.09 each, mom_appear four notes 0.1.
void Swell(Buffer& b, float at, float dur, std::initializer_list<float> notes, float gain = 0.12f, Wave w = Wave::Triangle) {
    for (float n : notes) {
        b.Render({.wave = w, .at = at, .duration = dur, .f0 = Midi(n), .gain = gain, .attack = dur * 0.45f, .decay = dur * 0.35f,
                  .vibratoDepth = 0.004f, .lowpass = 2500.f, .detune = 8.f});
    }
}

// Built at the first call and kept; later calls return the same list. name becomes the file name,
// so two entries must not share one, and seconds has to cover the gestures of build.
const std::vector<Effect>& Effects() {
    static const std::vector<Effect> list = {
        // Menus and shared.
        {"ui_hover", 0.12f, false, [](Buffer& b) { b.Render({.wave = Wave::Sine, .duration = 0.1f, .f0 = 1400.f, .f1 = 1700.f, .gain = 0.4f, .decay = 0.03f}); }},
        {"ui_click", 0.15f, false, [](Buffer& b) { Click(b, 0.f, 1800.f); Click(b, 0.035f, 1200.f, 0.4f); }},
        {"page_swipe", 0.45f, false, [](Buffer& b) { Whoosh(b, 0.f, 0.4f, 800.f, 5000.f, 0.6f); Crackle(b, 0.05f, 0.3f, 0.1f, 5, 12); }},
        {"pickup", 0.3f, false, [](Buffer& b) { b.Pluck(0.f, Midi(76), 0.5f, 0.25f); b.Pluck(0.07f, Midi(83), 0.5f, 0.22f); }},
        {"drop", 0.35f, false, [](Buffer& b) { b.Pluck(0.f, Midi(79), 0.4f, 0.2f); Thud(b, 0.05f, 180.f, 0.5f); }},
        {"paper_pick", 0.35f, false, [](Buffer& b) { Whoosh(b, 0.f, 0.25f, 2000.f, 6000.f, 0.35f); b.Pluck(0.08f, Midi(81), 0.35f, 0.2f); }},
        {"paper_put", 0.35f, false, [](Buffer& b) { Whoosh(b, 0.f, 0.22f, 5000.f, 1500.f, 0.35f); Thud(b, 0.12f, 220.f, 0.35f); }},
        {"world_switch", 1.6f, false, [](Buffer& b) { Whoosh(b, 0.f, 1.3f, 300.f, 6000.f, 0.6f); Shimmer(b, 0.2f, 1.f, 72.f, 96.f, 0.12f, 14); }},
        {"solved_jingle", 1.4f, false, [](Buffer& b) { Chime(b, 0.f, {74, 78, 81, 86}, 0.12f, 0.35f, 0.5f); }},
        {"cat_entrance", 0.9f, false, [](Buffer& b) { Meow(b, 0.05f); Whoosh(b, 0.f, 0.3f, 1500.f, 300.f, 0.2f); }},
        {"cat_jump", 0.7f, false, [](Buffer& b) { Whoosh(b, 0.f, 0.3f, 600.f, 3000.f, 0.35f); Meow(b, 0.15f, 600.f, 0.35f); }},
        {"crow_appear", 0.9f, false, [](Buffer& b) { Caw(b, 0.05f); Whoosh(b, 0.f, 0.5f, 400.f, 1800.f, 0.3f); }},
        {"door_open", 1.1f, false, [](Buffer& b) { Creak(b, 0.f, 0.8f); Thud(b, 0.8f, 90.f, 0.5f); }},
        {"door_open_heavy", 1.5f, false, [](Buffer& b) { Creak(b, 0.f, 1.1f, 25.f, 0.45f); Thud(b, 1.1f, 70.f, 0.7f); }},
        {"door_close_heavy", 0.8f, false, [](Buffer& b) { Creak(b, 0.f, 0.3f, 30.f, 0.3f); Thud(b, 0.28f, 65.f, 0.9f); Click(b, 0.3f, 900.f, 0.4f); }},
        {"hands_appear", 1.6f, false, [](Buffer& b) { Rumble(b, 0.f, 1.4f); Whoosh(b, 0.5f, 0.9f, 300.f, 1500.f, 0.4f); }},
        {"hands_disappear", 1.3f, false, [](Buffer& b) { Whoosh(b, 0.f, 0.9f, 1500.f, 200.f, 0.45f); Rumble(b, 0.f, 1.2f, 0.4f, 55.f); }},
        {"drawer_open", 0.7f, false, [](Buffer& b) { Scrape(b, 0.f, 0.45f, 0.45f, 700.f); Thud(b, 0.45f, 160.f, 0.5f); }},
        {"ink_decap", 0.3f, false, [](Buffer& b) { Pop(b, 0.02f, 420.f); }},
        {"ink_spill", 1.0f, false, [](Buffer& b) { Gurgle(b, 0.f, 16, 300.f, 0.8f, 0.35f, 31); Whoosh(b, 0.f, 0.4f, 2500.f, 600.f, 0.25f); }},
        {"teacup_spill", 1.0f, false, [](Buffer& b) { Click(b, 0.f, 3200.f, 0.5f); Gurgle(b, 0.05f, 18, 520.f, 0.8f, 0.3f, 32); }},
        // The television's noise, one loop per world.
        {"tv_static_cat", 2.f, true, [](Buffer& b) {
             // A loop's layers run for the whole buffer with no attack, so the level does not dip
             // where the end meets the start.
             b.Render({.wave = Wave::Noise, .duration = b.Seconds(), .gain = 0.5f, .attack = 0.f, .highpass = 1200.f, .seed = 41});
             // 120 cycles a second over 2 seconds are 240 whole cycles, so the wave ends where it
             // began.
             b.Render({.wave = Wave::Sine, .duration = b.Seconds(), .f0 = 120.f, .gain = 0.12f, .attack = 0.f});
             b.Tremolo(8, 0.15f);
         }},
        {"tv_static_crow", 2.f, true, [](Buffer& b) {
             b.Render({.wave = Wave::Noise, .duration = b.Seconds(), .gain = 0.6f, .attack = 0.f, .lowpass = 1500.f, .seed = 42});
             // 60 a second makes 120 whole cycles in 2 seconds, and the vibrato of 0.5 exactly
             // one.
             b.Render({.wave = Wave::Saw, .duration = b.Seconds(), .f0 = 60.f, .gain = 0.12f, .attack = 0.f, .vibratoDepth = 0.02f,
                       .vibratoHz = 0.5f, .lowpass = 400.f});
             b.Tremolo(3, 0.4f);
         }},
        // Level 2.
        {"candle_ignition", 0.9f, false, [](Buffer& b) { Scrape(b, 0.f, 0.15f, 0.5f, 4000.f); Whoosh(b, 0.1f, 0.6f, 400.f, 2500.f, 0.5f); Crackle(b, 0.2f, 0.6f, 0.2f, 51); }},
        {"color_pick", 0.5f, false, [](Buffer& b) { Chime(b, 0.f, {84, 88, 91}, 0.06f, 0.25f, 0.2f); }},
        {"color_put", 0.5f, false, [](Buffer& b) { Chime(b, 0.f, {91, 88, 84}, 0.06f, 0.25f, 0.2f); Pop(b, 0.15f, 300.f, 0.3f); }},
        {"hand_rise_1", 1.0f, false, [](Buffer& b) { Rumble(b, 0.f, 0.9f, 0.5f, 50.f); Whoosh(b, 0.2f, 0.6f, 300.f, 1200.f, 0.3f); }},
        {"hand_rise_2", 1.0f, false, [](Buffer& b) { Rumble(b, 0.f, 0.9f, 0.5f, 60.f); Whoosh(b, 0.2f, 0.6f, 400.f, 1500.f, 0.3f); }},
        {"hand_rise_3", 1.0f, false, [](Buffer& b) { Rumble(b, 0.f, 0.9f, 0.5f, 72.f); Whoosh(b, 0.2f, 0.6f, 500.f, 1800.f, 0.3f); }},
        {"balloon_ignition", 1.0f, false, [](Buffer& b) { Whoosh(b, 0.f, 0.8f, 300.f, 1800.f, 0.7f); Crackle(b, 0.1f, 0.8f, 0.15f, 52); }},
        {"balloon_lit", 1.2f, false, [](Buffer& b) { Swell(b, 0.f, 1.1f, {69, 76, 81}, 0.1f); Chime(b, 0.3f, {88}, 0.f, 0.2f, 0.4f); }},
        {"monster_breath", 3.f, true, [](Buffer& b) {
             b.Render({.wave = Wave::Noise, .duration = b.Seconds(), .gain = 0.6f, .attack = 0.f, .lowpass = 700.f, .highpass = 150.f, .seed = 61});
             b.Tremolo(2, 0.85f);
         }},
        {"monster_vanish", 1.5f, false, [](Buffer& b) { Shimmer(b, 0.f, 1.1f, 90.f, 60.f, 0.18f, 12); Whoosh(b, 0.f, 1.2f, 2000.f, 200.f, 0.3f); }},
        {"statue_interact", 0.9f, false, [](Buffer& b) { Scrape(b, 0.f, 0.6f, 0.6f, 500.f); Thud(b, 0.55f, 80.f, 0.6f); }},
        {"rain_cat", 4.f, true, [](Buffer& b) {
             b.Render({.wave = Wave::Noise, .duration = b.Seconds(), .gain = 0.3f, .attack = 0.f, .lowpass = 3000.f, .highpass = 800.f, .seed = 71});
             Crackle(b, 0.f, b.Seconds(), 0.15f, 72, 120);
         }},
        {"rain_crow", 4.f, true, [](Buffer& b) {
             b.Render({.wave = Wave::Noise, .duration = b.Seconds(), .gain = 0.55f, .attack = 0.f, .lowpass = 2200.f, .seed = 73});
             b.Render({.wave = Wave::Noise, .duration = b.Seconds(), .gain = 0.5f, .attack = 0.f, .lowpass = 90.f, .seed = 74});
             // Called before Crackle; placed after it, this would run on a buffer that already
             // holds the drops.
             b.Tremolo(1, 0.5f);
             Crackle(b, 0.f, b.Seconds(), 0.2f, 75, 200);
         }},
        {"umbrella", 0.6f, false, [](Buffer& b) { Whoosh(b, 0.f, 0.3f, 600.f, 2500.f, 0.6f); Thud(b, 0.25f, 140.f, 0.5f); }},
        // Level 3.
        {"stereo_open", 0.4f, false, [](Buffer& b) { Click(b, 0.f, 1500.f); Thud(b, 0.05f, 200.f, 0.3f); }},
        {"cassette_play", 1.6f, false, [](Buffer& b) { Click(b, 0.f, 1200.f); Click(b, 0.2f, 900.f); Chime(b, 0.5f, {72, 76, 79, 84}, 0.15f, 0.25f, 0.4f); }},
        {"flower_bloom", 0.9f, false, [](Buffer& b) { Shimmer(b, 0.f, 0.5f, 79.f, 91.f, 0.2f, 6); Whoosh(b, 0.f, 0.5f, 800.f, 3000.f, 0.2f); }},
        {"gear_power_on", 1.4f, false, [](Buffer& b) {
             b.Render({.wave = Wave::Square, .duration = 1.3f, .f0 = 40.f, .f1 = 160.f, .gain = 0.25f, .attack = 0.1f, .lowpass = 900.f});
             Click(b, 0.f, 700.f);
         }},
        {"wheel_in_place", 0.8f, false, [](Buffer& b) { Thud(b, 0.f, 150.f, 0.6f); Chime(b, 0.15f, {81, 88}, 0.1f, 0.25f, 0.3f); }},
        {"key_pickup", 0.5f, false, [](Buffer& b) { Jingle(b, 0.f, 0.25f, 0.2f, 81); }},
        {"power_strip", 0.6f, false, [](Buffer& b) {
             b.Render({.wave = Wave::Square, .duration = 0.4f, .f0 = 110.f, .gain = 0.35f, .attack = 0.005f, .lowpass = 1800.f});
             Crackle(b, 0.f, 0.4f, 0.3f, 82, 12);
         }},
        {"ribbon_move", 0.5f, false, [](Buffer& b) { Whoosh(b, 0.f, 0.4f, 3000.f, 7000.f, 0.4f); }},
        {"pin_pickup", 0.3f, false, [](Buffer& b) { b.Pluck(0.f, Midi(84), 0.45f, 0.25f); Click(b, 0.f, 3000.f, 0.2f); }},
        {"pin_select", 0.15f, false, [](Buffer& b) { Click(b, 0.f, 2600.f, 0.5f); }},
        {"lights_on", 1.0f, false, [](Buffer& b) {
             Click(b, 0.f, 1000.f);
             // Starts just after the click and takes 0.3 to come up; it ends at 0.95, inside the
             // effect's 1.0.
             b.Render({.wave = Wave::Saw, .at = 0.05f, .duration = 0.9f, .f0 = 120.f, .gain = 0.12f, .attack = 0.3f, .lowpass = 600.f});
         }},
        {"lock_unlock", 0.6f, false, [](Buffer& b) { Click(b, 0.f, 1200.f); Click(b, 0.12f, 800.f); Thud(b, 0.2f, 300.f, 0.3f); Jingle(b, 0.2f, 0.2f, 0.1f, 83); }},
        // Level 4.
        {"box_close", 0.5f, false, [](Buffer& b) { Whoosh(b, 0.f, 0.15f, 1500.f, 600.f, 0.3f); Thud(b, 0.12f, 120.f, 0.7f); }},
        {"box_open", 0.5f, false, [](Buffer& b) { Thud(b, 0.f, 160.f, 0.4f); Whoosh(b, 0.05f, 0.3f, 600.f, 2000.f, 0.35f); }},
        {"box_pickup", 0.4f, false, [](Buffer& b) { Scrape(b, 0.f, 0.15f, 0.3f, 1200.f); b.Pluck(0.1f, Midi(72), 0.35f, 0.2f); }},
        {"box_put", 0.4f, false, [](Buffer& b) { Thud(b, 0.f, 130.f, 0.6f); }},
        {"tap", 0.15f, false, [](Buffer& b) { Click(b, 0.f, 900.f, 0.5f); }},
        {"darkness_vanish", 1.2f, false, [](Buffer& b) { Whoosh(b, 0.f, 1.f, 200.f, 3000.f, 0.4f); Shimmer(b, 0.3f, 0.7f, 84.f, 96.f, 0.12f, 8); }},
        {"knob_fit", 0.3f, false, [](Buffer& b) { Click(b, 0.f, 2000.f, 0.6f); Click(b, 0.06f, 1400.f, 0.4f); }},
        {"board_hit", 0.5f, false, [](Buffer& b) { Thud(b, 0.f, 200.f, 0.7f); Click(b, 0.f, 600.f, 0.5f); Pop(b, 0.15f, 900.f, 0.2f); }},
        {"window_open", 0.8f, false, [](Buffer& b) { Creak(b, 0.f, 0.5f, 55.f, 0.3f); Click(b, 0.5f, 1500.f, 0.3f); }},
        // Level 5.
        {"bells", 3.0f, false, [](Buffer& b) { Chime(b, 0.f, {72, 79, 84}, 0.25f, 0.35f, 0.8f); }},
        {"clock_break", 1.2f, false, [](Buffer& b) {
             b.Render({.wave = Wave::Sine, .duration = 0.6f, .f0 = 300.f, .f1 = 120.f, .gain = 0.4f, .decay = 0.2f, .vibratoDepth = 0.2f, .vibratoHz = 14.f});
             Crackle(b, 0.1f, 0.9f, 0.4f, 91, 25);
         }},
        {"icecream_bite", 0.3f, false, [](Buffer& b) { Crackle(b, 0.f, 0.15f, 0.6f, 92, 18); Thud(b, 0.f, 250.f, 0.2f); }},
        {"rope_cut", 0.5f, false, [](Buffer& b) { Click(b, 0.f, 3500.f, 0.5f); Whoosh(b, 0.05f, 0.35f, 2500.f, 500.f, 0.4f); }},
        {"key_spit", 0.8f, false, [](Buffer& b) { Pop(b, 0.f, 250.f, 0.6f); Jingle(b, 0.3f, 0.3f, 0.2f, 93); }},
        {"clock_set", 1.6f, false, [](Buffer& b) {
             // Six clicks 0.17 apart, from 0 to 0.85, at 2400 and 1800 in turn. The last is over
             // by 0.89, before the bell at 1.05.
             for (int i = 0; i < 6; ++i) Click(b, i * 0.17f, i % 2 ? 1800.f : 2400.f, 0.4f);
             Chime(b, 1.05f, {84}, 0.f, 0.3f, 0.5f);
         }},
        {"chest_locked", 0.4f, false, [](Buffer& b) { Click(b, 0.f, 700.f); Click(b, 0.08f, 650.f); Click(b, 0.16f, 720.f, 0.4f); }},
        {"chest_open", 1.3f, false, [](Buffer& b) { Creak(b, 0.f, 0.6f, 45.f, 0.35f); Shimmer(b, 0.5f, 0.6f, 84.f, 96.f, 0.15f, 7); }},
        {"button_click", 0.2f, false, [](Buffer& b) { Click(b, 0.f, 1000.f, 0.7f); Click(b, 0.08f, 1300.f, 0.4f); }},
        {"clock_door_open", 1.4f, false, [](Buffer& b) { Creak(b, 0.f, 0.9f, 35.f, 0.4f); Chime(b, 0.8f, {79, 84}, 0.12f, 0.25f, 0.4f); }},
        // Level 7.
        {"glass_draw", 0.8f, false, [](Buffer& b) {
             b.Render({.wave = Wave::Sine, .duration = 0.7f, .f0 = 1800.f, .f1 = 2600.f, .gain = 0.25f, .attack = 0.05f,
                       .vibratoDepth = 0.03f, .vibratoHz = 9.f});
             Scrape(b, 0.f, 0.7f, 0.15f, 6000.f);
         }},
        {"monster_appear", 1.5f, false, [](Buffer& b) { Rumble(b, 0.f, 1.3f, 0.6f, 40.f); Swell(b, 0.2f, 1.2f, {45, 46}, 0.12f, Wave::Saw); }},
        {"monster_disappear", 1.4f, false, [](Buffer& b) { Whoosh(b, 0.f, 1.1f, 1800.f, 150.f, 0.4f); Shimmer(b, 0.1f, 1.f, 88.f, 64.f, 0.15f, 10); }},
        {"color_apply", 0.5f, false, [](Buffer& b) { Gurgle(b, 0.f, 6, 400.f, 0.15f, 0.4f, 101); Thud(b, 0.f, 180.f, 0.3f); }},
        {"pencils_vanish", 1.0f, false, [](Buffer& b) { Shimmer(b, 0.f, 0.7f, 84.f, 100.f, 0.15f, 10); }},
        {"balloon_burst", 0.5f, false, [](Buffer& b) {
             b.Render({.wave = Wave::Noise, .duration = 0.25f, .gain = 0.9f, .attack = 0.0005f, .decay = 0.04f, .lowpass = 5000.f, .seed = 102});
             Pop(b, 0.f, 180.f, 0.6f);
         }},
        // Level 8.
        {"kite_lit", 1.2f, false, [](Buffer& b) { Whoosh(b, 0.f, 0.6f, 500.f, 2500.f, 0.4f); Chime(b, 0.3f, {76, 83, 88}, 0.1f, 0.25f, 0.5f); }},
        {"mom_appear", 2.5f, false, [](Buffer& b) { Swell(b, 0.f, 2.4f, {62, 66, 69, 74}, 0.1f); }},
        {"mom_dissolve", 2.0f, false, [](Buffer& b) { Shimmer(b, 0.f, 1.6f, 93.f, 69.f, 0.12f, 16); Whoosh(b, 0.f, 1.8f, 3000.f, 400.f, 0.2f); }},
        {"crow_dissolve", 2.0f, false, [](Buffer& b) { Shimmer(b, 0.f, 1.6f, 81.f, 57.f, 0.12f, 16); Rumble(b, 0.f, 1.8f, 0.3f, 50.f); }},
        {"zeri_merge", 3.0f, false, [](Buffer& b) { Swell(b, 0.f, 2.8f, {50, 57, 62, 66, 69}, 0.09f); Shimmer(b, 1.f, 1.5f, 74.f, 98.f, 0.1f, 12); }},
    };
    return list;
}

}  // namespace

// Makes the files in table order, each in a fresh Buffer, so nothing carries over from one effect
// to the next. The fade has to follow build, as it works on what has been drawn; loops skip it
// because a dip at their end would be heard at every repeat.
void WriteEffects(Output& out) {
    for (const Effect& e : Effects()) {
        Buffer b(e.seconds, e.loop);
        e.build(b);
        if (!e.loop) b.FadeTail(0.03f);  // whatever still rings at the end must not click off
        out.Write(std::string("sfx/") + e.name + ".wav", b, e.loop ? 0.6f : 0.8f);
    }
}

}  // namespace sound
