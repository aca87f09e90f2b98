/*
 * Plays one event by starting instances of it in the AudioCore shared with the AudioSystem. The
 * core is held weakly and the event is looked up by path when needed, so an emitter can outlive
 * the system or exist before its bank loads. Parameter values, position and follow source are
 * stored as well as sent to current instances, so Play can give them to a new one before it
 * starts. Stopping or releasing empties the instance list, after which those sounds are out of the
 * emitter's reach.
 */
#include "engine/audio/SoundEmitter.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/detail/AudioCore.h"
#include "engine/log/Log.h"
#include "engine/time/Activity.h"

#include <algorithm>

namespace engine {

SoundEmitter::SoundEmitter(AudioSystem& system, SoundEmitterDef def) : core_(system.core_), def_(std::move(def)) {}

SoundEmitter::~SoundEmitter() { Stop(); }

// Stop runs before the list is overwritten so the old sounds get their stop fade; the self check
// keeps a self-move from stopping them.
SoundEmitter& SoundEmitter::operator=(SoundEmitter&& other) noexcept {
    if (this != &other) {
        Stop();
        core_ = std::move(other.core_);
        def_ = std::move(other.def_);
        instances_ = std::move(other.instances_);
        presets_ = std::move(other.presets_);
        position_ = other.position_;
        follow_ = std::move(other.follow_);
        warnedMissing_ = other.warnedMissing_;
    }
    return *this;
}

void SoundEmitter::SetEvent(std::string path) {
    if (path == def_.event) return;
    instances_.clear();
    presets_.clear();
    def_.event = std::move(path);
    warnedMissing_ = false;
}

void SoundEmitter::SceneStarted() {
    if (def_.playOnStart) Play();
}

void SoundEmitter::Prune() {
    std::erase_if(instances_, [](const AudioEventInstance& i) { return !i.IsPlaying(); });
}

AudioEventDescription SoundEmitter::EventDescription() const {
    auto core = core_.lock();
    if (!core) return {};
    auto it = core->events.find(def_.event);
    if (it == core->events.end()) return {};
    return AudioEventDescription(core, it->second);
}

void SoundEmitter::Play() {
    Activity::Note();
    AudioEventDescription desc = EventDescription();
    if (!desc.IsValid()) {
        // One warning per event, rearmed by SetEvent; nothing is logged once the audio core is
        // gone.
        if (!warnedMissing_ && !core_.expired()) {
            Log::Warn("Audio: event '{0}' is not in any loaded bank", def_.event);
            warnedMissing_ = true;
        }
        return;
    }
    // Finished instances must go first, or a Keep event that had ended would count as playing and
    // not start again.
    Prune();
    // The valid description above means the core is alive and holds this event, so the lookup is
    // not checked again.
    auto core = core_.lock();
    AudioReplay replay = core->events.find(def_.event)->second->def.replay;
    if (!instances_.empty()) {
        if (replay == AudioReplay::Keep) return;
        if (replay == AudioReplay::Restart) {
            instances_.back().Start();  // Start on a playing instance restarts it at once
            return;
        }
    }
    AudioEventInstance inst = desc.CreateInstance();
    // Seeking is skipped so the sound starts at the remembered value: with a seek speed of 0.5, a
    // preset of 1 would otherwise take two seconds to rise from 0.
    for (const auto& [name, value] : presets_) inst.SetParameter(name, value, /*ignoreSeek=*/true);
    inst.SetPosition(position_);
    if (follow_) inst.AttachTo(follow_);
    inst.Start();
    if (inst.IsPlaying()) instances_.push_back(std::move(inst));
}

void SoundEmitter::Stop(bool allowFadeOut) {
    for (AudioEventInstance& inst : instances_) {
        inst.Stop(allowFadeOut);
        // A fading stop finishes on its own; the emitter may go away meanwhile.
        if (inst.IsPlaying()) inst.Release();
    }
    instances_.clear();
}

void SoundEmitter::Release() {
    for (AudioEventInstance& inst : instances_) inst.Release();
    instances_.clear();
}

bool SoundEmitter::IsPlaying() const {
    return std::any_of(instances_.begin(), instances_.end(), [](const AudioEventInstance& i) { return i.IsPlaying(); });
}

bool SoundEmitter::SetParameter(std::string_view name, float value) {
    AudioEventDescription desc = EventDescription();
    AudioParameterDescription p = desc.GetParameter(name);
    return SetParameter(p, value);
}

bool SoundEmitter::SetParameter(const AudioParameterDescription& parameter, float value) {
    if (!parameter.IsValid()) return false;
    // Refuses a description from another event when this event has that name at a different index
    // or not at all.
    if (EventDescription().GetParameter(parameter.name).index != parameter.index) return false;
    float clamped = std::clamp(value, parameter.minimum, parameter.maximum);
    auto preset = std::find_if(presets_.begin(), presets_.end(), [&](const auto& p) { return p.first == parameter.name; });
    if (preset == presets_.end()) {
        presets_.emplace_back(parameter.name, clamped);
    } else {
        preset->second = clamped;
    }
    for (AudioEventInstance& inst : instances_) inst.SetParameter(parameter.name, clamped);
    return true;
}

void SoundEmitter::SetPosition(Vec3 position) {
    position_ = position;
    for (AudioEventInstance& inst : instances_) inst.SetPosition(position);
}

void SoundEmitter::AttachTo(AudioPositionSource source) {
    follow_ = std::move(source);
    // Passes follow_, since source has been moved from.
    for (AudioEventInstance& inst : instances_) inst.AttachTo(follow_);
}

// The pointer refers into the instance list, so a later Play, Stop or Release can invalidate it.
const AudioEventInstance* SoundEmitter::Instance() const {
    for (auto it = instances_.rbegin(); it != instances_.rend(); ++it) {
        if (it->IsPlaying()) return &*it;
    }
    return nullptr;
}

}  // namespace engine
