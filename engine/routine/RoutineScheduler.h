#pragma once
// Runs frame routines. Each routine belongs to an owner key (a component's object id); the
// object model stops all of an owner's routines when its object is deactivated or destroyed.
// A routine that is stopped while it is running stops at its next wait.

#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Clock;

struct RoutineTask {
    RoutineId id = 0;
    std::uint64_t owner = 0;
    Routine root;
    std::coroutine_handle<Routine::promise_type> leaf;
    int waitKind = -1;  // 0 next frame, 1 seconds, 2 until, 3 end of frame
    float resumeAt = 0;
    std::function<bool()> predicate;
    std::int64_t parkedFrame = 0;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();

    /// Starts `routine` for `owner` and runs it up to its first wait. Returns 0 if it ended there.
    RoutineId Start(std::uint64_t owner, Routine routine);
    /// Stops one routine; stopping a finished or unknown id does nothing.
    void Stop(RoutineId id);
    void StopAll(std::uint64_t owner);
    void StopEverything();
    bool IsRunning(RoutineId id) const;
    std::size_t CountFor(std::uint64_t owner) const;
    std::size_t Count() const;

    /// Resumes routines waiting on a frame, seconds or a predicate (the frame's routine step).
    void ResumeFrameWaits();
    /// Resumes routines waiting for the end of this frame.
    void ResumeEndOfFrameWaits();

    /// Describes an owner for error lines ("Scene/Object:Component"); set by the object model.
    std::function<std::string(std::uint64_t)> describeOwner;

    // Called by the awaiters.
    void Park(RoutineTask& task, std::coroutine_handle<Routine::promise_type> h, int kind, float seconds,
              std::function<bool()> pred);

private:
    void Run(RoutineTask& task);
    void Finish(RoutineTask& task);
    void Compact();

    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::unordered_map<std::uint64_t, int> countByOwner_;
    RoutineId nextId_ = 1;
    int depth_ = 0;
    bool needsCompact_ = false;
};

/// The scheduler that routine awaiters report to (the engine's).
RoutineScheduler*& CurrentRoutineScheduler();

}  // namespace engine
