/*
 * Ties one AudioSystem to one engine and gives game code static access to it. Installing creates
 * the service, hands its ownership to the engine's Audio stage and leaves a plain pointer in
 * gService for lookups. The Audio functions go through System(), which yields null unless the
 * running engine is the one the service was installed on, and each of them handles that null.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioEmitter.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Engine.h"

#include <memory>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr const char* kSystemName = "audio";

/// Owned by the engine's Audio-stage entry, so it goes when the engine does (before the
/// world's objects: emitters destroyed at teardown then find no system and do nothing).
struct AudioService {
    Engine* engine = nullptr;
    std::unique_ptr<AudioSystem> system;
    ~AudioService();
};

AudioService* gService = nullptr;

AudioService::~AudioService() {
    // Clears the pointer only if it still refers to this service, so an older one destroyed late
    // can't hide its successor.
    if (gService == this) gService = nullptr;
}

}  // namespace

AudioSystem& InstallAudioSystem(Engine& engine, bool silent) {
    AudioSystemDef def;
    def.openDevice = !silent;
    return InstallAudioSystem(engine, std::move(def));
}

AudioSystem& InstallAudioSystem(Engine& engine, AudioSystemDef def) {
    // Installing again on the same engine returns the existing system and ignores def.
    if (gService && gService->engine == &engine) return *gService->system;
    // One system owns the device at a time: a service left by another engine goes first.
    if (gService) gService->engine->RemoveSystem(kSystemName);
    // The stage callback below captures this shared_ptr and so keeps the service alive after the
    // function returns; gService only observes it.
    auto service = std::make_shared<AudioService>();
    service->engine = &engine;
    service->system = std::make_unique<AudioSystem>(std::move(def));
    gService = service.get();
    engine.AddSystem(Stage::Audio, kSystemName,
                     [service, &engine] { service->system->Update(engine.clock().unscaledDeltaTime()); });
    return *service->system;
}

AudioSystem* Audio::System() {
    // Comparing engines first makes a service left on another engine read as none.
    return gService && Engine::TryGet() == gService->engine ? gService->system.get() : nullptr;
}

AudioBus Audio::GetBus(std::string_view path) {
    AudioSystem* s = System();
    return s ? s->GetBus(path) : AudioBus{};
}

bool Audio::LoadBank(std::string_view name) {
    AudioSystem* s = System();
    if (!s) {
        Log::Error("Audio: sound bank '{0}' failed to load: no audio system", name);
        return false;
    }
    return s->LoadBank(name);
}

bool Audio::AnyBankLoading() {
    AudioSystem* s = System();
    return s && s->AnyBankLoading();
}

AudioEventInstance Audio::CreateInstanceAttachedTo(std::string_view eventPath, GameObject& object) {
    AudioSystem* s = System();
    // A missing service gives an invalid description, so it takes the same warning path as an
    // unknown event.
    AudioEventDescription desc = s ? s->GetEvent(eventPath) : AudioEventDescription{};
    if (!desc.IsValid()) {
        Log::Warn("Audio: event '{0}' is not in any loaded bank", eventPath);
        return {};
    }
    AudioEventInstance inst = desc.CreateInstance();
    // The callback holds a handle, not the object itself, so it can be called after the object is
    // destroyed; an empty result then tells the instance that its object is gone. The instance is
    // returned without being started.
    inst.AttachUntilGone([ref = Ref<GameObject>(&object)]() -> std::optional<Vec3> {
        if (auto* go = ref.Get()) return go->transform().position();
        return std::nullopt;
    });
    return inst;
}

void RegisterAudioTypes() { TypeRegistry::Get().Component<AudioEmitter>("AudioEmitter"); }

}  // namespace engine
