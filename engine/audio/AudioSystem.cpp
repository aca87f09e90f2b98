/*
 * Turns bank files into shared events and samples, and plays them as voices kept in reusable slots
 * of one core. Handles hold a weak reference to that core plus a voice id or bus index, so each
 * call looks its target up again and does nothing when it is gone. Start and Update decide which
 * layers sound, ComputeGains works out their levels, and Play or Push hands these to the backend.
 * Ends of samples, glides and fades are timed by the dt given to Update, not by the backend, so it
 * has to be called regularly for sounds to end and their slots to be freed.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/detail/AudioCore.h"
#include "engine/content/AssetRoots.h"
#include "engine/log/Log.h"
#include "engine/persist/Files.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

using detail::AudioCore;
using detail::AudioEventRt;

namespace detail {

int AudioCore::FindBus(std::string_view path) const {
    for (size_t i = 0; i < buses.size(); ++i) {
        if (buses[i].path == path) return static_cast<int>(i);
    }
    return -1;
}

// Returns the existing index for a known path, so adding twice is harmless. Missing parents are
// created first by recursion: "Bus:/Music/Cat" first adds "Bus:/Music", whose parent is the root
// at index 0. The path must begin with "Bus:/", since five characters are cut off unchecked.
int AudioCore::AddBus(const std::string& path) {
    if (int found = FindBus(path); found >= 0) return found;
    std::string_view rest = std::string_view(path).substr(5);  // past "Bus:/"
    int parent = 0;
    if (auto slash = rest.rfind('/'); slash != std::string_view::npos) {
        parent = AddBus("Bus:/" + std::string(rest.substr(0, slash)));
    }
    buses.push_back({.path = path, .parent = parent});
    return static_cast<int>(buses.size()) - 1;
}

float AudioCore::BusChain(int bus) const {
    float v = 1.f;
    for (int b = bus; b >= 0; b = buses[b].parent) v *= buses[b].volume;
    return v;
}

// The low 16 bits of an id are the slot index plus one and the high 16 bits the slot's generation:
// 0x00030002 means slot 1, generation 3. An id whose slot was freed or reused fails the generation
// test, and id 0 finds nothing.
AudioCore::Voice* AudioCore::Find(std::uint32_t id) {
    std::size_t index = (id & 0xffffu);
    if (index == 0 || index > voices.size()) return nullptr;
    Voice& v = voices[index - 1];
    return v.live && v.generation == (id >> 16) ? &v : nullptr;
}

const AudioCore::Voice* AudioCore::Find(std::uint32_t id) const { return const_cast<AudioCore*>(this)->Find(id); }

// Takes the first free slot and adds one only when all are live. A held voice stays after it stops
// until its handle frees it; one that is not held is freed by Update. Returns 0 when the slot
// table is full.
std::uint32_t AudioCore::NewVoice(std::shared_ptr<const AudioEventRt> ev, bool held) {
    std::size_t index = voices.size();
    for (std::size_t i = 0; i < voices.size(); ++i) {
        if (!voices[i].live) {
            index = i;
            break;
        }
    }
    if (index == voices.size()) {
        // Slot index plus one has to fit into the 16 bits that an id gives it.
        if (index >= 0xfffe) return 0;
        voices.emplace_back();
    }
    Voice& v = voices[index];
    // The generation must survive the reset, or ids from the slot's earlier voices could match
    // again.
    std::uint16_t generation = v.generation;
    v = Voice{};
    v.generation = generation;
    v.live = true;
    v.held = held;
    v.event = std::move(ev);
    for (const AudioParameterDef& p : v.event->def.parameters) {
        v.value.push_back(p.defaultValue);
        v.target.push_back(p.defaultValue);
    }
    v.layers.resize(v.event->def.layers.size());
    return IdOf(index, v.generation);
}

// Cuts the sound at once and returns its channels. Dropping the event and position source also
// lets go of whatever they keep alive; an id that is already stale is ignored.
void AudioCore::FreeVoice(std::uint32_t id) {
    Voice* v = Find(id);
    if (!v) return;
    for (LayerVoice& l : v->layers) StopLayer(l);
    v->live = false;
    v->event.reset();
    v->follow = nullptr;
    // Generation 0 is never handed out, so a wrapped counter cannot match id 0.
    v->generation = static_cast<std::uint16_t>(v->generation == 0xffff ? 1 : v->generation + 1);
}

// Frees the layer's channel, if it has one, for the next sound. A layer still waiting for its
// start condition is not marked finished here, so code that ends a whole voice sets that flag
// itself.
void AudioCore::StopLayer(LayerVoice& l) {
    if (l.channel >= 0) {
        backend->Halt(l.channel);
        freeChannels.push_back(l.channel);
        l.channel = -1;
    }
    if (l.started) l.finished = true;
    l.gain = l.output = 0.f;
}

namespace {

// An unset condition is never met. Callers therefore test IsSet separately where a missing start
// condition means that the layer starts at once.
bool Met(const AudioCondition& c, const std::vector<float>& value) {
    return c.IsSet() && value[static_cast<size_t>(c.parameterIndex)] >= c.atLeast;
}

}  // namespace

void AudioCore::Start(Voice& v) {
    auto it = events.find(v.event->def.path);
    // Comparing the pointer as well as the path rejects a voice made before its bank was unloaded
    // and loaded again. Such a voice still holds the old event, whose sample indices may now refer
    // to freed or reused slots.
    if (it == events.end() || it->second != v.event) {
        Log::Warn("Audio: event '{0}' cannot start, its bank is not loaded", v.event->def.path);
        return;
    }
    for (LayerVoice& l : v.layers) StopLayer(l);
    const AudioEventDef& def = v.event->def;
    // A restart does not resume a glide: values jump to their targets before the layer conditions
    // are tested.
    v.value = v.target;
    v.playing = true;
    v.stopping = false;
    std::vector<LayerVoice*> starting;
    for (size_t i = 0; i < def.layers.size(); ++i) {
        LayerVoice& l = v.layers[i];
        l = LayerVoice{};
        const AudioLayerDef& ld = def.layers[i];
        // The stop condition is tested first, so it wins when both conditions are met. A layer
        // with an unmet start condition stays waiting, and Update starts it later.
        if (Met(ld.stopWhen, v.value)) {
            l.started = l.finished = true;  // already past its stop: never sounds
        } else if (!ld.startWhen.IsSet() || Met(ld.startWhen, v.value)) {
            l.started = true;
            starting.push_back(&l);
        }
    }
    // Outputs must be ready before the Play calls below, because each layer is handed its starting
    // volume there.
    ComputeGains(v);
    backend->Lock();
    for (LayerVoice* l : starting) {
        if (freeChannels.empty()) {
            Log::Debug(Channel::Audio, "Audio: no free channel for '{0}'", def.path);
            // The layer stays started without a channel. It keeps its time, fades and end like the
            // others, so the voice finishes on schedule even though this layer is not heard.
            continue;
        }
        l->channel = freeChannels.back();
        freeChannels.pop_back();
        size_t i = static_cast<size_t>(l - v.layers.data());
        backend->Play(l->channel, samples[v.event->layerSamples[i]].backendId, def.layers[i].loop, l->output);
        // Remembers the volume in steps of 1/1024, the form in which Push compares it later.
        l->pushed = static_cast<int>(std::lround(l->output * 1024.f));
    }
    backend->Unlock();
    // A waiting layer counts as unfinished, so a voice with nothing sounding yet still plays. If
    // all layers were already past their stop conditions, the voice ends right here.
    v.playing = std::any_of(v.layers.begin(), v.layers.end(), [](const LayerVoice& l) { return !l.finished; });
}

// With a fade, this only begins the countdown and Update finishes the job. Asking again during the
// fade does not restart it, while a call without a fade cuts it short.
void AudioCore::Stop(Voice& v, bool allowFadeOut) {
    if (!v.playing) return;
    float fade = v.event->def.stopFade;
    if (allowFadeOut && fade > 0.f) {
        if (!v.stopping) {
            v.stopping = true;
            v.stopLeft = v.stopTotal = fade;
        }
        return;
    }
    for (LayerVoice& l : v.layers) {
        StopLayer(l);
        // Needed for layers that never started, which StopLayer leaves unfinished.
        l.finished = true;
    }
    v.playing = false;
    v.stopping = false;
}

bool AudioCore::SetParameter(Voice& v, int index, float value, bool ignoreSeek) {
    const auto& params = v.event->def.parameters;
    if (index < 0 || index >= static_cast<int>(params.size())) return false;
    const AudioParameterDef& p = params[static_cast<size_t>(index)];
    // The target stays within the authored range: with a range of 0 to 1, a request for 3 becomes
    // 1.
    float clamped = std::clamp(value, p.minimum, p.maximum);
    v.target[static_cast<size_t>(index)] = clamped;
    // A stopped voice has nothing to glide; it starts at the value.
    if (ignoreSeek || p.seekSpeed <= 0.f || !v.playing) v.value[static_cast<size_t>(index)] = clamped;
    return true;
}

// Recomputes levels from the current parameter values, fades and bus volumes without touching the
// backend. For example, event volume 0.8, layer volume 0.5 and a stop fade half done give a gain
// of 0.2 when no curve or layer fade applies; a bus chain of 0.5 makes the output 0.1.
void AudioCore::ComputeGains(Voice& v) {
    const AudioEventDef& def = v.event->def;
    float stopFactor = v.stopping && v.stopTotal > 0.f ? std::max(0.f, v.stopLeft / v.stopTotal) : 1.f;
    float bus = BusChain(v.event->busIndex);
    for (size_t i = 0; i < v.layers.size(); ++i) {
        LayerVoice& l = v.layers[i];
        if (!l.started || l.finished) {
            l.gain = l.output = 0.f;
            continue;
        }
        const AudioLayerDef& ld = def.layers[i];
        float g = def.volume * ld.volume * l.fade * stopFactor;
        for (const AudioGainCurve& c : ld.gain) g *= c.Evaluate(v.value[static_cast<size_t>(c.parameterIndex)]);
        l.gain = std::max(0.f, g);
        l.output = l.gain * bus;
    }
}

// Sends volumes only for layers that hold a channel, and skips changes too small to matter unless
// forced. Going from 0.5 to 0.5003 gives 512 both times after rounding, so no call is made.
void AudioCore::Push(Voice& v, bool force) {
    for (LayerVoice& l : v.layers) {
        if (l.channel < 0) continue;
        int q = static_cast<int>(std::lround(l.output * 1024.f));
        if (force || q != l.pushed) {
            backend->SetVolume(l.channel, l.output);
            l.pushed = q;
        }
    }
}

// Works in a fixed order: positions, glides, layer conditions and fades, the voice's stop fade,
// then gains and backend calls. Levels sent to the backend thus reflect this step's parameter
// values.
void AudioCore::Update(float dt) {
    // A negative step would run times and fades backwards, so it counts as zero.
    dt = std::max(0.f, dt);
    // Position sources are outside code that may start sounds (and grow `voices`): ask them
    // first, by index.
    for (size_t vi = 0; vi < voices.size(); ++vi) {
        if (!voices[vi].live || !voices[vi].follow) continue;
        // Calls a copy, because the source may replace or clear the voice's own function while it
        // runs.
        AudioPositionSource source = voices[vi].follow;
        std::optional<Vec3> p = source();
        // The source may have freed this voice, so its slot is checked again before it is written.
        if (!voices[vi].live) continue;
        if (p) {
            voices[vi].position = *p;
        } else {
            voices[vi].follow = nullptr;
        }
    }
    for (size_t vi = 0; vi < voices.size(); ++vi) {
        Voice& v = voices[vi];
        if (!v.live) continue;
        if (!v.playing) {
            // A voice without a handle can no longer be started by anyone, so its slot is given
            // back. A held one waits for another Start.
            if (!v.held) FreeVoice(IdOf(vi, v.generation));
            continue;
        }
        const AudioEventDef& def = v.event->def;
        for (size_t p = 0; p < def.parameters.size(); ++p) {
            float speed = def.parameters[p].seekSpeed;
            float& value = v.value[p];
            float target = v.target[p];
            // Moves each value towards its target without overshooting. From 0 towards 1 at speed
            // 2, a step of 0.1 s gives 0.2; a speed of zero or less jumps straight to the target.
            if (speed <= 0.f) {
                value = target;
            } else if (value < target) {
                value = std::min(target, value + speed * dt);
            } else {
                value = std::max(target, value - speed * dt);
            }
        }
        std::vector<size_t> starting;
        for (size_t i = 0; i < v.layers.size(); ++i) {
            LayerVoice& l = v.layers[i];
            const AudioLayerDef& ld = def.layers[i];
            if (l.finished) continue;
            if (!l.started) {
                if (Met(ld.startWhen, v.value)) {
                    l.started = true;
                    // The fade-in belongs to layers whose condition is met during play; Start does
                    // not apply it to layers that begin with the event.
                    if (ld.startWhen.fade > 0.f) {
                        l.fade = 0.f;
                        l.fadeInRate = 1.f / ld.startWhen.fade;
                    }
                    // The backend call waits until the gains have been computed below. The
                    // continue keeps the new layer's time at 0 for this step.
                    starting.push_back(i);
                }
                continue;
            }
            l.time += dt;
            // A running fade-out takes over from the fade-in, so the two never pull the level in
            // opposite directions.
            if (l.fadeInRate > 0.f && l.fadeRate <= 0.f) {
                l.fade = std::min(1.f, l.fade + l.fadeInRate * dt);
                if (l.fade >= 1.f) l.fadeInRate = 0.f;
            }
            // One-shot layers end by elapsed time against the sample's length, which also works
            // for a layer that got no channel.
            if (!ld.loop && l.time >= samples[v.event->layerSamples[i]].seconds) {
                StopLayer(l);
                continue;
            }
            // Once a stop fade has begun it runs to the end, even if the parameter falls back
            // below the threshold, and the layer stays finished until the next Start.
            if (l.fadeRate <= 0.f && Met(ld.stopWhen, v.value)) {
                if (ld.stopWhen.fade <= 0.f) {
                    StopLayer(l);
                    continue;
                }
                l.fadeRate = 1.f / ld.stopWhen.fade;
            } else if (l.fadeRate > 0.f) {
                // The fade continues from the level reached so far. A layer only at 0.4 when a 2 s
                // stop fade begins loses 0.5 per second and is gone after 0.8 s.
                l.fade -= l.fadeRate * dt;
                if (l.fade <= 0.f) {
                    StopLayer(l);
                    continue;
                }
            }
        }
        if (v.stopping) {
            // stopTotal stays unchanged, so stopLeft divided by it falls from 1 to 0: after 0.5 s
            // of a 2 s fade the factor is 0.75.
            v.stopLeft -= dt;
            if (v.stopLeft <= 0.f) {
                for (LayerVoice& l : v.layers) {
                    StopLayer(l);
                    // Waiting layers must be finished too, or the test below would keep the
                    // stopped voice playing.
                    l.finished = true;
                }
                v.stopping = false;
            }
        }
        v.playing = std::any_of(v.layers.begin(), v.layers.end(), [](const LayerVoice& l) { return !l.finished; });
        if (!v.playing) {
            if (!v.held) FreeVoice(IdOf(vi, v.generation));
            continue;
        }
        ComputeGains(v);
        if (!starting.empty()) {
            backend->Lock();
            for (size_t i : starting) {
                LayerVoice& l = v.layers[i];
                // As in Start, a layer that finds no free channel carries on unheard; it is not
                // given one later.
                if (freeChannels.empty()) continue;
                l.channel = freeChannels.back();
                freeChannels.pop_back();
                backend->Play(l.channel, samples[v.event->layerSamples[i]].backendId, def.layers[i].loop, l.output);
                l.pushed = static_cast<int>(std::lround(l.output * 1024.f));
            }
            backend->Unlock();
        }
        // Layers just started are skipped here, as their remembered volume already matches their
        // output.
        Push(v, false);
    }
}

// Copies everything, so the snapshot stays readable after the voice changes or is freed.
// Parameters and layers keep the event's authored order.
AudioVoiceState AudioCore::StateOf(std::uint32_t id, const Voice& v) const {
    AudioVoiceState s;
    s.id = id;
    s.event = v.event->def.path;
    s.bus = buses[static_cast<size_t>(v.event->busIndex)].path;
    s.playing = v.playing;
    s.stopping = v.stopping;
    s.position = v.position;
    const AudioEventDef& def = v.event->def;
    for (size_t p = 0; p < def.parameters.size(); ++p) s.parameters.push_back({def.parameters[p].name, v.value[p], v.target[p]});
    for (size_t i = 0; i < v.layers.size(); ++i) {
        const LayerVoice& l = v.layers[i];
        s.layers.push_back({.sample = def.layers[i].sample, .started = l.started, .finished = l.finished, .time = l.time,
                            .gain = l.gain, .output = l.output, .channel = l.channel});
    }
    return s;
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// AudioSystem

AudioSystem::AudioSystem(AudioSystemDef def) : core_(std::make_shared<AudioCore>()) {
    AudioCore& c = *core_;
    c.def = std::move(def);
    // The silent backend stands in when no device is wanted, so voices and gains run the same code
    // either way.
    c.backend = c.def.openDevice ? detail::OpenMixerBackend(c.def.channels, c.def.frequency, c.def.bufferFrames)
                                 : detail::MakeSilentBackend();
    // The root has to come first: AddBus uses index 0 as the parent of top-level buses.
    c.buses.push_back({.path = "Bus:/", .parent = -1});
    for (const std::string& b : c.def.buses) c.AddBus(NormalizeBusPath(b));
    // Filled from high to low because channels are taken from the back. With three channels the
    // list is 2, 1, 0, so channel 0 is used first.
    for (int ch = c.def.channels - 1; ch >= 0; --ch) c.freeChannels.push_back(ch);
}

AudioSystem::~AudioSystem() {
    AudioCore& c = *core_;
    // Teardown order matters: voices halt their channels before the samples are freed, and both
    // need the backend, which goes last.
    for (size_t i = 0; i < c.voices.size(); ++i) {
        if (c.voices[i].live) c.FreeVoice(AudioCore::IdOf(i, c.voices[i].generation));
    }
    for (auto& s : c.samples) {
        if (s.backendId >= 0) c.backend->FreeSample(s.backendId);
    }
    c.backend.reset();
}

bool AudioSystem::DeviceOpen() const { return core_->backend->IsOpen(); }

namespace {

// Configured directories replace the asset roots' own; they are not searched in addition.
std::vector<std::string> BankDirs(const AudioSystemDef& def) {
    return def.bankDirs.empty() ? AssetRoots::Under("audio/banks") : def.bankDirs;
}

std::vector<std::string> SampleDirs(const AudioSystemDef& def) {
    if (!def.sampleDirs.empty()) return def.sampleDirs;
    auto dirs = AssetRoots::Under("audio/samples");
    // The plain audio directories are listed after the samples directories.
    for (auto& d : AssetRoots::Under("audio")) dirs.push_back(d);
    return dirs;
}

}  // namespace

// A bank loads completely or leaves events, buses and sample references as they were. Checks come
// first, then samples with rollback, and registration only once nothing can fail any more. A bank
// that is already loaded returns true without reading its file.
bool AudioSystem::LoadBank(std::string_view name) {
    AudioCore& c = *core_;
    std::string bank(name);
    if (c.banks.contains(bank)) return true;
    auto fail = [&](const std::string& why) {
        Log::Error("Audio: sound bank '{0}' failed to load: {1}", bank, why);
        return false;
    };
    if (bank.empty()) return fail("no name");
    std::string why;
    if (!AssetRoots::IsContentPath(bank, &why)) return fail("the name " + why);
    std::string file = AssetRoots::ResolveIn(BankDirs(c.def), bank + ".bank.json");
    if (file.empty()) return fail("no file " + bank + ".bank.json");
    TextRead text = Files::ReadText(file);
    if (!text.text) return fail(file + ": " + text.error);
    SoundBankDef def;
    std::string error;
    if (!ParseSoundBank(*text.text, def, error)) return fail(file + ": " + error);
    def.name = bank;

    // The bank's own buses are not in the core yet, so they are added to this list to let its
    // events use them.
    std::vector<std::string> busPaths;
    for (const auto& b : c.buses) busPaths.push_back(b.path);
    busPaths.insert(busPaths.end(), def.buses.begin(), def.buses.end());
    for (const AudioEventDef& ev : def.events) {
        if (auto it = c.events.find(ev.path); it != c.events.end()) {
            return fail("event '" + ev.path + "' is already defined by bank '" + it->second->bank + "'");
        }
        if (std::find(busPaths.begin(), busPaths.end(), ev.bus) == busPaths.end()) {
            return fail("event '" + ev.path + "' plays through unknown bus '" + ev.bus + "'");
        }
    }

    // Samples are shared between banks; roll back the references taken if one is missing.
    std::vector<int> taken;
    // Gives back one reference for each layer handled so far. Samples that another bank uses keep
    // a positive count and stay loaded; those loaded only for this attempt are freed.
    auto rollback = [&] {
        for (int s : taken) {
            if (--c.samples[static_cast<size_t>(s)].refs == 0) {
                c.backend->FreeSample(c.samples[static_cast<size_t>(s)].backendId);
                c.samples[static_cast<size_t>(s)] = {};
            }
        }
    };
    std::vector<std::shared_ptr<AudioEventRt>> built;
    const std::vector<std::string> sampleDirs = SampleDirs(c.def);
    for (AudioEventDef& ev : def.events) {
        auto rt = std::make_shared<AudioEventRt>();
        for (const AudioLayerDef& layer : ev.layers) {
            std::string path = AssetRoots::ResolveIn(sampleDirs, layer.sample);
            if (!AssetRoots::IsContentPath(layer.sample, &why)) {
                rollback();
                return fail("event '" + ev.path + "': sample '" + layer.sample + "' " + why);
            }
            if (path.empty()) {
                rollback();
                return fail("event '" + ev.path + "': sample '" + layer.sample + "' not found");
            }
            int index = -1;
            // Sharing goes by resolved file path, so layers that reach the same file use one
            // loaded copy. Free slots are skipped by their zero count.
            for (size_t i = 0; i < c.samples.size(); ++i) {
                if (c.samples[i].refs > 0 && c.samples[i].path == path) index = static_cast<int>(i);
            }
            if (index < 0) {
                AudioCore::Sample s{.path = path};
                s.backendId = c.backend->LoadSample(path, s.seconds, error);
                if (s.backendId < 0) {
                    rollback();
                    return fail("event '" + ev.path + "': " + error);
                }
                // Events store sample indices, so the list is never compacted; emptied slots are
                // filled again instead.
                auto freeSlot = std::find_if(c.samples.begin(), c.samples.end(), [](const auto& x) { return x.refs == 0; });
                if (freeSlot == c.samples.end()) freeSlot = c.samples.insert(c.samples.end(), AudioCore::Sample{});
                *freeSlot = s;
                index = static_cast<int>(freeSlot - c.samples.begin());
            }
            // Counted once per layer, even when one event uses a sample twice, because unloading
            // subtracts once per layer as well.
            c.samples[static_cast<size_t>(index)].refs++;
            taken.push_back(index);
            rt->layerSamples.push_back(index);
            rt->length = std::max(rt->length, c.samples[static_cast<size_t>(index)].seconds);
        }
        rt->bank = bank;
        // The definition is moved only after its layers and path have been read for loading and
        // error messages.
        rt->def = std::move(ev);
        built.push_back(std::move(rt));
    }

    // Buses must exist before the lookup below turns each event's bus path into an index.
    for (const std::string& b : def.buses) c.AddBus(b);
    std::vector<std::string>& paths = c.banks[bank];
    for (auto& rt : built) {
        rt->busIndex = c.FindBus(rt->def.bus);
        paths.push_back(rt->def.path);
        c.events.emplace(rt->def.path, std::move(rt));
    }
    Log::Debug(Channel::Audio, "Audio: bank '{0}' loaded, {1} events", bank, paths.size());
    return true;
}

// Returns false for a bank that is not loaded. Its buses stay, because events and bus handles
// refer to buses by index.
bool AudioSystem::UnloadBank(std::string_view name) {
    AudioCore& c = *core_;
    auto bank = c.banks.find(name);
    if (bank == c.banks.end()) return false;
    for (const std::string& path : bank->second) {
        auto it = c.events.find(path);
        if (it == c.events.end()) continue;
        for (auto& v : c.voices) {
            // Voices are cut without a fade, since the samples they play are about to be freed.
            // Held voices stay in their slots with the old event, but Start then refuses them.
            if (v.live && v.event == it->second) c.Stop(v, false);
        }
        for (int s : it->second->layerSamples) {
            if (--c.samples[static_cast<size_t>(s)].refs == 0) {
                c.backend->FreeSample(c.samples[static_cast<size_t>(s)].backendId);
                c.samples[static_cast<size_t>(s)] = {};
            }
        }
        c.events.erase(it);
    }
    c.banks.erase(bank);
    return true;
}

bool AudioSystem::IsBankLoaded(std::string_view name) const { return core_->banks.contains(name); }

// LoadBank does all its work before it returns, so no load is ever pending between calls.
bool AudioSystem::AnyBankLoading() const { return false; }

AudioEventDescription AudioSystem::GetEvent(std::string_view path) const {
    auto it = core_->events.find(path);
    if (it == core_->events.end()) return {};
    return AudioEventDescription(core_, it->second);
}

// The voice has no handle, so it frees its own slot in Update once it ends; a looping event plays
// until something stops it. False means an unknown event or a full slot table, not a lack of mixer
// channels.
bool AudioSystem::PlayOneShot(std::string_view path, Vec3 position) {
    auto it = core_->events.find(path);
    if (it == core_->events.end()) return false;
    std::uint32_t id = core_->NewVoice(it->second, /*held=*/false);
    if (auto* v = core_->Find(id)) {
        v->position = position;
        core_->Start(*v);
    }
    return id != 0;
}

