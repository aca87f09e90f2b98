#pragma once
// The scene component that plays one authored event from its object ("AudioEmitter" in content):
//   {"type": "AudioEmitter", "eventPath": "event:/Music/Level1", "playOnStart": true,
//    "stopOnDestroy": true, "parameters": {"WorldSwitch": 0}}
// It plays on its own when its started step runs if playOnStart is set, follows its object's
// position, keeps playing while the object is inactive or carried across scene loads, and stops
// (with the event's stop fade) when the object is destroyed. Play and Stop are editor-bound.
// Play scripts read `playing`, `parameterValues.<Name>` (gliding) and `parameterTargets.<Name>`.

#include "engine/audio/AudioEvent.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

class AudioEmitter : public Component {
public:
    AudioEmitter();
    ~AudioEmitter() override;

    /// "event:/Level1/DoorOpen"; changing it stops a playing sound of the old event.
    const std::string& eventPath() const { return eventPath_; }
    void eventPath(const std::string& path);

    /// Plays the event; playing again follows the event's replay rule (see SoundBank.h).
    void Play();
    /// Stops every copy this emitter started, with the event's stop fade.
    void Stop() { Stop(true); }
    void Stop(bool allowFadeOut);
    bool IsPlaying() const;

    /// The event's description, for parameter lookups (invalid until its bank is loaded).
    AudioEventDescription EventDescription() const;
    /// Sets the parameter's target; a playing sound glides there at the parameter's seek speed
    /// and the next Play starts there. False (logged) for a name the event does not have.
    bool SetParameter(std::string_view name, float value);
    bool SetParameter(const AudioParameterDescription& parameter, float value);
    /// The parameter's current value: gliding while playing, else where the next Play starts.
    float GetParameter(std::string_view name) const;
    /// Every parameter of the event by name: current values and the targets they glide to.
    std::map<std::string, float> parameterValues() const { return ParameterMap(false); }
    std::map<std::string, float> parameterTargets() const { return ParameterMap(true); }

    /// The core emitter, for code that needs more (positions, the playing instance).
    SoundEmitter& emitter() { return emitter_; }

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    static void Reflect(Reflector<AudioEmitter>& r);

    bool playOnStart = false;
    /// False lets the sound play out after the object is destroyed (a loop then plays on).
    bool stopOnDestroy = true;
    /// Initial parameter values, set before the first Play.
    std::map<std::string, float> parameters;

private:
    bool Bind();
    void ApplyInitialParameters();
    std::map<std::string, float> ParameterMap(bool targets) const;

    std::string eventPath_;
    SoundEmitter emitter_;
    bool bound_ = false;
    bool initialApplied_ = false;
    bool warnedNoSystem_ = false;
};

}  // namespace engine
