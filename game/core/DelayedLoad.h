#pragma once
// Spreads the start-up cost of heavy components over several frames: when it starts, it enables
// the listed components one a frame, in list order, from the frame after its start (normally
// they are disabled in the scene). Authored: delayedObjects (components, "Path:Type" references).

#include "engine/object/Component.h"

#include <deque>
#include <functional>
#include <vector>

namespace game {

class DelayedLoad : public engine::Component {
public:
    void OnStarted() override;

    std::vector<engine::Ref<engine::Component>> delayedObjects;
    /// Actions still to run, one a frame, first in first out.
    std::deque<std::function<void()>> delayQueue;

    static void Reflect(engine::Reflector<DelayedLoad>& r);

private:
    engine::Routine RunQueue();
};

}  // namespace game
