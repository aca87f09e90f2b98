#pragma once
// One authored event played from one place: the core that a scene's sound-emitter component
// wraps. Authored: `event` (path) and `playOnStart`. The component calls SceneStarted() when
// its scene starts and lets the emitter die with its object (the destructor stops the sound,
// with the event's stop fade). Play while playing follows the event's replay rule: one-shots
// restart, loops keep playing, "overlap" events start another copy beside the first.

#include "engine/audio/AudioEvent.h"
#include "engine/math/Vec.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AudioSystem;

struct SoundEmitterDef {
    std::string event;         ///< "event:/Level1/DoorOpen"
    bool playOnStart = false;  ///< play when the scene starts
};

class SoundEmitter {
public:
    SoundEmitter() = default;
    SoundEmitter(AudioSystem& system, SoundEmitterDef def);
    ~SoundEmitter();
    SoundEmitter(SoundEmitter&&) noexcept = default;
    SoundEmitter& operator=(SoundEmitter&&) noexcept;
    SoundEmitter(const SoundEmitter&) = delete;
    SoundEmitter& operator=(const SoundEmitter&) = delete;

    const std::string& Event() const { return def_.event; }
    /// Changes the event; a playing sound of the old one is stopped.
    void SetEvent(std::string path);
    bool PlayOnStart() const { return def_.playOnStart; }

    /// Plays when authored to play on scene start.
    void SceneStarted();
    /// Plays the event (see the replay rule above); logs once and does nothing when the event
    /// is not in any loaded bank.
    void Play();
    /// Stops every copy this emitter started; allowFadeOut runs the event's stop fade.
    void Stop(bool allowFadeOut = true);
    bool IsPlaying() const;

    /// The event's description (invalid until its bank is loaded).
    AudioEventDescription EventDescription() const;
    /// Sets the parameter on the playing sound (it glides at its seek speed) and remembers it
    /// for the next Play, which starts at the remembered value. False for an unknown name.
    bool SetParameter(std::string_view name, float value);
    bool SetParameter(const AudioParameterDescription& parameter, float value);

    void SetPosition(Vec3 position);
    /// Follows a position every frame (the emitter's object) until it returns nullopt.
    void AttachTo(AudioPositionSource source);

    /// The newest playing copy, or nullptr.
    const AudioEventInstance* Instance() const;
    /// Parameter values remembered for the next Play (clamped), in the order first set.
    const std::vector<std::pair<std::string, float>>& Presets() const { return presets_; }
    /// Gives every playing copy up to play out on its own (loops until StopAll); the emitter
    /// keeps its event and presets.
    void Release();

private:
    std::weak_ptr<detail::AudioCore> core_;
    SoundEmitterDef def_;
    std::vector<AudioEventInstance> instances_;  ///< newest last; finished ones pruned
    std::vector<std::pair<std::string, float>> presets_;
    Vec3 position_;
    AudioPositionSource follow_;
    bool warnedMissing_ = false;

    void Prune();
};

}  // namespace engine
