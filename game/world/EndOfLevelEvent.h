#pragma once
// The one channel that ends a level: run-time callbacks only, called in registration order,
// no log line. A callback registered with an owner is dropped once the owner is destroyed.

#include "engine/event/EventList.h"
#include "engine/object/DataAsset.h"

#include <functional>

namespace game {

class EndOfLevelEvent : public engine::DataAsset {
public:
    using LevelEndEventHandler = std::function<void()>;

    engine::ListenerId AddListener(LevelEndEventHandler handler, const engine::Object* owner = nullptr) {
        return onLevelEnd.AddListener(std::move(handler), owner);
    }
    template <class C>
    void AddListener(C* owner, void (C::*member)()) { onLevelEnd.AddListener(owner, member); }
    template <class C>
    void RemoveListener(C* owner, void (C::*member)()) { onLevelEnd.RemoveListener(owner, member); }
    void RemoveListener(engine::ListenerId id) { onLevelEnd.RemoveListener(id); }
    void RemoveAllListeners() { onLevelEnd.RemoveAllListeners(); }
    void RaiseEvent() {
        if (onLevelEnd.listenerCount() > 0) onLevelEnd.Invoke();
    }
    std::size_t listenerCount() const { return onLevelEnd.listenerCount(); }

    engine::EventList<> onLevelEnd;
};

}  // namespace game
