#pragma once
// The audio core: loads sound banks by name (every sample read at once), plays their events
// on SDL_mixer (one mixer channel per sounding layer) and keeps the state of every voice.
// Update(dtUnscaled) each frame glides parameters and pushes channel volumes; audio ignores
// the game's time scale. Without a sound device it runs silent with the same bookkeeping.
// One system owns the device at a time; call everything from the main thread.

#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioState.h"
#include "engine/math/Vec.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioSystemDef {
    /// Folders searched, in order, for "<name>.bank.json"; empty: "audio/banks" of every asset root.
    std::vector<std::string> bankDirs;
    /// Folders searched, in order, for a layer's sample; the first holding the file wins, so
    /// a hand-made file in assets/audio/samples replaces the generated one of the same name.
    /// Empty: "audio/samples" of every asset root, then "audio" of every root (generated sound).
    std::vector<std::string> sampleDirs;
    /// Buses that exist before any bank is loaded (the master "Bus:/" always does).
    std::vector<std::string> buses = {"Bus:/Music", "Bus:/SFX"};
    int channels = 64;  ///< mixer channels; layers beyond them are tracked but silent
    int frequency = 44100;
    int bufferFrames = 1024;
    bool openDevice = true;  ///< false: run silent on purpose (bookkeeping only)
};

class AudioSystem {
public:
    explicit AudioSystem(AudioSystemDef def = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// True when sound reaches a device (SDL's dummy and disk drivers count).
    bool DeviceOpen() const;

    /// Loads the bank with its sample data. Loading is synchronous, so once this returns no
    /// bank is loading. On failure nothing of the bank is kept, an error naming the bank is
    /// logged, and false is returned. Loading a loaded bank again does nothing and succeeds.
    [[nodiscard]] bool LoadBank(std::string_view name);
    /// Stops the bank's playing events and forgets them. False if it was not loaded.
    bool UnloadBank(std::string_view name);
    bool IsBankLoaded(std::string_view name) const;
    /// Whether any bank is still loading (always false: loads complete inside LoadBank).
    bool AnyBankLoading() const;

    /// An invalid description when no loaded bank defines the event.
    AudioEventDescription GetEvent(std::string_view path) const;
    /// Fire and forget at a position; false when the event is unknown.
    bool PlayOneShot(std::string_view path, Vec3 position = {});
    /// An invalid bus when no bus has that path ("Bus:/Music", "Bus:/" for the master).
    AudioBus GetBus(std::string_view path) const;

    /// Advances glides, latched conditions, fades and sample clocks by unscaled seconds.
    void Update(float dtUnscaled);
    /// Stops every voice at once, released ones included.
    void StopAll();

    /// Every live voice (playing, or created and not yet started), in id order.
    std::vector<AudioVoiceState> Voices() const;
    /// Live voices of one event.
    std::vector<AudioVoiceState> VoicesOf(std::string_view eventPath) const;

private:
    friend class SoundEmitter;
    std::shared_ptr<detail::AudioCore> core_;
};

}  // namespace engine
