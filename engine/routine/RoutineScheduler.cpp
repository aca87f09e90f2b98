/*
 * Drives coroutines as tasks, each resumed at its innermost suspended frame. Start runs a routine
 * at once; when it waits, the awaiter finds the scheduler through CurrentRoutineScheduler and Park
 * records the condition. The two resume passes call Run again once a wait is due. Finished tasks
 * are only flagged, and Compact removes them when no routine is on the stack, because outer loops
 * and calls still refer to them.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/log/Log.h"
#include "engine/time/Activity.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <exception>

namespace engine {

RoutineScheduler*& CurrentRoutineScheduler() {
    static RoutineScheduler* current = nullptr;
    return current;
}

void Routine::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<promise_type> h) {
    RoutineTask* task = promise->task;
    if (auto* s = CurrentRoutineScheduler(); s && task) s->Park(*task, h, kind, seconds, std::move(predicate));
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); tasks_.clear(); }

// The task is listed and linked to its promise before Run, so the first wait can park it and the
// routine can already be stopped from inside. Returns 0 if it ends before its first wait.
RoutineId RoutineScheduler::Start(std::uint64_t owner, Routine routine) {
    if (!routine.Valid() || routine.Done()) return 0;
    Activity::Note();
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = owner;
    task->root = std::move(routine);
    task->leaf = task->root.handle_;
    task->root.handle_.promise().task = task.get();
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    ++countByOwner_[owner];
    Run(ref);
    return ref.finished ? 0 : ref.id;
}

void RoutineScheduler::Park(RoutineTask& task, std::coroutine_handle<Routine::promise_type> h, int kind,
                            float seconds, std::function<bool()> pred) {
    // `h` may be a nested routine, so the next resume enters it directly; when it ends, its final
    // awaiter continues the parent.
    task.leaf = h;
    task.waitKind = kind;
    task.resumeAt = clock_.time() + seconds;
    task.predicate = std::move(pred);
    task.parkedFrame = clock_.frameCount();
}

void RoutineScheduler::Run(RoutineTask& task) {
    // Saved because a routine may start another, which runs inside this call; the outer one must
    // find its own scheduler again afterwards.
    RoutineScheduler* previous = CurrentRoutineScheduler();
    CurrentRoutineScheduler() = this;
    task.running = true;
    // Matches no wait kind, so no pass picks the task up until Park sets a new one.
    task.waitKind = -1;
    ++depth_;
    task.leaf.resume();
    --depth_;
    task.running = false;
    CurrentRoutineScheduler() = previous;

    auto& promise = task.root.handle_.promise();
    if (task.root.handle_.done()) {
        // An exception uncaught in a nested routine is rethrown in its parent, so it ends up here
        // in the root's promise.
        if (promise.exception) {
            try {
                std::rethrow_exception(promise.exception);
            } catch (const std::exception& e) {
                Log::Error("{0}: {1}", describeOwner ? describeOwner(task.owner) : std::string("routine"), e.what());
            } catch (...) {
                Log::Error("{0}: unknown error in a routine", describeOwner ? describeOwner(task.owner) : std::string("routine"));
            }
        }
        Finish(task);
    } else if (task.stopRequested) {
        Finish(task);
    }
}

void RoutineScheduler::Finish(RoutineTask& task) {
    if (task.finished) return;
    // Set before the frame is destroyed: destructors in it may call back into the scheduler, and a
    // second Finish then returns at once.
    task.finished = true;
    if (auto it = countByOwner_.find(task.owner); it != countByOwner_.end() && --it->second <= 0)
        countByOwner_.erase(it);
    // Destroying the root frame destroys nested routines held in it.
    task.root = Routine();
    task.predicate = nullptr;
    needsCompact_ = true;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& t : tasks_)
        if (t->id == id && !t->finished) {
            // A coroutine must not be destroyed while it executes, so Run finishes it once it next
            // suspends.
            if (t->running) t->stopRequested = true;
            else Finish(*t);
            return;
        }
}

void RoutineScheduler::StopAll(std::uint64_t owner) {
    auto it = countByOwner_.find(owner);
    if (it == countByOwner_.end()) return;
    // Indexed, since destructors run by Finish may start routines and grow tasks_, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        auto& t = *tasks_[i];
        if (t.owner != owner || t.finished) continue;
        if (t.running) t.stopRequested = true;
        else Finish(t);
    }
}

void RoutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        auto& t = *tasks_[i];
        if (t.finished) continue;
        if (t.running) t.stopRequested = true;
        else Finish(t);
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (auto& t : tasks_)
        if (t->id == id) return !t->finished;
    return false;
}

std::size_t RoutineScheduler::CountFor(std::uint64_t owner) const {
    auto it = countByOwner_.find(owner);
    return it == countByOwner_.end() ? 0 : static_cast<std::size_t>(it->second);
}

std::size_t RoutineScheduler::Count() const {
    std::size_t n = 0;
    for (auto& t : tasks_) n += !t->finished;
    return n;
}

void RoutineScheduler::ResumeFrameWaits() {
    const auto frame = clock_.frameCount();
    // Routines started during this pass run up to their first wait in Start and are not resumed again here.
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask& t = *tasks_[i];
        // A wait parked in this frame is left for a later one: Seconds{0} parked in frame 10
        // resumes in frame 11 at the earliest.
        if (t.finished || t.running || t.parkedFrame >= frame) continue;
        bool due = false;
        switch (t.waitKind) {
            case 0: due = true; break;
            // The small slack lets a wait due at 2.0 resume when rounding leaves the clock a hair
            // below it.
            case 1: due = clock_.time() + 1e-6f >= t.resumeAt; break;
            case 2: due = !t.predicate || t.predicate(); break;
            default: break;
        }
        if (due && !t.finished) Run(t);
    }
    // A pass called from inside a routine must not erase tasks, as that would shift the list under
    // the outer loop.
    if (depth_ == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask& t = *tasks_[i];
        // No frame check here: a wait parked earlier in this frame is due now. A routine that
        // waits for the end of frame again during the pass has had its turn and resumes in the
        // next pass.
        if (!t.finished && !t.running && t.waitKind == 3) Run(t);
    }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) { return t->finished; });
}

}  // namespace engine