AudioBus AudioSystem::GetBus(std::string_view path) const {
    int index = path.starts_with("Bus:/") ? core_->FindBus(path) : -1;
    if (index < 0) return {};
    return AudioBus(core_, index);
}

void AudioSystem::Update(float dtUnscaled) { core_->Update(dtUnscaled); }

// Stops without a fade. Held voices remain and can be started again, the others are freed in the
// next Update.
void AudioSystem::StopAll() {
    for (auto& v : core_->voices) {
        if (v.live) core_->Stop(v, false);
    }
}

// Includes stopped voices that a handle still holds, so check the playing flag before counting
// sounds.
std::vector<AudioVoiceState> AudioSystem::Voices() const {
    std::vector<AudioVoiceState> out;
    for (size_t i = 0; i < core_->voices.size(); ++i) {
        const auto& v = core_->voices[i];
        if (v.live) out.push_back(core_->StateOf(AudioCore::IdOf(i, v.generation), v));
    }
    return out;
}

// Snapshots all live voices and then filters them, so its cost grows with the total and not with
// the matches.
std::vector<AudioVoiceState> AudioSystem::VoicesOf(std::string_view eventPath) const {
    std::vector<AudioVoiceState> out = Voices();
    std::erase_if(out, [&](const AudioVoiceState& s) { return s.event != eventPath; });
    return out;
}

