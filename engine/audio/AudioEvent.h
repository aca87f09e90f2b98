#pragma once
// Handles onto the audio core's events. A description is what a loaded bank says about an
// event (look its parameters up by name); an instance is one playing copy of it, owned by its
// handle: destroying the handle stops the sound, Release() lets it play out instead.
// Handles outlive the AudioSystem and its banks safely: they then read invalid and do nothing.

#include "engine/audio/AudioState.h"
#include "engine/math/Vec.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
struct AudioCore;
struct AudioEventRt;
}  // namespace detail

class AudioEventInstance;

/// A copy of one parameter's definition; index -1 (IsValid false) when the lookup failed.
struct AudioParameterDescription {
    std::string name;
    int index = -1;
    float minimum = 0.f;
    float maximum = 1.f;
    float defaultValue = 0.f;
    float seekSpeed = 0.f;  ///< units per second; 0 = jumps at once

    bool IsValid() const { return index >= 0; }
};

class AudioEventDescription {
public:
    AudioEventDescription() = default;

    /// False for an unknown event, or once its bank is unloaded.
    bool IsValid() const;
    std::string Path() const;
    std::string Bus() const;
    bool IsLooping() const;
    /// Seconds of the longest layer's sample (one pass for loops).
    float Length() const;
    int ParameterCount() const;
    /// The parameter of that name; an invalid description when the event has none.
    AudioParameterDescription GetParameter(std::string_view name) const;
    AudioParameterDescription GetParameter(int index) const;
    /// A new stopped instance; invalid when this description is.
    AudioEventInstance CreateInstance() const;

private:
    friend class AudioSystem;
    friend class AudioEventInstance;
    friend class SoundEmitter;
    AudioEventDescription(std::weak_ptr<detail::AudioCore> core, std::weak_ptr<const detail::AudioEventRt> ev)
        : core_(std::move(core)), event_(std::move(ev)) {}
    std::weak_ptr<detail::AudioCore> core_;
    std::weak_ptr<const detail::AudioEventRt> event_;
};

/// Where an attached instance is each frame; nullopt detaches it (the object went away).
using AudioPositionSource = std::function<std::optional<Vec3>()>;

class AudioEventInstance {
public:
    AudioEventInstance() = default;
    ~AudioEventInstance();
    AudioEventInstance(AudioEventInstance&& other) noexcept;
    AudioEventInstance& operator=(AudioEventInstance&& other) noexcept;
    AudioEventInstance(const AudioEventInstance&) = delete;
    AudioEventInstance& operator=(const AudioEventInstance&) = delete;

    bool IsValid() const;
    /// Starts (or restarts from the beginning) with the parameter values set so far.
    void Start();
    /// Stops; with allowFadeOut the event's authored stopFade runs first.
    void Stop(bool allowFadeOut = true);
    /// Started and not yet ended (a fading stop still counts as playing).
    bool IsPlaying() const;
    /// Sets the parameter's target, clamped to its range; the value glides there at the
    /// parameter's seek speed (ignoreSeek jumps). False when the event has no such parameter.
    bool SetParameter(std::string_view name, float value, bool ignoreSeek = false);
    bool SetParameter(const AudioParameterDescription& parameter, float value, bool ignoreSeek = false);
    /// The current (gliding) value; 0 for an unknown name.
    float GetParameter(std::string_view name) const;
    void SetPosition(Vec3 position);
    /// Follows a position (an object, its rigid body) every Update until it returns nullopt.
    void AttachTo(AudioPositionSource source);
    /// As AttachTo, but once the source returns nullopt the sound stops (with its stop fade).
    void AttachUntilGone(AudioPositionSource source);
    /// Gives the sound up: it plays out (a fading stop completes; a loop that was not stopped
    /// plays on until StopAll) and this handle becomes invalid.
    void Release();
    AudioEventDescription Description() const;
    std::optional<AudioVoiceState> State() const;

private:
    friend class AudioSystem;
    friend class AudioEventDescription;
    AudioEventInstance(std::weak_ptr<detail::AudioCore> core, std::uint32_t id) : core_(std::move(core)), id_(id) {}
    std::weak_ptr<detail::AudioCore> core_;
    std::uint32_t id_ = 0;
};

}  // namespace engine
