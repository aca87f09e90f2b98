/*
 * Checks how a sequence lays tweens, gaps and callbacks on one timeline and plays it forwards,
 * backwards and in loops. Each test builds its timeline first, because a sequence refuses changes
 * once it has started, then steps the manager and compares the written values, handle states or
 * recorded events. The children's eases are mostly linear, so expected values can be worked out
 * from elapsed time. A sequence without an ease of its own runs linearly, and one not marked with
 * SetAutoKill(false) is gone after it completes.
 */
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::test {
namespace {

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, PromptSlidesInWaitsAndSlidesOut) {
    FloatProp y{-80};
    Sequence seq = tweens.CreateSequence();
    // Three 1 s parts end to end give 3 s: in from -80 to 0, hold at 0, then back out. The second
    // tween must take its start from where the first left the property, not from the -80 it held
    // when the tween was created.
    seq.Append(tweens.To(y.Access(), 0, 1).SetEase(Ease::Linear))
        .AppendInterval(1)
        .Append(tweens.To(y.Access(), -80, 1).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(seq.Duration(), 3.f);
    struct Sample {
        double at;
        float y;
    };
    double now = 0;
    // Sample times are absolute, so the loop steps only the difference from the last one. At 2.75
    // s the slide out is three quarters done: 0 - 80 * 0.75 = -60.
    for (const Sample s : {Sample{0.5, -40}, Sample{1.5, 0}, Sample{2.5, -40}, Sample{2.75, -60}}) {
        SCOPED_TRACE(s.at);
        StepSeconds(s.at - now);
        now = s.at;
        EXPECT_FLOAT_EQ(y.v, s.y);
        EXPECT_TRUE(seq.IsPlaying());
    }
    // This reaches exactly 3 s. Completion kills the sequence together with its children and
    // leaves the manager empty.
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(y.v, -80.f);
    EXPECT_FALSE(seq.IsPlaying());
    EXPECT_FALSE(seq.IsValid());
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(SequenceTest, JoinAndInsertRunInParallel) {
    FloatProp a, b, c;
    Sequence seq = tweens.CreateSequence();
    // Append starts a at 0.5, after the interval. Join gives b the same start as a, and Insert
    // puts c at the absolute time 0 whatever was added before it.
    seq.AppendInterval(0.5f)
        .Append(tweens.To(a.Access(), 1, 1).SetEase(Ease::Linear))
        .Join(tweens.To(b.Access(), 2, 0.5f).SetEase(Ease::Linear))
        .Insert(0, tweens.To(c.Access(), 4, 1).SetEase(Ease::Linear));
    StepSeconds(0.25);
    EXPECT_EQ(a.v, 0.f);
    EXPECT_EQ(b.v, 0.f);
    EXPECT_FLOAT_EQ(c.v, 1.f);
    // Now at 0.75 s: a is 0.25 s into its 1 s, b is halfway through its 0.5 s and so at 1 of 2,
    // and c is at 4 * 0.75 = 3.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(a.v, 0.25f);
    EXPECT_FLOAT_EQ(b.v, 1.f);
    EXPECT_FLOAT_EQ(c.v, 3.f);
    StepSeconds(0.75);
    EXPECT_FLOAT_EQ(a.v, 1.f);
    EXPECT_FLOAT_EQ(b.v, 2.f);
    EXPECT_FLOAT_EQ(c.v, 4.f);

    // An append after a longer joined tween waits for it.
    Sequence next = tweens.CreateSequence();
    // The join makes b end at 2 s although a ends at 1 s, so c runs from 2 to 2.5.
    next.Append(tweens.To(a.Access(), 0, 1)).Join(tweens.To(b.Access(), 0, 2)).Append(tweens.To(c.Access(), 0, 0.5f));
    EXPECT_FLOAT_EQ(next.Duration(), 2.5f);
}

TEST_F(SequenceTest, CallbacksAndCompletionsInTimeOrder) {
    FloatProp a, b;
    Sequence seq = tweens.CreateSequence();
    // The end of a and "middle" both fall at 0.5 s, and the tween's completion has to come first.
    // The callback inserted last, at 0.75, still fires by its time and not by the order in which
    // it was added.
    seq.AppendCallback([&] { events.push_back("begin"); })
        .Append(tweens.To(a.Access(), 1, 0.5f).OnStart([&] { events.push_back("a start"); }).OnComplete([&] {
            events.push_back("a done");
        }))
        .AppendCallback([&] { events.push_back("middle"); })
        .Append(tweens.To(b.Access(), 1, 0.5f).OnComplete([&] { events.push_back("b done"); }))
        .InsertCallback(0.75f, [&] { events.push_back("at 0.75"); });
    seq.OnComplete([&] { events.push_back("seq done"); });
    StepSeconds(1, 0.125f);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "a start", "a done", "middle", "at 0.75", "b done",
                                                "seq done"}));
}

