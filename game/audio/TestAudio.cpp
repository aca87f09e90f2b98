/*
 * Plays sounds on a development key: starting creates one attached event instance, and a key press
 * starts that same instance and plays two emitters.
 */
#include "game/audio/TestAudio.h"

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "game/world/DevelopmentKeys.h"

namespace game {

void TestAudio::OnStarted() {
    // The instance follows the object's transform, which its rigid body (if any) moves.
    instance_ = engine::Audio::CreateInstanceAttachedTo(audioStateEventField, gameObject());
}

void TestAudio::OnFrame() {
    if (!DevelopmentKeys::GetKeyDown(engine::Key::A)) return;
    engine::Log::Info("play audio!");
    instance_.Start();
    // Each emitter is checked separately, so one left unset does not silence the other.
    if (auto* e = eventEmitter.Get()) e->Play();
    if (auto* e = eventEmitter2.Get()) e->Play();
}

void TestAudio::Reflect(engine::Reflector<TestAudio>& r) {
    r.Field("audioStateEventField", &TestAudio::audioStateEventField)
        .Field("eventEmitter", &TestAudio::eventEmitter)
        .Field("eventEmitter2", &TestAudio::eventEmitter2);
}

}  // namespace game
