#pragma once
// Game code's view of the running engine's sound: the one AudioSystem service, its banks,
// buses and events attached to scene objects. Install the service (InstallAudioSystem) before
// the first scene with emitters; it is updated once per frame, after drawing, with unscaled
// time, and dies with its engine. Without a service everything reads as absent and does nothing.

#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioSystem.h"

#include <string_view>

namespace engine {

class Engine;
class GameObject;

/// Makes the engine's audio service (or returns the one it has). `silent` runs without a sound
/// device (headless runs and tests) with the same bookkeeping.
AudioSystem& InstallAudioSystem(Engine& engine, bool silent = false);
/// The same with explicit settings (bank and sample folders, channels); ignored when installed.
AudioSystem& InstallAudioSystem(Engine& engine, AudioSystemDef def);

struct Audio {
    /// The running engine's audio service, null when none is installed.
    static AudioSystem* System();
    /// A bus by full path ("Bus:/Music"); invalid for an unknown path or without a service.
    static AudioBus GetBus(std::string_view path);
    /// Loads a bank with its sample data; false (and one logged error) when it fails.
    [[nodiscard]] static bool LoadBank(std::string_view name);
    static bool AnyBankLoading();
    /// A stopped instance of the event that follows the object's position and stops once the
    /// object is destroyed; invalid (logged) for an unknown event or without a service.
    static AudioEventInstance CreateInstanceAttachedTo(std::string_view eventPath, GameObject& object);
};

/// Registers the audio component types with the TypeRegistry (call at start-up).
void RegisterAudioTypes();

}  // namespace engine
