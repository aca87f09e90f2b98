#pragma once
// The game clock: scaled and unscaled time, time scale, frame count and the fixed step.
// The engine advances it once per frame with the frame's real (or, headless, fixed) length;
// everything timed in the game reads the scaled values.

#include <cstdint>

namespace engine {

class Clock {
public:
    /// Starts a new frame that lasted `unscaledDt` seconds.
    void BeginFrame(float unscaledDt);
    /// Number of fixed steps due this frame (scaled time; at most kMaxFixedSteps).
    int TakeFixedSteps();

    float time() const { return time_; }                      ///< scaled seconds since start
    float deltaTime() const { return deltaTime_; }            ///< scaled length of this frame
    float unscaledTime() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float realtimeSinceStartup() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    /// 0 holds every scaled wait and tween; 1 is normal speed.
    void timeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }  ///< default 1/60 s
    void fixedDeltaTime(float s) { fixedDeltaTime_ = s; }
    float fixedTime() const { return fixedTime_; }
    std::int64_t frameCount() const { return frameCount_; }   ///< 1 during the first frame

    static constexpr int kMaxFixedSteps = 8;

private:
    float time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0;
    float timeScale_ = 1, fixedDeltaTime_ = 1.f / 60.f, fixedTime_ = 0, fixedAccumulator_ = 0;
    std::int64_t frameCount_ = 0;
};

}  // namespace engine