// ---------------------------------------------------------------------------------------------
// AudioBus

bool AudioBus::IsValid() const {
    auto core = core_.lock();
    return core && index_ >= 0 && index_ < static_cast<int>(core->buses.size());
}

std::string AudioBus::Path() const { return IsValid() ? core_.lock()->buses[static_cast<size_t>(index_)].path : std::string(); }

bool AudioBus::SetVolume(float volume) {
    if (!IsValid()) return false;
    auto core = core_.lock();
    // NaN becomes 0 because clamp would let it through and it would spread into each gain below
    // this bus.
    core->buses[static_cast<size_t>(index_)].volume = std::clamp(std::isnan(volume) ? 0.f : volume, 0.f, 1.f);
    // The bus may be an ancestor of a voice's own bus, so all playing voices are recomputed. The
    // change is sent at once instead of waiting for Update.
    for (auto& v : core->voices) {
        if (v.live && v.playing) {
            core->ComputeGains(v);
            core->Push(v, false);
        }
    }
    return true;
}

float AudioBus::Volume() const { return IsValid() ? core_.lock()->buses[static_cast<size_t>(index_)].volume : 0.f; }

// ---------------------------------------------------------------------------------------------
// AudioEventDescription

bool AudioEventDescription::IsValid() const {
    auto core = core_.lock();
    auto ev = event_.lock();
    if (!core || !ev) return false;
    auto it = core->events.find(ev->def.path);
    // A voice can keep an event alive after its bank is unloaded, so a successful lock is not
    // enough. The pointer comparison also keeps an old description invalid after a reload creates
    // a new event under the same path.
    return it != core->events.end() && it->second == ev;
}

