/*
 * Plays samples through SDL_mixer, or only measures their length when no device can be had.
 * OpenMixerBackend claims the process-wide mixer, then opens it, and falls back to the silent
 * backend if either step fails, so the caller gets a backend both ways. LoadSample hands out an
 * integer id, which Play and FreeSample take back. The claim lasts until the SDL backend is
 * destroyed.
 */
#include "engine/audio/detail/AudioBackend.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace engine::detail {

namespace {

// SDL_mixer's device and channels are process-wide: a second system runs silent.
std::atomic<bool> gMixerOwned{false};

bool EndsWithWav(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    // The unsigned char parameter matters: tolower on a negative char is undefined, and paths may
    // hold non-ASCII bytes.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".wav";
}

class SilentBackend final : public AudioBackend {
public:
    bool IsOpen() const override { return false; }
    int LoadSample(const std::string& path, float& seconds, std::string& error) override {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (!rw) {
            error = "cannot open " + path;
            return -1;
        }
        // The file is opened before its extension is looked at, so a missing file of another
        // format still fails.
        if (!EndsWithWav(path)) {
            // Without a device nothing decodes other formats; only the length is lost.
            SDL_RWclose(rw);
            seconds = 1.f;
            return next_++;
        }
        SDL_AudioSpec format;
        Uint8* buf = nullptr;
        Uint32 len = 0;
        // The 1 makes SDL close rw itself, on failure too, so neither path below closes it.
        if (!SDL_LoadWAV_RW(rw, 1, &format, &buf, &len)) {
            error = std::string("cannot read ") + path + ": " + SDL_GetError();
            return -1;
        }
        // Bytes per frame: 16-bit stereo is 16 / 8 * 2 = 4, so 176400 bytes at 44100 Hz are 44100
        // frames, 1 second. A zero frame size or rate gives length 0 instead of a division by
        // zero.
        int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
        seconds = frameBytes > 0 && format.freq > 0 ? static_cast<float>(len / frameBytes) / format.freq : 0.f;
        SDL_FreeWAV(buf);
        return next_++;
    }
    void FreeSample(int) override {}
    void Play(int, int, bool, float) override {}
    void Halt(int) override {}
    void SetVolume(int, float) override {}

private:
    int next_ = 0;
};

// Maps 0..1 to SDL_mixer's 0..128, clamping first: 0.5 gives 64, 1.7 gives 128.
int ToMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

class SdlMixerBackend final : public AudioBackend {
public:
    ~SdlMixerBackend() override {
        if (!open_) return;
        // Channels stop before their chunks are freed, and chunks go before the device closes. The
        // claim is released last, so a new system can't open the mixer while this one is still
        // closing.
        Mix_HaltChannel(-1);
        for (Mix_Chunk* c : chunks_) {
            if (c) Mix_FreeChunk(c);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gMixerOwned = false;
    }

    bool Open(int channels, int frequency, int bufferFrames, std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        // Indexed by device id, slot 0 included, so that devices already in use elsewhere aren't
        // mistaken for the mixer's own below.
        std::vector<bool> busyBefore;
        for (SDL_AudioDeviceID id = 0; id < 32; ++id) busyBefore.push_back(SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED);
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudioDevice(frequency, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
            // The error is copied before the shutdown calls, which could overwrite SDL's error
            // text. open_ stays false, so the destructor won't undo these steps twice.
            error = Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(channels);
        Mix_Volume(-1, MIX_MAX_VOLUME);
        // SDL_mixer does not say which device it opened; the one that started playing is it.
        for (SDL_AudioDeviceID id = 1; id < 32; ++id) {
            if (!busyBefore[id] && SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) {
                device_ = id;
                break;
            }
        }
        open_ = true;
        return true;
    }

    // Constant because OpenMixerBackend returns this type only after Open succeeded.
    bool IsOpen() const override { return true; }

    int LoadSample(const std::string& path, float& seconds, std::string& error) override {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            error = std::string("cannot read ") + path + ": " + Mix_GetError();
            return -1;
        }
        int freq = 0, chans = 0;
        Uint16 fmt = 0;
        // Mix_LoadWAV converts to the mixer's output format, so the length is computed from that
        // format, not from the file's.
        Mix_QuerySpec(&freq, &fmt, &chans);
        int frameBytes = SDL_AUDIO_BITSIZE(fmt) / 8 * chans;
        seconds = frameBytes > 0 && freq > 0 ? static_cast<float>(chunk->alen / frameBytes) / freq : 0.f;
        chunks_.push_back(chunk);
        return static_cast<int>(chunks_.size()) - 1;
    }

    void FreeSample(int id) override {
        if (id < 0 || id >= static_cast<int>(chunks_.size()) || !chunks_[id]) return;
        // A channel still reading the chunk would read freed memory.
        for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) {
            if (Mix_GetChunk(ch) == chunks_[id]) Mix_HaltChannel(ch);
        }
        Mix_FreeChunk(chunks_[id]);
        // The slot is emptied, not erased: ids are indexes into chunks_, and erasing would shift
        // every later one. It also makes a second free of the same id do nothing.
        chunks_[id] = nullptr;
    }

    void Play(int channel, int sample, bool loop, float volume) override {
        if (sample < 0 || sample >= static_cast<int>(chunks_.size()) || !chunks_[sample]) return;
        // The volume is set before playback starts, since the channel still has the one from its
        // last sound.
        Mix_Volume(channel, ToMixVolume(volume));
        if (Mix_PlayChannel(channel, chunks_[sample], loop ? -1 : 0) < 0) {
            Log::Debug(Channel::Audio, "Audio: channel {0} did not start: {1}", channel, Mix_GetError());
        }
    }
    void Halt(int channel) override { Mix_HaltChannel(channel); }
    void SetVolume(int channel, float volume) override { Mix_Volume(channel, ToMixVolume(volume)); }
    void Lock() override {
        // Does nothing while device_ is 0, which is the case when Open found no newly started
        // device.
        if (device_) SDL_LockAudioDevice(device_);
    }
    void Unlock() override {
        if (device_) SDL_UnlockAudioDevice(device_);
    }

private:
    std::vector<Mix_Chunk*> chunks_;
    SDL_AudioDeviceID device_ = 0;
    bool open_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentBackend() { return std::make_unique<SilentBackend>(); }

std::unique_ptr<AudioBackend> OpenMixerBackend(int channels, int frequency, int bufferFrames) {
    // exchange claims and tests in one step, so two threads can't both see the mixer as free.
    if (gMixerOwned.exchange(true)) {
        Log::Warn("Audio: the sound device is in use by another audio system; running silent");
        return MakeSilentBackend();
    }
    auto backend = std::make_unique<SdlMixerBackend>();
    std::string error;
    if (!backend->Open(channels, frequency, bufferFrames, error)) {
        // The failed backend is destroyed before the claim is given back; its destructor returns
        // early because open_ is false.
        backend.reset();
        gMixerOwned = false;
        Log::Warn("Audio: no sound device ({0}); running silent", error);
        return MakeSilentBackend();
    }
    return backend;
}

}  // namespace engine::detail
