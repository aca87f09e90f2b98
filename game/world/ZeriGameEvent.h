#pragma once
// A value-less game-event channel (a data asset shared by every scene that refers to it).
// Authored connections (gameEventHandler in content) run first, then run-time listeners.
// Listeners bound to an owner are dropped once the owner is destroyed.

#include "engine/event/EventList.h"
#include "engine/object/DataAsset.h"

#include <functional>

namespace game {

class ZeriGameEvent : public engine::DataAsset {
public:
    template <class C>
    void AddListener(C* owner, void (C::*member)()) { gameEventHandler.AddListener(owner, member); }
    template <class C>
    void RemoveListener(C* owner, void (C::*member)()) { gameEventHandler.RemoveListener(owner, member); }
    /// A listener for as long as `owner` lives (null: until removed by id).
    engine::ListenerId AddListener(std::function<void()> action, const engine::Object* owner = nullptr) {
        return gameEventHandler.AddListener(std::move(action), owner);
    }
    void RemoveListener(engine::ListenerId id) { gameEventHandler.RemoveListener(id); }
    /// Removes the run-time listeners; authored connections stay.
    void RemoveAllListeners() { gameEventHandler.RemoveAllListeners(); }
    /// Calls every listener, then logs "-> Event <name> is triggered!".
    void RaiseEvent();

    engine::EventList<> gameEventHandler;

    static void Reflect(engine::Reflector<ZeriGameEvent>& r);
};

/// A channel carrying an int or a float.
class ZeriGenericGameEvent : public engine::DataAsset {
public:
    ZeriGenericGameEvent() = default;
    ZeriGenericGameEvent(engine::EventList<int> ints, engine::EventList<float> floats)
        : IntegerGameEventHandler(std::move(ints)), FloatGameEventHandler(std::move(floats)) {}

    engine::ListenerId AddListener(std::function<void(int)> action, const engine::Object* owner = nullptr) {
        return IntegerGameEventHandler.AddListener(std::move(action), owner);
    }
    engine::ListenerId AddListener(std::function<void(float)> action, const engine::Object* owner = nullptr) {
        return FloatGameEventHandler.AddListener(std::move(action), owner);
    }
    void RemoveIntListener(engine::ListenerId id) { IntegerGameEventHandler.RemoveListener(id); }
    void RemoveFloatListener(engine::ListenerId id) { FloatGameEventHandler.RemoveListener(id); }
    /// Removes the integer list's run-time listeners (the float list keeps its listeners).
    void RemoveAllListeners() { IntegerGameEventHandler.RemoveAllListeners(); }
    void RaiseEvent(int value);
    void RaiseEvent(float value);

    engine::EventList<int> IntegerGameEventHandler;
    engine::EventList<float> FloatGameEventHandler;

    static void Reflect(engine::Reflector<ZeriGenericGameEvent>& r);
};

}  // namespace game
