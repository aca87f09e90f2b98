#pragma once
// The audio core's state behind every public handle: buses, loaded events, samples and
// voices (one per event instance). Internal to engine/audio; handles reach it through
// weak pointers so that they go inert when the system is destroyed.

#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioState.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/detail/AudioBackend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::detail {

struct AudioEventRt {
    AudioEventDef def;
    std::string bank;
    int busIndex = 0;
    std::vector<int> layerSamples;  ///< index into AudioCore::samples per layer
    float length = 0.f;
};

struct AudioCore {
    struct Sample {
        std::string path;
        int backendId = -1;
        float seconds = 0.f;
        int refs = 0;
    };
    struct Bus {
        std::string path;
        int parent = -1;
        float volume = 1.f;
    };
    struct LayerVoice {
        bool started = false;
        bool finished = false;
        float time = 0.f;
        float fade = 1.f;        ///< condition fade factor: rises after a fading start, falls after a stop
        float fadeRate = 0.f;    ///< per second; > 0 while fading out
        float fadeInRate = 0.f;  ///< per second; > 0 while fading in
        int channel = -1;
        float gain = 0.f;
        float output = 0.f;
        int pushed = -1;  ///< last volume sent, in 1/1024 steps, to skip unchanged pushes
    };
    struct Voice {
        std::uint16_t generation = 1;
        bool live = false;
        bool held = false;  ///< an AudioEventInstance owns it
        bool playing = false;
        bool stopping = false;
        float stopLeft = 0.f;
        float stopTotal = 0.f;
        std::shared_ptr<const AudioEventRt> event;
        std::vector<float> value;
        std::vector<float> target;
        std::vector<LayerVoice> layers;
        Vec3 position;
        AudioPositionSource follow;
    };

    AudioSystemDef def;
    std::unique_ptr<AudioBackend> backend;
    std::vector<Bus> buses;
    std::map<std::string, std::shared_ptr<AudioEventRt>, std::less<>> events;
    std::map<std::string, std::vector<std::string>, std::less<>> banks;  ///< bank -> event paths
    std::vector<Sample> samples;
    std::vector<Voice> voices;
    std::vector<int> freeChannels;

    int FindBus(std::string_view path) const;
    int AddBus(const std::string& path);
    float BusChain(int bus) const;

    Voice* Find(std::uint32_t id);
    const Voice* Find(std::uint32_t id) const;
    std::uint32_t NewVoice(std::shared_ptr<const AudioEventRt> ev, bool held);
    void FreeVoice(std::uint32_t id);

    void Start(Voice& v);
    void Stop(Voice& v, bool allowFadeOut);
    bool SetParameter(Voice& v, int index, float value, bool ignoreSeek);
    void Update(float dt);
    void StopLayer(LayerVoice& l);
    void ComputeGains(Voice& v);
    void Push(Voice& v, bool force);
    AudioVoiceState StateOf(std::uint32_t id, const Voice& v) const;

    static std::uint32_t IdOf(std::size_t index, std::uint16_t generation) {
        return static_cast<std::uint32_t>(generation) << 16 | static_cast<std::uint32_t>(index + 1);
    }
};

}  // namespace engine::detail
