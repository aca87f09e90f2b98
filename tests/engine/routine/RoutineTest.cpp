/*
 * Exercises coroutine routines owned by a component: when they start, how their waits follow
 * frames and the scaled clock, and what ends them. Each test starts a Runner routine and steps the
 * fixture's world frame by frame. The routine reports back through the runner's log or an int that
 * the test owns. Timings rest on 60 frames per second, so half a second is 30 frames.
 */
#include "tests/engine/object/ObjectFixture.h"

namespace engine::test {
namespace {

struct Runner : Component {
    std::vector<std::string> log;
    Routine Waits() {
        log.push_back("begin");
        co_await NextFrame{};
        log.push_back("frame");
        co_await Seconds{0.5f};
        log.push_back("half");
        // Inner runs to its own first wait within this resume, so "half" and "inner" are logged in
        // one frame. When it ends, this routine goes on in that same frame.
        co_await Inner();
        log.push_back("after-inner");
    }
    Routine Inner() {
        log.push_back("inner");
        co_await NextFrame{};
        log.push_back("inner-done");
    }
    Routine ZeroWait(int* count) {
        co_await Seconds{0};
        ++*count;
    }
    // Has no end of its own and writes through the caller's pointer, so it must be stopped before
    // that int goes out of scope.
    Routine Forever(int* ticks) {
        for (;;) {
            co_await NextFrame{};
            ++*ticks;
        }
    }
    // Waits a frame first, so the exception is raised while frames are stepped and not inside
    // StartRoutine.
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("bad authoring");
    }
};

class RoutineTest : public ObjectFixture {
protected:
    Runner* MakeRunner() { return world.CreateObject("R")->AddComponent<Runner>(); }
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenFollowsTheClock) {
    auto* r = MakeRunner();
    r->StartRoutine(r->Waits());
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"}));
    StepFrames(1);
    EXPECT_EQ(r->log.back(), "frame");
    StepFrames(29);  // 29/60 s < 0.5 s
    EXPECT_EQ(r->log.back(), "frame");
    StepFrames(1);
    EXPECT_EQ(r->log.back(), "inner");
    StepFrames(1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin", "frame", "half", "inner", "inner-done", "after-inner"}));
    EXPECT_EQ(routines.Count(), 0u);
}

TEST_F(RoutineTest, ZeroSecondsResumesOnALaterFrameNeverAtOnce) {
    auto* r = MakeRunner();
    int count = 0;
    r->StartRoutine(r->ZeroWait(&count));
    EXPECT_EQ(count, 0);
    // Runs the resume step without a new frame, to show that a wait of zero does not pass within
    // the frame that began it.
    routines.ResumeFrameWaits();  // same frame's routine step
    EXPECT_EQ(count, 0);
    StepFrames(1);
    EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsSecondsButNotFrames) {
    auto* r = MakeRunner();
    int count = 0, ticks = 0;
    r->StartRoutine(r->ZeroWait(&count));
    r->StartRoutine(r->Forever(&ticks));
    clock.timeScale(0);
    // A zero wait is still a wait on the scaled clock; it passes once a frame has gone by.
    StepFrames(10);
    EXPECT_EQ(ticks, 10);
    auto* r2 = MakeRunner();
    r2->StartRoutine(r2->Waits());
    StepFrames(120);
    // The frame wait passed on the first of the 120 frames; the half second after it made no
    // progress at scale 0.
    EXPECT_EQ(r2->log.back(), "frame");
    clock.timeScale(1);
    StepFrames(30);
    EXPECT_EQ(r2->log.back(), "inner");
}

TEST_F(RoutineTest, StopsOnDeactivationAndDestructionButNotOnDisable) {
    struct Case { const char* what; } cases[] = {{"disable"}, {"deactivate"}, {"destroy"}, {"stop-all"}};
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        auto* r = MakeRunner();
        int ticks = 0;
        r->StartRoutine(r->Forever(&ticks));
        StepFrames(1);
        std::string what = c.what;
        if (what == "disable") r->enabled(false);
        if (what == "deactivate") r->gameObject().SetActive(false);
        if (what == "destroy") world.Destroy(&r->gameObject());
        if (what == "stop-all") r->StopAllRoutines();
        StepFrames(3);
        // One tick came before the switch. A disabled component ticks on for 3 more frames, 1 + 3
        // = 4; the other cases stay at 1.
        EXPECT_EQ(ticks, what == "disable" ? 4 : 1);
        // The disabled runner's routine still points at this pass's ticks, so its object goes
        // before the next case.
        if (what != "destroy") world.Destroy(&r->gameObject());
        StepFrames(1);
    }
}

TEST_F(RoutineTest, RefusedOnInactiveObject) {
    auto* r = MakeRunner();
    r->gameObject().SetActive(false);
    int ticks = 0;
    EXPECT_EQ(r->StartRoutine(r->Forever(&ticks)), 0u);
    EXPECT_EQ(routines.Count(), 0u);
    EXPECT_FALSE(Log::Record().empty());
}

TEST_F(RoutineTest, ErrorEndsOnlyThatRoutineAndIsLoggedWithThePath) {
    auto* r = MakeRunner();
    int ticks = 0;
    r->StartRoutine(r->Throws());
    r->StartRoutine(r->Forever(&ticks));
    routines.describeOwner = [](std::uint64_t) { return std::string("Scene/R:Runner"); };
    StepFrames(2);
    // The second routine gets both frames although the first throws on one of them.
    EXPECT_EQ(ticks, 2);
    auto rec = Log::Record();
    ASSERT_FALSE(rec.empty());
    EXPECT_NE(rec.back().text.find("bad authoring"), std::string::npos);
    EXPECT_NE(rec.back().text.find("Scene/R:Runner"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
