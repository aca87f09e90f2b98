/*
 * Toggles the television picture and keeps its noise in step with the current world. Clicks act on
 * the tvOn object and the emitter, while the two game events, subscribed at start, set the
 * WorldSwitch parameter on that same emitter. LogicCrow raises the crow event on every visit but
 * the first.
 */
#include "game/levels/level1/LogicTv.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/kit/Staging.h"
#include "game/world/EventEmitterParameterTrigger.h"

namespace game {

void LogicTv::OnStarted() {
    mainCamera_ = engine::Camera::main();
    TVCollider = GetComponent<engine::PolygonCollider2D>();
    // The listeners capture a checked reference, so an event raised after the television is gone
    // does nothing.
    engine::Ref<LogicTv> self(this);
    if (auto* cat = tvCatSoundEvent.Get())
        cat->AddListener([self] { if (auto* s = self.Get()) s->WorldSwitch(1); }, this);
    if (auto* crow = tvCrowSoundEvent.Get())
        crow->AddListener([self] { if (auto* s = self.Get()) s->WorldSwitch(0); }, this);
}

void LogicTv::WorldSwitch(float value) { EventEmitterParameterTrigger::TriggerParameter(eventEmitter.Get(), "WorldSwitch", value); }

void LogicTv::OnMouseClickObject(engine::RaycastHit2D) {
    auto* picture = tvOn.Get();
    if (!picture) return;
    picture->SetActive(!picture->activeSelf());
    // Read again after the toggle, so this is the new state: a picture that was off is now on and
    // the noise starts.
    if (picture->activeSelf()) {
        PlayTVStaticNoiseAudio();
        return;
    }
    // The event fades the noise out by itself once "ToOff" is up; stopping the emitter would cut it.
    EventEmitterParameterTrigger::TriggerParameter(eventEmitter.Get(), "ToOff", 1);
    // ToOff is a pulse, 1 for 0.1 s and then 0 again, so it does not stay raised for the next time
    // the noise is played.
    WaitAndThenDo(0.1f, [this] { EventEmitterParameterTrigger::TriggerParameter(eventEmitter.Get(), "ToOff", 0); });
}

void LogicTv::PlayTVStaticNoiseAudio() { Staging::Play(eventEmitter); }

void LogicTv::Reflect(engine::Reflector<LogicTv>& r) {
    r.Field("tvOn", &LogicTv::tvOn)
        .Field("TVCollider", &LogicTv::TVCollider)
        .Field("tvCatSoundEvent", &LogicTv::tvCatSoundEvent)
        .Field("tvCrowSoundEvent", &LogicTv::tvCrowSoundEvent)
        .Field("eventEmitter", &LogicTv::eventEmitter)
        .Method("PlayTVStaticNoiseAudio", &LogicTv::PlayTVStaticNoiseAudio);
}

}  // namespace game