TEST_F(SequenceTest, SequenceEaseShapesTheWholeTimeline) {
    FloatProp a;
    Sequence seq = tweens.CreateSequence();
    seq.Append(tweens.To(a.Access(), 1, 1).SetEase(Ease::Linear));
    // The sequence ease bends the time handed to the children: at 0.5 s InQuad gives 0.5 * 0.5 =
    // 0.25, and the linear child then stands at 0.25.
    seq.SetEase(Ease::InQuad);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(a.v, 0.25f);
}

TEST_F(SequenceTest, KeptSlidePlaysBackwardsWithAnotherEase) {
    FloatProp camX;
    Quat rot{};
    Accessor<Quat> rotAccess{[&] { return rot; }, [&](Quat q) { rot = q; }};
    int rewound = 0;
    Sequence seq = tweens.CreateSequence();
    // A join on an empty sequence starts at 0, so both tweens run side by side for 1 s. The angle
    // -20 is read back as 340.
    seq.Join(tweens.To(camX.Access(), 10, 1)).Join(tweens.RotateTo(rotAccess, {0, -20, 0}, 1));
    seq.SetAutoKill(false).SetEase(Ease::InOutSine);
    seq.OnRewind([&] { ++rewound; });
    StepSeconds(1.5);
    EXPECT_TRUE(seq.IsComplete());
    EXPECT_FLOAT_EQ(camX.v, 10.f);
    EXPECT_NEAR(rot.EulerAngles().y, 340.f, 1e-3f);

    // The ease is swapped while the sequence stands at its end. Halfway back only the bounds are
    // checked, because the new ease combines with the children's default one.
    seq.SetEase(Ease::OutCubic);
    seq.PlayBackwards();
    StepSeconds(0.5);
    EXPECT_GT(camX.v, 0.f);
    EXPECT_LT(camX.v, 10.f);
    StepSeconds(0.5);
    EXPECT_EQ(rewound, 1);
    EXPECT_FLOAT_EQ(camX.v, 0.f);
    EXPECT_NEAR(rot.EulerAngles().y, 0.f, 1e-3f);
    EXPECT_TRUE(seq.IsValid());
}

TEST_F(SequenceTest, BackwardsThroughConsecutiveTweensOnOneProperty) {
    FloatProp p;
    Sequence seq = tweens.CreateSequence();
    // Both tweens drive the same property: 0 to 10, then 10 to 20. Playing back has to undo them
    // in reverse order, each with the start value it captured on the way forward.
    seq.Append(tweens.To(p.Access(), 10, 1).SetEase(Ease::Linear))
        .Append(tweens.To(p.Access(), 20, 1).SetEase(Ease::Linear))
        .SetAutoKill(false)
        .SetEase(Ease::Linear);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(p.v, 20.f);
    seq.PlayBackwards();
    struct Sample {
        double step;
        float value;
    };
    // From 2 s the samples stand at 1.5, 0.5 and 0 s. The middle step crosses the joint between
    // the tweens at 1 s, so the first has to take over within one update.
    for (const Sample s : {Sample{0.5, 15}, Sample{1, 5}, Sample{0.5, 0}}) {
        StepSeconds(s.step);
        EXPECT_FLOAT_EQ(p.v, s.value);
    }
    // Restart puts the start value back at once, before the next update.
    seq.Restart();
    EXPECT_FLOAT_EQ(p.v, 0.f);
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(p.v, 15.f);
    seq.Rewind();
    EXPECT_FLOAT_EQ(p.v, 0.f);  // the first tween's start wins
}

