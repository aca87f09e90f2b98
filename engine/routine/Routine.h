#pragma once
// Frame routines: C++20 coroutines that wait on the game clock. A routine is started on an
// owner (a component's id) through the RoutineScheduler and runs at once up to its first wait:
//   co_await NextFrame{};   co_await Seconds{1.5f};   co_await Until{pred};   co_await EndOfFrame{};
//   co_await OtherRoutine(...);   // nested: runs as part of this routine, stops with it
// Write routines as member functions or free functions taking their state by value, never as
// capturing lambdas: the lambda object dies before the coroutine frame does.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineTask;

/// Waits until the next frame's routine step.
struct NextFrame {};
/// Waits this many seconds of scaled game time; 0 resumes on the next frame, never at once.
struct Seconds {
    float seconds = 0;
};
/// Waits until the predicate holds; checked once per frame from the next frame on.
struct Until {
    std::function<bool()> predicate;
};
/// Waits until the end of the current frame (after tweens, late updates and drawing).
struct EndOfFrame {};

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        struct WaitAwaiter {
            promise_type* promise;
            int kind;
            float seconds;
            std::function<bool()> predicate;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h);
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(NextFrame) { return {this, 0, 0, {}}; }
        WaitAwaiter await_transform(Seconds s) { return {this, 1, s.seconds, {}}; }
        WaitAwaiter await_transform(Until u) { return {this, 2, 0, std::move(u.predicate)}; }
        WaitAwaiter await_transform(EndOfFrame) { return {this, 3, 0, {}}; }

        struct ChildAwaiter {
            std::coroutine_handle<promise_type> child;
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
                child.promise().task = parent.promise().task;
                child.promise().continuation = parent;
                return child;
            }
            void await_resume() {
                if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
            }
        };
        ChildAwaiter await_transform(Routine& r) { return {r.handle_}; }
        ChildAwaiter await_transform(Routine&& r) { return {r.handle_}; }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

/// Identifies one started routine; 0 is none.
using RoutineId = std::uint64_t;

}  // namespace engine