std::string AudioEventDescription::Path() const { return IsValid() ? event_.lock()->def.path : std::string(); }
std::string AudioEventDescription::Bus() const { return IsValid() ? event_.lock()->def.bus : std::string(); }
bool AudioEventDescription::IsLooping() const { return IsValid() && event_.lock()->def.loop; }
float AudioEventDescription::Length() const { return IsValid() ? event_.lock()->length : 0.f; }

int AudioEventDescription::ParameterCount() const {
    return IsValid() ? static_cast<int>(event_.lock()->def.parameters.size()) : 0;
}

AudioParameterDescription AudioEventDescription::GetParameter(std::string_view name) const {
    if (!IsValid()) return {};
    // An unknown name arrives as a negative index, which the overload answers with an invalid
    // description.
    return GetParameter(event_.lock()->def.ParameterIndex(name));
}

AudioParameterDescription AudioEventDescription::GetParameter(int index) const {
    if (!IsValid()) return {};
    auto ev = event_.lock();
    if (index < 0 || index >= static_cast<int>(ev->def.parameters.size())) return {};
    const AudioParameterDef& p = ev->def.parameters[static_cast<size_t>(index)];
    return {.name = p.name, .index = index, .minimum = p.minimum, .maximum = p.maximum, .defaultValue = p.defaultValue,
            .seekSpeed = p.seekSpeed};
}

