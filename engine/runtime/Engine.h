#pragma once
// The engine: owns the clock, the routines, the world of scene objects and the scene manager,
// and runs one frame in a fixed order:
//   1 clock          7 routines waiting on frames, seconds or predicates
//   2 Input          8 Tween, then Animation systems
//   3 fixed steps:   9 late frame (components)
//     components,   10 CameraRig system
//     then Physics  11 Render, then Audio systems
//   4 pending started steps   12 end-of-frame routine waits
//   5 (reserved)              13 scene loads and activation
//   6 per-frame (components)  14 objects destroyed this frame are freed
// Modules plug their per-frame work in with AddSystem; the game never sees this order.

#include "engine/content/SceneManager.h"
#include "engine/object/World.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Clock.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class Stage { Input, Physics, Tween, Animation, CameraRig, Render, Audio, Count };

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine. Asserts that one exists.
    static Engine& Get();
    static Engine* TryGet();

    Clock& clock() { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    World& world() { return world_; }
    SceneManager& scenes() { return scenes_; }

    /// Adds a system's work to a stage; systems of a stage run in the order they were added.
    void AddSystem(Stage stage, std::string name, std::function<void()> fn);
    /// Removes every system with this name.
    void RemoveSystem(const std::string& name);

    /// Runs one frame that lasted `dt` seconds of real time.
    void Step(float dt);
    /// True while a frame is running (for asserts).
    bool inFrame() const { return inFrame_; }

private:
    struct System {
        std::string name;
        std::function<void()> fn;
    };
    void RunStage(Stage s);

    Clock clock_;
    RoutineScheduler routines_{clock_};
    World world_{routines_};
    SceneManager scenes_{world_};
    std::vector<System> systems_[static_cast<int>(Stage::Count)];
    bool inFrame_ = false;
};

/// Short access to the running engine's clock, for game code.
struct Time {
    static float time() { return Engine::Get().clock().time(); }
    static float deltaTime() { return Engine::Get().clock().deltaTime(); }
    static float unscaledDeltaTime() { return Engine::Get().clock().unscaledDeltaTime(); }
    static float realtimeSinceStartup() { return Engine::Get().clock().realtimeSinceStartup(); }
    static float timeScale() { return Engine::Get().clock().timeScale(); }
    static void timeScale(float s) { Engine::Get().clock().timeScale(s); }
    static float fixedDeltaTime() { return Engine::Get().clock().fixedDeltaTime(); }
    static std::int64_t frameCount() { return Engine::Get().clock().frameCount(); }
};

}  // namespace engine