TEST_F(SequenceTest, LoopsReplayChildrenAndCallbacks) {
    struct Case {
        LoopType type;
        float at1_25, at2;
        int calls;
    };
    // At 1.25 s the second loop is a quarter done: Restart is at 10 * 0.25 = 2.5 and Yoyo, on its
    // way back, at 7.5. The callback count for Yoyo is 1 because its second loop runs backwards.
    const Case cases[] = {
        {LoopType::Restart, 2.5f, 10, 2},
        {LoopType::Yoyo, 7.5f, 0, 1},  // callbacks fire on forward runs only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TweenManager m;
        FloatProp p;
        int calls = 0, steps = 0;
        Sequence seq = m.CreateSequence();
        seq.Append(m.To(p.Access(), 10, 1).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; });
        seq.SetLoops(2, c.type).SetEase(Ease::Linear).OnStepComplete([&] { ++steps; });
        for (int i = 0; i < 5; ++i) m.Update(0.25f);
        EXPECT_FLOAT_EQ(p.v, c.at1_25);
        for (int i = 0; i < 3; ++i) m.Update(0.25f);
        EXPECT_FLOAT_EQ(p.v, c.at2);
        EXPECT_EQ(calls, c.calls);
        // A step ends with each loop in either direction, so the count is 2 for both types even
        // where the callback ran once.
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(seq.IsValid());
    }
}

TEST_F(SequenceTest, KeptLoopingSequencePlaysBackThroughItsLoops) {
    FloatProp p;
    int rewound = 0;
    Sequence seq = tweens.CreateSequence();
    seq.Append(tweens.To(p.Access(), 10, 1).SetEase(Ease::Linear));
    seq.SetLoops(2).SetAutoKill(false).OnRewind([&] { ++rewound; });
    StepSeconds(2);
    EXPECT_FLOAT_EQ(p.v, 10.f);
    seq.PlayBackwards();
    struct Sample {
        double step;
        float value;
    };
    // The positions are 1.5, 0.75, 0.25 and 0 s on the 2 s timeline. Crossing 1 s moves from the
    // second loop into the first, so the value goes from 5 up to 7.5 before it falls. Rewind is
    // reported at the very start only, not at that crossing.
    for (const Sample s : {Sample{0.5, 5}, Sample{0.75, 7.5f}, Sample{0.5, 2.5f}, Sample{0.25, 0}}) {
        StepSeconds(s.step);
        EXPECT_FLOAT_EQ(p.v, s.value);
    }
    EXPECT_EQ(rewound, 1);
}

TEST_F(SequenceTest, KillStopsNestedTweensWhereTheyStand) {
    FloatProp p;
    int childKilled = 0, childDone = 0;
    Tween child = tweens.To(p.Access(), 1, 1).SetEase(Ease::Linear).OnKill([&] { ++childKilled; }).OnComplete([&] {
        ++childDone;
    });
    Sequence seq = tweens.CreateSequence();
    seq.Append(child);
    StepSeconds(0.5);
    // Killing the sequence kills its child, which reports OnKill but not OnComplete. The property
    // keeps the 0.5 it had reached.
    seq.Kill();
    EXPECT_FALSE(child.IsValid());
    EXPECT_EQ(childKilled, 1);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(p.v, 0.5f);
    EXPECT_EQ(childDone, 0);
}