AudioEventInstance AudioEventDescription::CreateInstance() const {
    if (!IsValid()) return {};
    auto core = core_.lock();
    // Held means that the voice lasts until the handle is destroyed or released. A full slot table
    // gives id 0 and so an invalid handle.
    std::uint32_t id = core->NewVoice(event_.lock(), /*held=*/true);
    return id ? AudioEventInstance(core, id) : AudioEventInstance();
}

// ---------------------------------------------------------------------------------------------
// AudioEventInstance

AudioEventInstance::~AudioEventInstance() {
    // Cuts the sound without a fade. A moved-from or released handle has id 0, which frees
    // nothing.
    if (auto core = core_.lock()) core->FreeVoice(id_);
}

AudioEventInstance::AudioEventInstance(AudioEventInstance&& other) noexcept
    : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}

AudioEventInstance& AudioEventInstance::operator=(AudioEventInstance&& other) noexcept {
    if (this != &other) {
        // The sound this handle owned before is cut first; the self-assignment test keeps a handle
        // from freeing its own voice.
        if (auto core = core_.lock()) core->FreeVoice(id_);
        core_ = std::move(other.core_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

bool AudioEventInstance::IsValid() const {
    auto core = core_.lock();
    return core && core->Find(id_);
}

void AudioEventInstance::Start() {
    if (auto core = core_.lock()) {
        if (auto* v = core->Find(id_)) core->Start(*v);
    }
}

void AudioEventInstance::Stop(bool allowFadeOut) {
    if (auto core = core_.lock()) {
        if (auto* v = core->Find(id_)) core->Stop(*v, allowFadeOut);
    }
}

bool AudioEventInstance::IsPlaying() const {
    auto core = core_.lock();
    const auto* v = core ? core->Find(id_) : nullptr;
    return v && v->playing;
}

bool AudioEventInstance::SetParameter(std::string_view name, float value, bool ignoreSeek) {
    auto core = core_.lock();
    auto* v = core ? core->Find(id_) : nullptr;
    return v && core->SetParameter(*v, v->event->def.ParameterIndex(name), value, ignoreSeek);
}

bool AudioEventInstance::SetParameter(const AudioParameterDescription& parameter, float value, bool ignoreSeek) {
    auto core = core_.lock();
    auto* v = core ? core->Find(id_) : nullptr;
    if (!v || !parameter.IsValid()) return false;
    // A description taken from another event must not address this one's parameters by index.
    int index = v->event->def.ParameterIndex(parameter.name);
    return core->SetParameter(*v, index, value, ignoreSeek);
}

float AudioEventInstance::GetParameter(std::string_view name) const {
    auto core = core_.lock();
    const auto* v = core ? core->Find(id_) : nullptr;
    if (!v) return 0.f;
    int index = v->event->def.ParameterIndex(name);
    return index >= 0 ? v->value[static_cast<size_t>(index)] : 0.f;
}

void AudioEventInstance::SetPosition(Vec3 position) {
    auto core = core_.lock();
    if (auto* v = core ? core->Find(id_) : nullptr) v->position = position;
}

void AudioEventInstance::AttachTo(AudioPositionSource source) {
    auto core = core_.lock();
    auto* v = core ? core->Find(id_) : nullptr;
    if (!v) return;
    if (source) {
        // Asking once now places the voice before the next Update. An empty answer leaves the
        // position alone, and an empty source detaches while keeping the last position.
        if (std::optional<Vec3> p = source()) v->position = *p;
    }
    v->follow = std::move(source);
}

void AudioEventInstance::AttachUntilGone(AudioPositionSource source) {
    // An empty source has no object to outlive, so this simply detaches.
    if (!source) return AttachTo(nullptr);
    // The core asks sources before it walks its voices, so stopping from inside one is safe.
    AttachTo([source = std::move(source), core = core_, id = id_]() -> std::optional<Vec3> {
        std::optional<Vec3> p = source();
        if (!p) {
            auto c = core.lock();
            // The voice is found by id, so this still works after the handle was moved or
            // released. The core is captured weakly because it owns the voice that stores this
            // function; a strong reference would keep the core alive through itself.
            if (auto* v = c ? c->Find(id) : nullptr) c->Stop(*v, /*allowFadeOut=*/true);
        }
        return p;
    });
}

void AudioEventInstance::Release() {
    auto core = core_.lock();
    if (auto* v = core ? core->Find(id_) : nullptr) {
        // From here on Update frees the voice when it ends. One that is not playing is freed right
        // away, as no handle is left to start it.
        v->held = false;
        if (!v->playing) core->FreeVoice(id_);
    }
    core_.reset();
    id_ = 0;
}

AudioEventDescription AudioEventInstance::Description() const {
    auto core = core_.lock();
    const auto* v = core ? core->Find(id_) : nullptr;
    if (!v) return {};
    // The voice may have outlived its bank, in which case the returned description reads invalid.
    return AudioEventDescription(core, v->event);
}

std::optional<AudioVoiceState> AudioEventInstance::State() const {
    auto core = core_.lock();
    const auto* v = core ? core->Find(id_) : nullptr;
    if (!v) return std::nullopt;
    return core->StateOf(id_, *v);
}

}  // namespace engine
