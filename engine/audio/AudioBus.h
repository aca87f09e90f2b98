#pragma once
// A mixing bus, addressed by path: "Bus:/" is the master, "Bus:/Music" and "Bus:/SFX" sit
// beneath it (deeper paths nest: "Bus:/SFX/Ambience" under "Bus:/SFX"). A bus's volume scales
// everything playing through it and through the buses beneath it, at once.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
struct AudioCore;
}

class AudioBus {
public:
    AudioBus() = default;

    /// False when the lookup failed (unknown path) or the audio system is gone.
    bool IsValid() const;
    std::string Path() const;
    /// Clamped to 0..1; applied to the playing sounds before this returns. False if invalid.
    bool SetVolume(float volume);
    /// 0 for an invalid bus.
    float Volume() const;

private:
    friend class AudioSystem;
    AudioBus(std::weak_ptr<detail::AudioCore> core, int index) : core_(std::move(core)), index_(index) {}
    std::weak_ptr<detail::AudioCore> core_;
    int index_ = -1;
};

}  // namespace engine
