/*
 * Checks single tweens and the manager that steps them: timing, loops, eases, callbacks, control
 * through handles or ids, and what happens when a target or the manager goes away. Most tests
 * create a tween on a small property, step time and compare the value, the number of writes or the
 * callbacks seen. A tween reads its start value when it starts, after any delay, and not when it
 * is created. Handles may outlive their tween, in which case calls on them do nothing. Tests that
 * loop over cases build a new manager each time, so no tween carries over.
 */
#include "tests/engine/tween/TweenTestSupport.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace engine::test {
namespace {

using TweenManagerTest = TweenFixture;

TEST_F(TweenManagerTest, EndsOnItsLastFrameAndCompletesInsideThatUpdate) {
    FloatProp p;
    int completed = 0;
    Tween t = tweens.To(p.Access(), 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // After 59 of 60 frames the value is 10 * 59 / 60 = 59 / 6, about 9.83, and completion must
    // not have fired yet.
    for (int frame = 1; frame < 60; ++frame) tweens.Update(1.f / 60);
    EXPECT_NEAR(p.v, 59.f / 6, 1e-4f);
    EXPECT_EQ(completed, 0);
    tweens.Update(1.f / 60);  // 60 frames of 1/60 s end the second despite rounding
    EXPECT_EQ(p.v, 10.f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsValid());  // auto-killed
    tweens.Update(1.f / 60);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenManagerTest, DefaultEaseIsQuadraticOut) {
    FloatProp p;
    tweens.To(p.Access(), 8, 1);
    // Quadratic out at half time gives 1 - 0.5 * 0.5 = 0.75, and 8 * 0.75 = 6.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(p.v, 6.f);
}

TEST_F(TweenManagerTest, ZeroDurationCompletesOnTheNextUpdateNotAtOnce) {
    FloatProp p{5};
    int completed = 0;
    // Even with no duration the tween writes nothing and calls nothing when created, so settings
    // and callbacks can still be chained onto it.
    tweens.To(p.Access(), 0, 0).OnComplete([&] { ++completed; });
    EXPECT_EQ(p.v, 5.f);
    EXPECT_EQ(completed, 0);
    tweens.Update(0);  // even a frame with time scale 0
    EXPECT_EQ(p.v, 0.f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenManagerTest, TweenMadeInsideACallbackWaitsForTheNextUpdate) {
    FloatProp p;
    int secondDone = 0;
    // The inner tween is added while the manager is updating. If it were stepped in the same pass,
    // the value would be 2 after the first update, and a callback that keeps making zero-length
    // tweens could hold up one update for good.
    tweens.To(p.Access(), 1, 0).OnComplete([&] { tweens.To(p.Access(), 2, 0).OnComplete([&] { ++secondDone; }); });
    tweens.Update(1.f / 64);
    EXPECT_EQ(p.v, 1.f);
    EXPECT_EQ(secondDone, 0);
    tweens.Update(1.f / 64);
    EXPECT_EQ(p.v, 2.f);
    EXPECT_EQ(secondDone, 1);
}

TEST_F(TweenManagerTest, DelayWaitsAndStartValueIsReadAfterIt) {
    FloatProp p;
    bool started = false;
    tweens.To(p.Access(), 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { started = true; });
    StepSeconds(0.25);
    EXPECT_EQ(p.writes, 0);
    EXPECT_FALSE(started);
    p.v = 4;  // moved by someone else during the delay
    // The first 0.25 s uses up the delay and the other 0.5 s is half the tween. It starts from the
    // moved value: 4 + (10 - 4) * 0.5 = 7.
    StepSeconds(0.25 + 0.5);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(p.v, 7.f);
}

TEST_F(TweenManagerTest, LoopTypes) {
    struct Case {
        LoopType type;
        float at1_25, at3;
    };
    // At 1.25 s the second loop is a quarter done. Restart begins again at 0, Yoyo comes back from
    // 1, and Incremental carries on from the end of the first loop. After three loops Yoyo ends on
    // a forward run, hence 1, while Incremental has added 1 three times.
    const Case cases[] = {
        {LoopType::Restart, 0.25f, 1.f},
        {LoopType::Yoyo, 0.75f, 1.f},
        {LoopType::Incremental, 1.25f, 3.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TweenManager m;
        FloatProp p;
        int steps = 0, completed = 0;
        m.To(p.Access(), 1, 1)
            .SetEase(Ease::Linear)
            .SetLoops(3, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completed; });
        for (int i = 0; i < 5; ++i) m.Update(0.25f);
        EXPECT_FLOAT_EQ(p.v, c.at1_25);
        EXPECT_EQ(steps, 1);
        // Seven more quarters make 3 s in all. The last loop reports both its step and the
        // completion.
        for (int i = 0; i < 7; ++i) m.Update(0.25f);
        EXPECT_FLOAT_EQ(p.v, c.at3);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenManagerTest, EndlessYoyoKilledAtItsNextStep) {
    FloatProp glow;
    bool stopAsked = false;
    // The handle is declared first because the callback captures it by reference and reads it only
    // when a step ends, long after the assignment.
    Tween t;
    t = tweens.To(glow.Access(), 1, 1).SetEase(Ease::Flash).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] {
        if (stopAsked) t.Kill();
    });
    StepSeconds(1.25);
    EXPECT_FLOAT_EQ(glow.v, 0.75f);  // on its way back
    stopAsked = true;
    // At 1.75 s the request has been made but no step has ended, so the tween still lives. It
    // stops only at the loop boundary, where the value is back at 0.
    StepSeconds(0.5);
    EXPECT_TRUE(t.IsValid());
    StepSeconds(0.25);  // step ends at 2 s
    EXPECT_FALSE(t.IsValid());
    EXPECT_FLOAT_EQ(glow.v, 0.f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(glow.v, 0.f);
}

TEST_F(TweenManagerTest, KeptTweenRewindsToItsStartAtOnceAndReplays) {
    Vec3Prop scale{{1, 1, 1}};
    int completed = 0, rewound = 0;
    Tween shrink = tweens.To(scale.Access(), Vec3{0.8f, 0.8f, 0.8f}, 1)
                       .SetEase(Ease::OutExpo)
                       .SetAutoKill(false)
                       .OnComplete([&] { ++completed; })
                       .OnRewind([&] { ++rewound; });
    // The extra half second past the end changes nothing: the tween is kept, complete and not
    // playing.
    StepSeconds(1.5);
    ASSERT_TRUE(shrink.IsValid());
    EXPECT_TRUE(shrink.IsComplete());
    EXPECT_FALSE(shrink.IsPlaying());
    EXPECT_EQ(scale.v, (Vec3{0.8f, 0.8f, 0.8f}));
    shrink.Rewind();
    EXPECT_EQ(scale.v, (Vec3{1, 1, 1}));  // no update needed
    EXPECT_EQ(rewound, 1);
    StepSeconds(0.5);
    EXPECT_EQ(scale.v, (Vec3{1, 1, 1}));  // rewound tweens stay paused
    // Restart also sets the paused tween playing again, so a second full run brings the completion
    // count to 2.
    shrink.Restart();
    StepSeconds(1);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(scale.v, (Vec3{0.8f, 0.8f, 0.8f}));
}

TEST_F(TweenManagerTest, BackwardsPlayFiresRewindAtTheStart) {
    FloatProp fade{1};
    int completed = 0, rewound = 0;
    Tween tran = tweens.To(fade.Access(), 0, 0.5f)
                     .SetEase(Ease::OutCirc)
                     .SetId("tran")
                     .SetAutoKill(false)
                     .OnComplete([&] { ++completed; })
                     .OnRewind([&] { ++rewound; });
    // Paused before its first update, the tween has not started, so a whole second passes without
    // a single write.
    tran.Pause();
    StepSeconds(1);
    EXPECT_EQ(fade.writes, 0);

    tran.SetEase(Ease::InCirc).PlayForward();
    StepSeconds(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(fade.v, 0.f);

    // The tween stands at its end, so the way back takes the full 0.5 s: no rewind is reported
    // after 0.25 s, one after 0.5 s. Reaching the start this way does not count as a completion.
    tran.SetEase(Ease::InExpo).PlayBackwards();
    EXPECT_TRUE(tran.IsBackwards());
    EXPECT_TRUE(tran.IsPlaying());
    StepSeconds(0.25);
    EXPECT_EQ(rewound, 0);
    StepSeconds(0.25);
    EXPECT_EQ(rewound, 1);
    EXPECT_EQ(fade.v, 1.f);
    EXPECT_FALSE(tran.IsPlaying());
    EXPECT_EQ(completed, 1);

    // Reversing half-way goes back from where it stands.
    tran.PlayForward();
    // Half the duration forward needs the same 0.25 s back. After the first 0.125 s the value must
    // have risen from mid towards its start of 1.
    StepSeconds(0.25);
    float mid = fade.v;
    tran.PlayBackwards();
    StepSeconds(0.125);
    EXPECT_GT(fade.v, mid);
    StepSeconds(0.125);
    EXPECT_EQ(rewound, 2);
    EXPECT_EQ(fade.v, 1.f);
}

TEST_F(TweenManagerTest, PlayBackwardsBeforeItEverRanDoesNothing) {
    FloatProp p{3};
    int rewound = 0;
    Tween t = tweens.To(p.Access(), 0, 1).SetAutoKill(false).OnRewind([&] { ++rewound; });
    // The tween has no captured start to go back to, so turning it round only sets the direction:
    // no write and no rewind callback. Playing forward afterwards works as if nothing had
    // happened.
    t.PlayBackwards();
    EXPECT_TRUE(t.IsBackwards());
    StepSeconds(0.5);
    EXPECT_EQ(p.writes, 0);
    EXPECT_EQ(rewound, 0);
    t.PlayForward();
    StepSeconds(1);
    EXPECT_EQ(p.v, 0.f);
}

TEST_F(TweenManagerTest, ControlsById) {
    FloatProp a, b, other;
    int completed = 0;
    tweens.To(a.Access(), 1, 1).SetId("mousehover").SetDelay(0.5f).SetEase(Ease::Linear).SetAutoKill(false);
    tweens.To(b.Access(), 2, 1).SetId("mousehover").SetDelay(0.5f).SetEase(Ease::Linear).SetAutoKill(false);
    tweens.To(other.Access(), 3, 10).SetId("mouseclick").OnComplete([&] { ++completed; });
    // Half of this second is the delay, so a is halfway through its tween.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(a.v, 0.5f);

    // The control calls by id return how many tweens they reached. The start values are written at
    // once, and the delay then runs again before anything moves.
    EXPECT_EQ(tweens.Restart("mousehover"), 2);  // including the delay
    EXPECT_EQ(a.v, 0.f);
    StepSeconds(0.5);
    EXPECT_EQ(a.v, 0.f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(b.v, 1.f);

    // Only 0.5 s of each tween had been played, so the same time brings both back to 0.
    EXPECT_EQ(tweens.PlayBackwards("mousehover"), 2);
    StepSeconds(0.5);
    EXPECT_EQ(b.v, 0.f);

    EXPECT_EQ(tweens.TweensById("mousehover").size(), 2u);
    // The second argument completes the tween before killing it, so it jumps to 3 and reports
    // completion although most of its 10 s remain. Without it, as for the other id below, tweens
    // are just dropped.
    EXPECT_EQ(tweens.Kill("mouseclick", true), 1);
    EXPECT_EQ(other.v, 3.f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.Kill("mousehover"), 2);
    EXPECT_EQ(tweens.Count(), 0);
    EXPECT_EQ(tweens.Kill("nothing"), 0);
}

TEST_F(TweenManagerTest, KillTargetStopsItsTweensWithoutCompleting) {
    Vec3Prop bar;
    int dummyOwner = 0;
    // The key serves only as an identity to find tweens by, so the address of any object will do.
    const void* key = &dummyOwner;
    int completed = 0, killed = 0;
    // With an empty alive function the tween runs without a check on its target.
    Tween t = tweens.To(bar.Access(), Vec3{0, 100, 0}, 1, {.key = key, .alive = {}})
                  .OnComplete([&] { ++completed; })
                  .OnKill([&] { ++killed; });
    FloatProp unrelated;
    tweens.To(unrelated.Access(), 1, 1);
    StepSeconds(0.5);
    EXPECT_TRUE(tweens.HasTweens(key));
    EXPECT_TRUE(tweens.HasTweens(key, true));
    // Returns the number killed. OnKill fires and OnComplete does not, and the tween without this
    // key plays on to its end.
    EXPECT_EQ(tweens.KillTarget(key), 1);
    EXPECT_FALSE(tweens.HasTweens(key));
    EXPECT_FALSE(t.IsValid());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    Vec3 stopped = bar.v;
    StepSeconds(1);
    EXPECT_EQ(bar.v, stopped);
    EXPECT_EQ(unrelated.v, 1.f);
    EXPECT_FALSE(tweens.HasTweens(nullptr));
}

TEST_F(TweenManagerTest, FinishedKeptTweenIsNotPlaying) {
    FloatProp p;
    int key = 0;
    tweens.To(p.Access(), 1, 0.25f, {.key = &key, .alive = {}}).SetAutoKill(false);
    StepSeconds(0.5);
    // A kept tween still counts for its key after it finishes. Passing true narrows the question
    // to tweens that are playing.
    EXPECT_TRUE(tweens.HasTweens(&key));
    EXPECT_FALSE(tweens.HasTweens(&key, true));
}

TEST_F(TweenManagerTest, ChangeEndValueRestartsFromTheCurrentValue) {
    struct Case {
        bool keepElapsed;
        float after;
    };
    // Linear 0 -> 10 over 1 s; at 0.5 s (value 5) the end moves to 20; then 0.25 s more.
    const Case cases[] = {{false, 5 + 15 * 0.25f}, {true, 5 + 15 * 0.75f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keepElapsed);
        TweenManager m;
        FloatProp p;
        Tween t = m.To(p.Access(), 10, 1).SetEase(Ease::Linear);
        for (int i = 0; i < 2; ++i) m.Update(0.25f);
        ASSERT_TRUE(t.ChangeEndValue(20.f, c.keepElapsed));
        m.Update(0.25f);
        EXPECT_FLOAT_EQ(p.v, c.after);
    }
}

TEST_F(TweenManagerTest, ChangeEndValueReplaysAFinishedKeptTweenAndRefusesOtherKinds) {
    FloatProp size{5};
    Tween t = tweens.To(size.Access(), 3, 0.5f).SetEase(Ease::Linear).SetAutoKill(false);
    StepSeconds(1);
    EXPECT_TRUE(t.IsComplete());
    // The new end has to be of the tween's own value type. A Vec3 for a float tween returns false
    // and leaves the tween finished as it was.
    EXPECT_FALSE(t.ChangeEndValue(Vec3{1, 1, 1}));
    // The accepted change starts the finished tween again from its current 3, so halfway through
    // the 0.5 s it is at 3.5.
    ASSERT_TRUE(t.ChangeEndValue(4.f));
    EXPECT_TRUE(t.IsPlaying());
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(size.v, 3.5f);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(size.v, 4.f);
    EXPECT_FALSE(Tween{}.ChangeEndValue(1.f));
}

TEST_F(TweenManagerTest, DeadTargetIsKilledSilentlyAndNeverWritten) {
    auto prop = std::make_unique<FloatProp>();
    // The alive function holds its own share of the flag, so the flag can be read however long the
    // tween keeps the function.
    auto alive = std::make_shared<bool>(true);
    int callbacks = 0;
    FloatProp* raw = prop.get();
    Tween t = tweens.To(raw->Access(), 10, 1, {.key = raw, .alive = [alive] { return *alive; }})
                  .OnUpdate([&] { ++callbacks; })
                  .OnComplete([&] { ++callbacks; })
                  .OnKill([&] { ++callbacks; });
    StepSeconds(0.25);
    int seen = callbacks;
    prop.reset();  // freed: any write now is a use-after-free under the sanitizer
    *alive = false;
    // The tween goes away without any callback, not even OnKill, since callbacks may well use the
    // object that is gone.
    StepSeconds(1);
    EXPECT_FALSE(t.IsValid());
    EXPECT_EQ(callbacks, seen);
    EXPECT_FALSE(tweens.HasTweens(raw));
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenManagerTest, DeadTargetStopsControlsToo) {
    // A kept tween whose target died must not write on Rewind or Complete either.
    auto prop = std::make_unique<FloatProp>();
    bool alive = true;
    Tween t = tweens.To(prop->Access(), 10, 0.5f, {.alive = [&] { return alive; }}).SetAutoKill(false);
    StepSeconds(1);
    prop.reset();
    alive = false;
    // These calls write the start value at once, outside an update, so they need the same alive
    // check as a step does.
    t.Rewind();
    t.Restart();
    StepSeconds(0.25);
    EXPECT_FALSE(t.IsValid());
}

TEST_F(TweenManagerTest, TargetAlreadyDeadGivesAnInertHandle) {
    FloatProp p;
    // The target is asked already at creation. On false no tween is made, a message is logged, and
    // the handle returned accepts chained calls without effect.
    Tween t = tweens.To(p.Access(), 1, 1, {.alive = [] { return false; }});
    EXPECT_FALSE(t.IsValid());
    t.SetEase(Ease::Linear).OnComplete([] {}).Play();
    t.Kill();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(tweens.Count(), 0);
    EXPECT_TRUE(LogHas("already gone"));
}

TEST_F(TweenManagerTest, ConcurrentTweensOnOnePropertyLaterCreatedWins) {
    FloatProp p;
    // Both tweens write in each update in creation order, so the value of the later one stands.
    tweens.To(p.Access(), 10, 1).SetEase(Ease::Linear);
    tweens.To(p.Access(), -10, 1).SetEase(Ease::Linear);
    // StepSeconds uses steps of 1/64 s by default. In the first one the first tween writes 10 /
    // 64, and the second then starts from that value.
    StepSeconds(0.5);
    // The second read its start after the first had written its first step.
    const float start = 10.f / 64;
    EXPECT_FLOAT_EQ(p.v, start + (-10 - start) * 0.5f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(p.v, -10.f);
}

TEST_F(TweenManagerTest, TweenStartedEachFrameStartsFromWhereTheOthersLeftIt) {
    // A pinch starts a zoom tween every frame; none is cancelled.
    FloatProp size{10};
    // The tweens begin at 0, 0.25, 0.5 and 0.75 s and last 2 s each, so all four are alive after
    // the loop. The newest, aimed at 6, ends last at 2.75 s, inside the 2 s stepped below.
    for (int i = 0; i < 4; ++i) {
        tweens.To(size.Access(), 10.f - (i + 1), 2).SetEase(Ease::Linear);
        tweens.Update(0.25f);
    }
    EXPECT_EQ(tweens.Count(), 4);
    StepSeconds(2, 0.25f);
    EXPECT_FLOAT_EQ(size.v, 6.f);  // the newest's end
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenManagerTest, CallbackOrderOverTwoLoops) {
    FloatProp p;
    Tween t = tweens.To(p.Access(), 1, 0.5f).SetLoops(2);
    t.OnStart([&] { events.push_back("start"); })
        .OnUpdate([&] { events.push_back("update"); })
        .OnStepComplete([&] { events.push_back("step"); })
        .OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); });
    // One update per loop: each gives an update and then a step. Completion follows the last step,
    // and the kill callback comes after everything else.
    StepSeconds(1, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "step", "update", "step", "complete", "kill"}));
}

TEST_F(TweenManagerTest, CallbacksMayKillOrReplaceTheirOwnTween) {
    FloatProp p;
    Tween t;
    // The callback replaces itself while it is running and then still uses its captured handle.
    // The running function therefore has to stay alive until it returns, and the replacement must
    // not be called since the tween is killed.
    t = tweens.To(p.Access(), 1, 1).OnUpdate([&] {
        t.OnUpdate([&] { events.push_back("replaced"); });
        t.Kill();
    });
    tweens.Update(0.25f);
    tweens.Update(0.25f);
    EXPECT_FALSE(t.IsValid());
    EXPECT_TRUE(events.empty());

    Tween u = tweens.To(p.Access(), 1, 1);
    // Here every tween is killed while the manager is in the middle of completing one, and the
    // update still has to finish properly.
    u.OnComplete([&] { tweens.KillAll(); });
    tweens.Update(1);
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenManagerTest, CallbackMayClearItselfOrSetAnother) {
    FloatProp p;
    int updates = 0, completes = 0;
    Tween once;
    once = tweens.To(p.Access(), 1, 1).OnUpdate([&] {
        ++updates;
        once.OnUpdate(nullptr);
    });
    Tween other;
    // OnComplete is set anew on each of the 64 updates. Setting replaces the earlier callback
    // instead of adding to it, so completion is counted once.
    other = tweens.To(p.Access(), 1, 1).OnUpdate([&] {
        ++updates;
        other.OnComplete([&] { ++completes; });
    });
    StepSeconds(1);
    EXPECT_EQ(updates, 1 + 64);  // the first cleared itself, the second kept its own
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenManagerTest, UpdateFromACallbackIsRefused) {
    // Complete() runs callbacks outside Update; a callback that kills its sequence and then
    // steps the manager must not have the sequence recycled under it.
    Sequence seq = tweens.CreateSequence();
    std::string text = "still here";
    // The text is read through the closure's captures after the kill and the refused update, so it
    // comes out whole only if the closure still exists by then.
    seq.AppendCallback([&, seq]() mutable {
        seq.Kill();
        tweens.Update(1);
        events.push_back(text);
    });
    seq.Complete();
    EXPECT_EQ(events, (std::vector<std::string>{"still here"}));
    EXPECT_TRUE(LogHas("Update called from inside a tween callback"));
}

TEST_F(TweenManagerTest, ThrowingCallbackIsLoggedAndContained) {
    FloatProp a, b;
    // The exception must not leave the update. The second tween still reaches its end in that same
    // update, and the one that threw is removed as usual.
    tweens.To(a.Access(), 1, 0.25f).OnComplete([] { throw std::runtime_error("bad step"); });
    tweens.To(b.Access(), 1, 0.25f);
    StepSeconds(0.25);
    EXPECT_TRUE(LogHas("Tween callback failed: bad step"));
    EXPECT_EQ(b.v, 1.f);
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenManagerTest, PauseAndZeroTimeFreeze) {
    FloatProp p;
    Tween t = tweens.To(p.Access(), 1, 1).SetEase(Ease::Linear);
    StepSeconds(0.25);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    StepSeconds(1);
    EXPECT_FLOAT_EQ(p.v, 0.25f);
    t.Play();
    // Updates of zero or negative time must not move a playing tween, so 0.25 s remains the
    // elapsed time and another 0.75 s reaches the end.
    for (int i = 0; i < 10; ++i) tweens.Update(0);
    tweens.Update(-1);
    EXPECT_FLOAT_EQ(p.v, 0.25f);
    StepSeconds(0.75);
    EXPECT_FLOAT_EQ(p.v, 1.f);
}

TEST_F(TweenManagerTest, LongFrameOverTinyEndlessLoopsStaysBounded) {
    FloatProp a, b;
    int steps = 0, seqCalls = 0;
    tweens.To(a.Access(), 1, 1e-6f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    Sequence seq = tweens.CreateSequence();
    seq.Append(tweens.To(b.Access(), 1, 1e-6f)).AppendCallback([&] { ++seqCalls; });
    seq.SetLoops(-1);
    // The number of loops handled in one update is capped. The lower bounds make sure that the cap
    // does not swallow the callbacks altogether.
    tweens.Update(100);  // ten million loops each: must not hang
    EXPECT_GT(steps, 0);
    EXPECT_LE(steps, 64);
    EXPECT_GT(seqCalls, 0);
    EXPECT_LE(seqCalls, 65);
}

TEST_F(TweenManagerTest, CompleteJumpsToTheEnd) {
    FloatProp p, endless;
    int done = 0;
    Tween t = tweens.To(p.Access(), 7, 2).SetDelay(1).OnComplete([&] { ++done; });
    // Complete skips the delay and the whole run, writes the end value and fires OnComplete at
    // once. As the tween is not kept, the handle is invalid right after.
    t.Complete();
    EXPECT_EQ(p.v, 7.f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.IsValid());

    Tween e = tweens.To(endless.Access(), 1, 1).SetEase(Ease::Linear).SetLoops(-1).SetAutoKill(false);
    StepSeconds(2.5);
    // An endless tween has no last loop, so Complete puts it at the end of a loop, here 1, and
    // stops it there.
    e.Complete();
    EXPECT_EQ(endless.v, 1.f);
    EXPECT_TRUE(e.IsComplete());
    StepSeconds(1);
    EXPECT_EQ(endless.v, 1.f);
}

TEST_F(TweenManagerTest, BlendableColourTweensAddUp) {
    ColorProp glow{{0, 0, 0, 1}};
    // A blendable tween adds its own change to the colour instead of overwriting it. The first
    // contributes 1 to red and the second 0.5 to red and green, so halfway red is 0.5 + 0.25 =
    // 0.75. At the end it is 1.5, past 1.
    tweens.BlendableTo(glow.Access(), {1, 0, 0, 1}, 1).SetEase(Ease::Linear);
    // Relative, so that its change does not depend on what the first wrote before it started.
    tweens.BlendableTo(glow.Access(), {0.5f, 0.5f, 0, 0}, 1).SetEase(Ease::Linear).SetRelative();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(glow.v.r, 0.75f);
    EXPECT_FLOAT_EQ(glow.v.g, 0.25f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(glow.v.r, 1.5f);
    EXPECT_FLOAT_EQ(glow.v.g, 0.5f);
    EXPECT_FLOAT_EQ(glow.v.a, 1.f);
}

TEST_F(TweenManagerTest, PunchShakesAndReturns) {
    struct Case {
        float elasticity;
        bool goesBehindStart;
    };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.elasticity);
        TweenManager m;
        Vec3Prop s{{1, 1, 1}};
        m.Punch(s.Access(), {0.15f, 0.15f, 0.15f}, 0.25f, 5, c.elasticity);
        float lo = 1, hi = 1;
        // The punch is sampled in 64 small steps to catch its extremes, since the final value is
        // the start again and would show nothing.
        for (int i = 0; i < 64; ++i) {
            m.Update(0.25f / 64);
            lo = std::min(lo, s.v.x);
            hi = std::max(hi, s.v.x);
        }
        // The offset stays within the punch of 0.15 on both sides, so x stays between 0.85 and
        // 1.15. With elasticity 1 it swings clearly below the start of 1, and with 0 it does not.
        EXPECT_GT(hi, 1.1f);
        EXPECT_LE(hi, 1.15f + 1e-6f);
        EXPECT_EQ(lo < 0.95f, c.goesBehindStart);
        EXPECT_GE(lo, 0.85f - 1e-6f);
        EXPECT_NEAR(s.v.x, 1.f, 1e-6f);
        EXPECT_EQ(m.Count(), 0);
    }
}

TEST_F(TweenManagerTest, RotationTakesTheShortestWayPerAxis) {
    Quat q = Quat::Euler({0, 0, 350});
    Accessor<Quat> rot{[&] { return q; }, [&](Quat v) { q = v; }};
    // From 350 to 10 the short way is 20 degrees forward through 360, so halfway is 0. Plain
    // interpolation of the angles would pass 180.
    tweens.RotateTo(rot, {0, 0, 10}, 1).SetEase(Ease::Linear);
    StepSeconds(0.5);
    EXPECT_NEAR(q.EulerAngles().z, 0.f, 1e-3f);
    StepSeconds(0.5);
    EXPECT_NEAR(q.EulerAngles().z, 10.f, 1e-3f);
}

TEST_F(TweenManagerTest, RelativeAndFrom) {
    FloatProp a{2}, b{2};
    // Relative adds to the start value, so a ends at 2 + 3 = 5. SetFrom swaps the ends, so b runs
    // from 8 to the 2 it held and passes 5 halfway.
    tweens.To(a.Access(), 3, 1).SetRelative();
    tweens.To(b.Access(), 8, 1).SetFrom().SetEase(Ease::Linear);
    tweens.Update(0);
    EXPECT_EQ(b.v, 8.f);  // jumps to the "from" value when it starts
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(b.v, 5.f);
    StepSeconds(0.5);
    EXPECT_EQ(a.v, 5.f);
    EXPECT_EQ(b.v, 2.f);
}

TEST_F(TweenManagerTest, AccessorAdapters) {
    ColorProp sprite{{0.2f, 0.4f, 0.6f, 1}};
    tweens.To(tween_access::Alpha(sprite.Access()), 0, 1).SetEase(Ease::OutBack);
    Vec3Prop pos{{1, 2, 3}};
    // Only y may change. The x and z read from the property have to be written back as they were.
    tweens.To(tween_access::AxisY(pos.Access()), 10, 1).SetEase(Ease::Linear);
    FloatProp emission;
    tweens.To(tween_access::Truncated(emission.Access()), 10, 1).SetEase(Ease::Linear);
    StepSeconds(0.5);
    EXPECT_EQ(emission.v, 5.f);
    StepSeconds(0.125);
    EXPECT_EQ(emission.v, 6.f);  // 6.25 truncated
    StepSeconds(0.375);
    EXPECT_EQ(sprite.v, (Color{0.2f, 0.4f, 0.6f, 0}));  // overshoot below 0 clamped, rgb kept
    EXPECT_EQ(pos.v, (Vec3{1, 10, 3}));
}

TEST_F(TweenManagerTest, StaleHandleStaysInertWhenTheSlotIsReused) {
    FloatProp a, b;
    Tween old = tweens.To(a.Access(), 1, 0.25f);
    StepSeconds(0.5);
    EXPECT_FALSE(old.IsValid());
    Tween fresh = tweens.To(b.Access(), 1, 1).SetEase(Ease::Linear);
    // The new tween may occupy the place of the finished one. The old handle has to notice that
    // its tween is gone, or these calls would kill or complete the wrong one.
    old.Kill();
    old.Complete();
    EXPECT_TRUE(fresh.IsValid());
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(b.v, 0.5f);
}

TEST_F(TweenManagerTest, AuthoredSettingsByName) {
    struct Case {
        const char* name;
        std::optional<LoopType> type;
    };
    // Names are matched without regard to case, and an unknown name gives no value instead of a
    // default. The dereferences below are fine only because their names are known.
    for (const Case c : {Case{"yoyo", LoopType::Yoyo}, Case{"Restart", LoopType::Restart},
                         Case{"INCREMENTAL", LoopType::Incremental}, Case{"pingpong", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoopTypeFromName(c.name), c.type);
    }

    FloatProp p;
    TweenSettings s;
    s.id = "fadecamera";
    s.delay = 0.25f;
    s.loops = 2;
    s.loopType = *LoopTypeFromName("Yoyo");
    s.ease = *EaseFromName("linear");
    s.autoPlay = false;
    tweens.To(p.Access(), 1, 0.5f).Apply(s);
    // While the tween is paused its delay does not run down either, so the full 0.25 s is still to
    // come after Play.
    StepSeconds(0.5);
    EXPECT_EQ(p.writes, 0);  // created paused
    auto found = tweens.TweensById("fadecamera");
    ASSERT_EQ(found.size(), 1u);
    found[0].Play();
    StepSeconds(0.5);  // 0.25 s of delay, then a quarter of the way there and back
    EXPECT_FLOAT_EQ(p.v, 0.5f);
    // Now 1.25 s of play have passed: one delay of 0.25 s and two loops of 0.5 s. The delay is not
    // repeated for the second loop, which brings the value back to 0.
    StepSeconds(0.75);
    EXPECT_FLOAT_EQ(p.v, 0.f);
    EXPECT_FALSE(found[0].IsValid());
}

TEST_F(TweenManagerTest, HandleOutlivingItsManagerIsInert) {
    FloatProp p;
    auto manager = std::make_unique<TweenManager>();
    Tween t = manager->To(p.Access(), 1, 1);
    Sequence seq = manager->CreateSequence();
    // Handles do not keep the manager alive. Each call below has to find out that it is gone
    // before touching any tween: changes are ignored and queries return false.
    manager.reset();
    EXPECT_FALSE(t.IsValid());
    t.SetEase(Ease::Linear).Kill();
    t.Rewind();
    EXPECT_FALSE(t.ChangeEndValue(2.f));
    seq.Append(t).AppendCallback([] {});
    EXPECT_FALSE(seq.IsPlaying());
    EXPECT_EQ(t.Id(), "");
}

TEST_F(TweenManagerTest, CustomCurve) {
    FloatProp p;
    // A plain function can serve as the ease, mapping progress to the share of the change. This
    // one holds 0 until half time and then jumps to 1, so the samples at 0.25 and 0.75 s give 0
    // and 10.
    tweens.To(p.Access(), 10, 1).SetEase([](float t) { return t < 0.5f ? 0.f : 1.f; });
    StepSeconds(0.25);
    EXPECT_EQ(p.v, 0.f);
    StepSeconds(0.5);
    EXPECT_EQ(p.v, 10.f);
}

}  // namespace
}  // namespace engine::test
