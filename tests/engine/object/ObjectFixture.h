#pragma once
// A world with a clock and routines, stepped by hand in the engine's frame order.

#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

class ObjectFixture : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the world, which writes to it while tearing down
    Clock clock;
    RoutineScheduler routines{clock};
    World world{routines};

    void SetUp() override { Log::ClearRecord(); CurrentWorld() = &world; }
    void TearDown() override { CurrentWorld() = nullptr; }

    void StepFrames(int n = 1, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) {
            clock.BeginFrame(dt);
            for (int s = clock.TakeFixedSteps(); s > 0; --s) world.RunFixedStep();
            world.RunPendingStarts();
            world.RunFrame();
            routines.ResumeFrameWaits();
            world.RunLateFrame();
            routines.ResumeEndOfFrameWaits();
            world.CollectGarbage();
        }
    }
    void StepSeconds(float s) { StepFrames(static_cast<int>(s * 60.f + 0.5f)); }
};

/// Records every hook it hears into a shared journal as "name:hook".
struct Recorder : Component {
    std::vector<std::string>* journal = nullptr;
    std::string label;
    void Note(const char* h) { if (journal) journal->push_back(label + ":" + h); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

}  // namespace engine::test
