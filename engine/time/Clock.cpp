#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(float unscaledDt) {
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDt;
    unscaledTime_ += unscaledDt;
    deltaTime_ = unscaledDt * timeScale_;
    time_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
}

int Clock::TakeFixedSteps() {
    // A small epsilon keeps a 1/60 frame from missing its 1/60 step to rounding.
    int steps = 0;
    while (fixedAccumulator_ + 1e-6f >= fixedDeltaTime_ && steps < kMaxFixedSteps) {
        fixedAccumulator_ -= fixedDeltaTime_;
        fixedTime_ += fixedDeltaTime_;
        ++steps;
    }
    if (steps == kMaxFixedSteps) fixedAccumulator_ = std::min(fixedAccumulator_, fixedDeltaTime_);
    return steps;
}

}  // namespace engine
