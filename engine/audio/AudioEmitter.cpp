/*
 * Wraps a SoundEmitter as a scene component that follows its object. Binding to the audio system
 * is tried at creation and again by later calls that need it, so an emitter made before the system
 * exists can still work. The authored parameters are applied once per event path, before the first
 * Play or explicit SetParameter. Two flags carry this state: bound_ for the link to the system,
 * initialApplied_ for the authored values.
 */
#include "engine/audio/AudioEmitter.h"

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Activity.h"

#include <algorithm>
#include <optional>

namespace engine {

AudioEmitter::AudioEmitter() = default;
AudioEmitter::~AudioEmitter() = default;

void AudioEmitter::eventPath(const std::string& path) {
    // Setting the same path again must not clear initialApplied_, or the authored values would
    // later overwrite ones set by code.
    if (path == eventPath_) return;
    eventPath_ = path;
    initialApplied_ = false;
    // While unbound, storing the path is enough, because Bind passes eventPath_ on when it makes
    // the emitter.
    if (bound_) emitter_.SetEvent(path);
}

bool AudioEmitter::Bind() {
    if (bound_) return true;
    AudioSystem* system = Audio::System();
    // Nothing is marked on failure, so the next call tries again.
    if (!system) return false;
    emitter_ = SoundEmitter(*system, {.event = eventPath_, .playOnStart = playOnStart});
    // The position comes through a handle, so a destroyed object gives an empty result rather than
    // a dangling access.
    emitter_.AttachTo([object = Ref<GameObject>(&gameObject())]() -> std::optional<Vec3> {
        if (auto* go = object.Get()) return go->transform().position();
        return std::nullopt;
    });
    bound_ = true;
    return true;
}

void AudioEmitter::ApplyInitialParameters() {
    // An event that isn't loaded yet leaves the flag unset, so the values are tried again on a
    // later call.
    if (initialApplied_ || !Bind() || !emitter_.EventDescription().IsValid()) return;
    // Must be set before the loop: SetParameter calls back into this method, and the flag is what
    // ends that recursion.
    initialApplied_ = true;
    for (const auto& [name, value] : parameters) (void)SetParameter(name, value);
}

void AudioEmitter::Play() {
    Activity::Note();
    if (!Bind()) {
        // Warns on the first failure only, so repeated Play calls don't flood the log.
        if (!warnedNoSystem_) Log::Warn("Audio: {0} cannot play '{1}': no audio system", DebugPath(), eventPath_);
        warnedNoSystem_ = true;
        return;
    }
    // Comes before the start so that the sound begins with the authored values.
    ApplyInitialParameters();
    emitter_.Play();
}

void AudioEmitter::Stop(bool allowFadeOut) { emitter_.Stop(allowFadeOut); }

bool AudioEmitter::IsPlaying() const { return emitter_.IsPlaying(); }

AudioEventDescription AudioEmitter::EventDescription() const {
    // Unbound, the description comes straight from the system, since this const method can't bind.
    if (bound_) return emitter_.EventDescription();
    AudioSystem* system = Audio::System();
    return system ? system->GetEvent(eventPath_) : AudioEventDescription{};
}

bool AudioEmitter::SetParameter(std::string_view name, float value) {
    AudioEventDescription desc = EventDescription();
    if (!desc.IsValid()) {
        Log::Warn("Audio: {0}: event '{1}' is not loaded, parameter '{2}' not set", DebugPath(), eventPath_, name);
        return false;
    }
    AudioParameterDescription parameter = desc.GetParameter(name);
    if (!parameter.IsValid()) {
        Log::Warn("Audio: {0}: event '{1}' has no parameter '{2}'", DebugPath(), eventPath_, name);
        return false;
    }
    return SetParameter(parameter, value);
}

bool AudioEmitter::SetParameter(const AudioParameterDescription& parameter, float value) {
    if (!parameter.IsValid()) return false;
    ApplyInitialParameters();  // authored values first, so that this one wins
    return emitter_.SetParameter(parameter, value);
}

float AudioEmitter::GetParameter(std::string_view name) const {
    // Reads current values, not targets. An unknown name gives 0, the same as a parameter whose
    // value is 0.
    auto values = ParameterMap(false);
    auto it = values.find(std::string(name));
    return it == values.end() ? 0.f : it->second;
}

std::map<std::string, float> AudioEmitter::ParameterMap(bool targets) const {
    std::map<std::string, float> out;
    // An instance that reports a state is the full answer; without one, the values are worked out
    // below.
    if (const AudioEventInstance* inst = emitter_.Instance()) {
        if (auto state = inst->State()) {
            for (const auto& p : state->parameters) out[p.name] = targets ? p.target : p.value;
            return out;
        }
    }
    // Not playing: where the next Play starts.
    AudioEventDescription desc = EventDescription();
    // Built in layers where the later one wins: event defaults, authored values, then presets.
    // With default 0, range 0 to 1 and an authored 3, the map shows 1; a preset of 0.4 then
    // replaces it with 0.4.
    for (int i = 0; i < desc.ParameterCount(); ++i) {
        AudioParameterDescription p = desc.GetParameter(i);
        out[p.name] = p.defaultValue;
    }
    // Skipped once applied, as the authored values have then already gone through SetParameter and
    // may have been overridden since.
    if (!initialApplied_) {
        for (const auto& [name, value] : parameters) {
            AudioParameterDescription p = desc.GetParameter(name);
            if (p.IsValid()) out[name] = std::clamp(value, p.minimum, p.maximum);
        }
    }
    for (const auto& [name, value] : emitter_.Presets()) out[name] = value;
    return out;
}

// Failure is fine here, since Play and SetParameter bind again when needed.
void AudioEmitter::OnCreated() { Bind(); }

void AudioEmitter::OnStarted() {
    if (playOnStart) Play();
}

void AudioEmitter::OnDestroyed() {
    // With stopOnDestroy set, the sound may fade out after the component is gone; otherwise the
    // emitter is released without a stop request from here.
    if (stopOnDestroy) emitter_.Stop(/*allowFadeOut=*/true);
    else emitter_.Release();
}

void AudioEmitter::Reflect(Reflector<AudioEmitter>& r) {
    // Registered through its getter and setter rather than as a field, so that a reflected write
    // also resets initialApplied_ and reaches a bound emitter.
    r.Property<std::string>("eventPath", &AudioEmitter::eventPath, &AudioEmitter::eventPath)
        .Field("playOnStart", &AudioEmitter::playOnStart)
        .Field("stopOnDestroy", &AudioEmitter::stopOnDestroy)
        .Field("parameters", &AudioEmitter::parameters)
        .ReadOnly<bool>("playing", &AudioEmitter::IsPlaying)
        .ReadOnly<std::map<std::string, float>>("parameterValues", &AudioEmitter::parameterValues)
        .ReadOnly<std::map<std::string, float>>("parameterTargets", &AudioEmitter::parameterTargets)
        .Method("Play", &AudioEmitter::Play)
        .Method("Stop", static_cast<void (AudioEmitter::*)()>(&AudioEmitter::Stop));
}

}  // namespace engine
