/*
 * Builds sounds by adding tones into a mono float buffer and saves the result as a WAV file.
 * Render and Pluck compute samples one at a time and mix them in through Add, which wraps late
 * samples round when the buffer is a loop; Bell is a stack of Render calls. Echo, Tremolo,
 * FadeTail and Normalize rework what is already there, so they belong after the notes. WriteWav
 * clips at full scale, so levels must be settled before it.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace sound {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Xorshift generator. The state must not be zero: zero maps to itself and would give -1 forever.
struct Rng {
    std::uint32_t s;
    float Next() {  // -1..1
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s) / 2147483648.f - 1.f;
    }
};

float Osc(Wave w, float phase, Rng& rng) {
    switch (w) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        // Starts at its peak: phase 0 gives 1, 0.5 gives -1.
        case Wave::Triangle: return 4.f * std::fabs(phase - 0.5f) - 1.f;
        case Wave::Saw: return 2.f * phase - 1.f;
        case Wave::Square: return phase < 0.5f ? 1.f : -1.f;
        case Wave::Noise: return rng.Next();
    }
    return 0.f;
}

// Share of the gap to the input that the low-pass closes per sample, e.g. about 0.40 for 1800 Hz.
float OnePoleCoeff(float cutoff) { return 1.f - std::exp(-kTwoPi * cutoff / kRate); }

}  // namespace

float Midi(float note) { return 440.f * std::pow(2.f, (note - 69.f) / 12.f); }

Buffer::Buffer(float seconds, bool loop) : data_(static_cast<std::size_t>(seconds * kRate), 0.f), loop_(loop) {}
Buffer::Buffer(std::size_t frames, bool loop) : data_(frames, 0.f), loop_(loop) {}

void Buffer::Add(std::size_t frame, float value) {
    if (frame >= data_.size()) {
        // The empty check also keeps the modulo below from dividing by zero.
        if (!loop_ || data_.empty()) return;
        frame %= data_.size();
    }
    data_[frame] += value;
}

void Buffer::Render(const Tone& t) {
    auto start = static_cast<std::size_t>(std::max(0.f, t.at) * kRate);
    auto n = static_cast<std::size_t>(t.duration * kRate);
    if (n == 0) return;
    float f1 = t.f1 > 0.f ? t.f1 : t.f0;
    float lp1 = t.lowpass1 > 0.f ? t.lowpass1 : t.lowpass;
    // The added 1 keeps seed 0 from giving a zero state.
    Rng rng{t.seed * 2654435761u + 1u};
    float phase = 0.f, phase2 = 0.f, lp = 0.f, hpIn = 0.f, hpOut = 0.f, vib = 0.f;
    float detuneRatio = std::pow(2.f, t.detune / 1200.f);
    float hpA = t.highpass > 0.f ? std::exp(-kTwoPi * t.highpass / kRate) : 0.f;
    // A tone as long as a loop buffer wraps onto itself: no fade at its ends, or each pass of
    // the loop would dip.
    bool seamless = loop_ && n >= data_.size();
    float release = seamless ? 0.f : 0.01f * kRate;
    for (std::size_t i = 0; i < n; ++i) {
        float u = static_cast<float>(i) / static_cast<float>(n);
        float sec = static_cast<float>(i) / kRate;
        // Equal times give equal pitch steps: a glide from 70 to 45 Hz passes about 56 Hz halfway,
        // not 57.5.
        float f = t.f0 * std::pow(f1 / t.f0, u);
        if (t.vibratoDepth > 0.f) {
            vib += t.vibratoHz / kRate;
            f *= 1.f + t.vibratoDepth * std::sin(kTwoPi * vib);
        }
        float v = Osc(t.wave, phase, rng);
        // Averaging the two copies keeps the sum within -1..1.
        if (t.detune != 0.f) v = 0.5f * (v + Osc(t.wave, phase2, rng));
        phase += f / kRate;
        // Osc's triangle, saw and square need a phase within one cycle.
        phase -= std::floor(phase);
        phase2 += f * detuneRatio / kRate;
        phase2 -= std::floor(phase2);
        if (t.lowpass > 0.f) {
            float cutoff = t.lowpass * std::pow(lp1 / t.lowpass, u);
            lp += OnePoleCoeff(cutoff) * (v - lp);
            v = lp;
        }
        if (hpA > 0.f) {
            // Passes changes in the input and lets a constant level die away.
            float out = hpA * (hpOut + v - hpIn);
            hpIn = v;
            hpOut = out;
            v = out;
        }
        float env = t.attack > 0.f && !seamless ? std::min(1.f, sec / t.attack) : 1.f;
        if (t.decay > 0.f) {
            // Decay starts counting once the attack is over.
            env *= std::exp(-std::max(0.f, sec - t.attack) / t.decay);
        }
        // Counts down from n to 1, so the release ends just above zero.
        float left = static_cast<float>(n - i);
        if (release > 0.f && left < release) env *= left / release;
        Add(start + i, v * env * t.gain);
    }
}

void Buffer::Bell(float at, float freq, float gain, float decay) {
    const float ratios[] = {1.f, 2.76f, 5.4f, 8.93f};
    const float gains[] = {1.f, 0.5f, 0.25f, 0.12f};
    for (int i = 0; i < 4; ++i) {
        // Higher partials are shorter, and each lasts five of its time constants, by when under 1%
        // is left.
        Render({.wave = Wave::Sine, .at = at, .duration = decay * 5.f / (1.f + i), .f0 = freq * ratios[i],
                .gain = gain * gains[i], .attack = 0.002f, .decay = decay / (1.f + i)});
    }
}

void Buffer::Pluck(float at, float freq, float gain, float duration, float damping) {
    // A whole number of samples, so pitch is rounded: 440 Hz gives 50 samples, or 441 Hz.
    auto period = static_cast<std::size_t>(std::max(2.f, kRate / freq));
    std::vector<float> line(period);
    Rng rng{static_cast<std::uint32_t>(freq * 977.f) + 7u};
    for (float& x : line) x = rng.Next();
    auto start = static_cast<std::size_t>(at * kRate);
    auto n = static_cast<std::size_t>(duration * kRate);
    float prev = 0.f;
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t k = i % period;
        float cur = line[k];
        // Each trip round the line averages neighbouring samples, so high frequencies fade first
        // and the noise settles into a tone. prev holds the value from before this overwrite.
        line[k] = damping * 0.5f * (cur + prev);
        prev = cur;
        // Written as a sum because n - 200 would wrap round for notes under 200 samples.
        float fadeOut = i + 200 > n ? static_cast<float>(n - i) / 200.f : 1.f;
        Add(start + i, cur * gain * fadeOut);
    }
}

void Buffer::Echo(float delaySeconds, float feedback, float mix) {
    auto d = static_cast<std::size_t>(delaySeconds * kRate);
    if (d == 0 || d >= data_.size()) return;
    std::vector<float> wet(data_.size(), 0.f);
    // Two passes around a loop so the echo tail of the end reaches the start.
    int passes = loop_ ? 2 : 1;
    for (int p = 0; p < passes; ++p) {
        for (std::size_t i = 0; i < data_.size(); ++i) {
            // Without a loop, the first d samples get an out-of-range index and stay dry. With 100
            // frames and d = 30, sample 10 reads 80 in a loop.
            std::size_t j = i >= d ? i - d : (loop_ ? i + data_.size() - d : data_.size());
            // Assigns rather than adds, so the second pass replaces the first instead of doubling
            // it.
            if (j < data_.size()) wet[i] = data_[j] + feedback * wet[j];
        }
    }
    for (std::size_t i = 0; i < data_.size(); ++i) data_[i] += mix * wet[i];
}

void Buffer::FadeTail(float seconds) {
    auto n = std::min(data_.size(), static_cast<std::size_t>(seconds * kRate));
    // Counts from the end: the last sample becomes exactly 0.
    for (std::size_t i = 0; i < n; ++i) data_[data_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void Buffer::Normalize(float peak) {
    float m = 0.f;
    for (float v : data_) m = std::max(m, std::fabs(v));
    // Silence stays as it is; scaling it would divide by zero.
    if (m <= 0.f) return;
    for (float& v : data_) v *= peak / m;
}

void Buffer::Tremolo(int cycles, float depth) {
    for (std::size_t i = 0; i < data_.size(); ++i) {
        float u = static_cast<float>(i) / static_cast<float>(data_.size());
        // Gain swings between 1 - depth and 1; a depth of 0.3 starts at 0.85.
        data_[i] *= 1.f - depth * 0.5f * (1.f + std::sin(kTwoPi * cycles * u));
    }
}

bool Buffer::WriteWav(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    auto bytes = static_cast<std::uint32_t>(data_.size() * 2);
    out.write("RIFF", 4);
    // RIFF size leaves out its own first 8 bytes: a 44-byte header less 8, plus the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    std::vector<std::int16_t> pcm(data_.size());
    for (std::size_t i = 0; i < data_.size(); ++i) {
        // Clamping first keeps the rounded value within 16 bits, from -32767 to 32767.
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(data_[i], -1.f, 1.f) * 32767.f));
    }
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
    return static_cast<bool>(out);
}

}  // namespace sound
