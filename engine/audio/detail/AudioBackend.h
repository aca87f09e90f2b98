#pragma once
// What the audio core needs from a mixer: samples in memory and channels to play them on.
// The SDL_mixer backend mixes on SDL's audio thread; the silent one only measures samples.
// Internal to engine/audio.

#include <memory>
#include <string>

namespace engine::detail {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool IsOpen() const = 0;
    /// Reads the whole file; returns an id >= 0 and its length in seconds, or -1 and `error`.
    virtual int LoadSample(const std::string& path, float& seconds, std::string& error) = 0;
    virtual void FreeSample(int id) = 0;
    /// volume 0..1
    virtual void Play(int channel, int sample, bool loop, float volume) = 0;
    virtual void Halt(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    /// Holds the mixer thread off, so that layers started together start on the same frame.
    virtual void Lock() {}
    virtual void Unlock() {}
};

/// Opens the sound device through SDL_mixer; when that fails logs one line and returns the
/// silent backend.
std::unique_ptr<AudioBackend> OpenMixerBackend(int channels, int frequency, int bufferFrames);
std::unique_ptr<AudioBackend> MakeSilentBackend();

}  // namespace engine::detail
