/*
 * Raises the event channels: a raise first invokes its listener list and then logs the asset's
 * name, so whatever the listeners log comes before that line.
 */
#include "game/world/ZeriGameEvent.h"

#include "engine/log/Log.h"

namespace game {

void ZeriGameEvent::RaiseEvent() {
    gameEventHandler.Invoke();
    engine::Log::Info("-> Event {0} is triggered!", name());
}

void ZeriGameEvent::Reflect(engine::Reflector<ZeriGameEvent>& r) {
    r.Field("gameEventHandler", &ZeriGameEvent::gameEventHandler).Method("RaiseEvent", &ZeriGameEvent::RaiseEvent);
}

// The argument's type picks the list: RaiseEvent(1) reaches the integer listeners only,
// RaiseEvent(1.f) the float ones only.
void ZeriGenericGameEvent::RaiseEvent(int value) {
    IntegerGameEventHandler.Invoke(value);
    engine::Log::Info("-> Event {0} is triggered with parameter {1}.", name(), value);
}

void ZeriGenericGameEvent::RaiseEvent(float value) {
    FloatGameEventHandler.Invoke(value);
    engine::Log::Info("-> Event {0} is triggered with parameter {1}.", name(), value);
}

void ZeriGenericGameEvent::Reflect(engine::Reflector<ZeriGenericGameEvent>& r) {
    r.Field("IntegerGameEventHandler", &ZeriGenericGameEvent::IntegerGameEventHandler)
        .Field("FloatGameEventHandler", &ZeriGenericGameEvent::FloatGameEventHandler);
}

}  // namespace game
