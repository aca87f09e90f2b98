#pragma once
// A tiny offline synthesiser for the game's placeholder sounds: mono float buffers (optionally
// wrapping, for seamless loops), a few oscillators with pitch glides and envelopes, filtered
// noise, and a 16-bit WAV writer. Deterministic: every random source takes a seed.

#include <cstdint>
#include <string>
#include <vector>

namespace sound {

constexpr int kRate = 22050;

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// One sounding element. Frequencies glide exponentially from f0 to f1 over the duration.
struct Tone {
    Wave wave = Wave::Sine;
    float at = 0.f;        ///< start, seconds
    float duration = 0.5f; ///< seconds
    float f0 = 440.f;
    float f1 = 0.f;        ///< 0: same as f0
    float gain = 0.5f;
    float attack = 0.005f; ///< seconds, linear rise
    float decay = 0.f;     ///< exponential time constant in seconds; 0: held, 10 ms release at the end
    float vibratoDepth = 0.f;  ///< fraction of the frequency
    float vibratoHz = 5.f;
    float lowpass = 0.f;   ///< one-pole cutoff in Hz; 0: none (for noise it shapes the colour)
    float lowpass1 = 0.f;  ///< cutoff at the end (sweeps); 0: same as lowpass
    float highpass = 0.f;  ///< one-pole high-pass cutoff in Hz; 0: none
    float detune = 0.f;    ///< a second copy this many cents up (thickens saws and pads)
    std::uint32_t seed = 1;
};

class Buffer {
public:
    Buffer(float seconds, bool loop);
    explicit Buffer(std::size_t frames, bool loop);

    std::size_t Frames() const { return data_.size(); }
    float Seconds() const { return static_cast<float>(data_.size()) / kRate; }
    std::vector<float>& Data() { return data_; }

    /// Adds a sample; past the end it wraps for loops and is dropped otherwise.
    void Add(std::size_t frame, float value);
    void Render(const Tone& t);
    /// Bell: inharmonic partials with their own decays.
    void Bell(float at, float freq, float gain, float decay);
    /// Plucked string (Karplus-Strong).
    void Pluck(float at, float freq, float gain, float duration, float damping = 0.996f);
    /// Feedback echo over the whole buffer.
    void Echo(float delaySeconds, float feedback, float mix);
    /// Linear fade to silence over the last `seconds`.
    void FadeTail(float seconds);
    /// Peak-normalises to `peak`.
    void Normalize(float peak);
    /// Slow amplitude wobble over the whole buffer, cycles per buffer length a whole number
    /// so loops stay seamless.
    void Tremolo(int cycles, float depth);

    bool WriteWav(const std::string& path) const;

private:
    std::vector<float> data_;
    bool loop_;
};

/// Equal-tempered frequency of a MIDI note.
float Midi(float note);

}  // namespace sound
