/*
 * Ties one Engine object to the global pointers through which it is reached, and drives each frame
 * through clock, world, routines and named system callbacks. The constructor publishes the
 * pointers; the destructor stops the routines, then withdraws the engine and world pointers.
 * Inside Step, RunStage places the systems' work between the world's own steps.
 */
#include "engine/runtime/Engine.h"

#include "engine/log/Log.h"

#include <cassert>
#include <exception>

namespace engine {
namespace {
Engine* gEngine = nullptr;
}

Engine::Engine() {
    assert(!gEngine && "one engine at a time");
    gEngine = this;
    CurrentWorld() = &world_;
    CurrentRoutineScheduler() = &routines_;
    routines_.describeOwner = [](std::uint64_t owner) {
        if (auto* c = dynamic_cast<Component*>(ObjectTable::Find(owner))) return c->DebugPath();
        return std::string("routine");
    };
}

Engine::~Engine() {
    // Routines first: their frames may hold handles into the world.
    routines_.StopEverything();
    if (gEngine == this) gEngine = nullptr;
    if (CurrentWorld() == &world_) CurrentWorld() = nullptr;
}

Engine& Engine::Get() {
    assert(gEngine && "no engine is running");
    return *gEngine;
}

Engine* Engine::TryGet() { return gEngine; }

void Engine::AddSystem(Stage stage, std::string name, std::function<void()> fn) {
    systems_[static_cast<int>(stage)].push_back({std::move(name), std::move(fn)});
}

void Engine::RemoveSystem(const std::string& name) {
    for (auto& list : systems_) std::erase_if(list, [&](const System& s) { return s.name == name; });
}

void Engine::RunStage(Stage s) {
    auto& list = systems_[static_cast<int>(s)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Caught per system, so one that throws is logged by name and the systems after it still
        // run.
        try {
            list[i].fn();
        } catch (const std::exception& e) {
            Log::Error("{0}: {1}", list[i].name, e.what());
        }
    }
}

void Engine::Step(float dt) {
    inFrame_ = true;
    clock_.BeginFrame(dt);
    RunStage(Stage::Input);
    // A frame may hold no fixed step or several; with 2 the order is components, Physics,
    // components, Physics, all before the per-frame work.
    for (int n = clock_.TakeFixedSteps(); n > 0; --n) {
        world_.RunFixedStep();
        RunStage(Stage::Physics);
    }
    world_.RunPendingStarts();
    world_.RunFrame();
    routines_.ResumeFrameWaits();
    RunStage(Stage::Tween);
    RunStage(Stage::Animation);
    world_.RunLateFrame();
    RunStage(Stage::CameraRig);
    RunStage(Stage::Render);
    RunStage(Stage::Audio);
    routines_.ResumeEndOfFrameWaits();
    scenes_.Update();
    world_.CollectGarbage();
    inFrame_ = false;
}

}  // namespace engine
