/*
 * Turns the listed components into a queue of actions, which a routine then works off.
 */
#include "game/core/DelayedLoad.h"

#include "engine/reflect/Reflector.h"

namespace game {

void DelayedLoad::OnStarted() {
    for (const engine::Ref<engine::Component>& c : delayedObjects)
        delayQueue.push_back([c] {
            // A component destroyed before its turn is skipped, though its frame is still spent.
            if (auto* comp = c.Get()) comp->enabled(true);
        });
    StartRoutine(RunQueue());
}

engine::Routine DelayedLoad::RunQueue() {
    while (!delayQueue.empty()) {
        co_await engine::NextFrame{};
        // Taken off the queue before it runs, so an action may add others.
        std::function<void()> action = std::move(delayQueue.front());
        delayQueue.pop_front();
        action();
    }
}

void DelayedLoad::Reflect(engine::Reflector<DelayedLoad>& r) { r.Field("delayedObjects", &DelayedLoad::delayedObjects); }

}  // namespace game