TEST_F(SequenceTest, NestedTweenIgnoresItsOwnPlayControls) {
    FloatProp p;
    Tween child = tweens.To(p.Access(), 1, 1).SetEase(Ease::Linear);
    Sequence seq = tweens.CreateSequence();
    seq.Append(child);
    // Once nested, the child is timed by its sequence alone. If either call took effect, the value
    // at 0.5 s would be 0 or 1 instead of 0.5.
    child.Pause();
    child.Complete();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(p.v, 0.5f);
    EXPECT_TRUE(child.IsPlaying());  // reads its sequence
    seq.Pause();
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(SequenceTest, RefusesChangesOnceStartedAndTweensThatAlreadyRan) {
    FloatProp p;
    Tween ran = tweens.To(p.Access(), 1, 1);
    // One update is enough to make the tween count as started, so the append below is refused and
    // the sequence stays empty.
    tweens.Update(0.25f);
    Sequence seq = tweens.CreateSequence();
    seq.Append(ran);
    EXPECT_TRUE(LogHas("only a tween that has not started"));
    seq.SetAutoKill(false);
    tweens.Update(0.25f);  // empty: completes at once and is kept
    // Clearing the record makes sure the next check finds a message from the coming append and not
    // an older one.
    Log::ClearRecord();
    seq.Append(tweens.To(p.Access(), 2, 1));
    EXPECT_TRUE(LogHas("cannot be changed once it has started"));
    Sequence other = tweens.CreateSequence();
    Tween shared = tweens.To(p.Access(), 3, 1);
    other.Append(shared);
    Sequence third = tweens.CreateSequence();
    // A tween belongs to one sequence at most, and a sequence cannot contain itself. Both appends
    // add nothing, so the duration stays 0.
    third.Append(shared);
    third.Append(third);
    EXPECT_FLOAT_EQ(third.Duration(), 0.f);
}

TEST_F(SequenceTest, OnlyCallbacksCompleteOnTheNextUpdate) {
    int calls = 0, done = 0;
    Sequence seq = tweens.CreateSequence();
    seq.AppendCallback([&] { ++calls; }).OnComplete([&] { ++done; });
    EXPECT_EQ(calls, 0);
    // The timeline has no length, yet nothing fires while it is built. An update of zero seconds
    // is enough to run the callback and complete.
    tweens.Update(0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, SequenceInsideASequence) {
    FloatProp a, b;
    Sequence inner = tweens.CreateSequence();
    // The trailing interval counts towards the inner length of 1 s, so b starts at 1 s and not
    // when a ends at 0.5 s. At 1.25 s it is halfway.
    inner.Append(tweens.To(a.Access(), 1, 0.5f).SetEase(Ease::Linear)).AppendInterval(0.5f);
    Sequence outer = tweens.CreateSequence();
    outer.Append(inner).Append(tweens.To(b.Access(), 1, 0.5f).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    StepSeconds(0.75);
    EXPECT_FLOAT_EQ(a.v, 1.f);
    EXPECT_EQ(b.v, 0.f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(b.v, 0.5f);
}

TEST_F(SequenceTest, ChildWithADeadTargetDropsOutAndTheRestPlays) {
    auto gone = std::make_unique<FloatProp>();
    bool alive = true;
    FloatProp kept;
    int done = 0;
    Sequence seq = tweens.CreateSequence();
    seq.Append(tweens.To(gone->Access(), 1, 0.5f, {.alive = [&] { return alive; }}))
        .Join(tweens.To(kept.Access(), 1, 1).SetEase(Ease::Linear))
        .OnComplete([&] { ++done; });
    StepSeconds(0.25);
    // The target is freed in the middle of its tween. The flag has to turn false before the next
    // step, since the manager asks it before using the accessor.
    gone.reset();
    alive = false;
    // The remaining child still plays to 1 s, and the sequence completes as usual without the
    // dropped one.
    StepSeconds(0.75);
    EXPECT_FLOAT_EQ(kept.v, 1.f);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace engine::test
