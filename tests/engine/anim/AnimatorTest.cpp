/*
 * Checks the Animator state machine by itself, without objects or a scene. The tests build
 * controllers from inline JSON, set parameters, and step time by hand through Update, which enters
 * the default state on its first call, tests transitions, fires clip events and writes poses.
 * Results are read through state queries, listeners, event callbacks and a RecordingBinder that
 * keeps the last value of each property. Setters only store values and the next Update acts on
 * them, while Play switches at once, so the order of calls decides each expected result. Tests
 * that count log lines clear the shared record first.
 */
#include "engine/anim/Animator.h"

#include "tests/engine/anim/AnimTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::Controller;
using test::CountLog;
using test::RecordingBinder;

constexpr float kFrame = 1.f / 60;

// Names the current state. During a cross-fade that is already the destination, not the state
// being faded out.
std::string StateOf(const Animator& a, int layer = 0) { return std::string(a.CurrentStateInfo(layer).name); }

TEST(Animator, TriggerWaitsForUpdateAndIsConsumedOnce) {
    auto c = Controller(R"({
        "parameters": [{"name": "Go", "type": "trigger"}],
        "states": [
            {"name": "A", "transitions": [{"to": "B", "when": ["Go"]}]},
            {"name": "B", "transitions": [{"to": "C", "when": ["Go"]}]},
            {"name": "C"}]})");
    Animator a(c);
    a.SetTrigger("Go");
    a.SetTrigger("Go");
    EXPECT_EQ(StateOf(a), "A");  // read right after setting: still the old state
    EXPECT_TRUE(a.IsTriggerSet("Go"));
    a.Update(kFrame);
    EXPECT_EQ(StateOf(a), "B");
    EXPECT_FALSE(a.IsTriggerSet("Go"));
    // State B waits for the same trigger. If two SetTrigger calls counted as two, this update
    // would go on to C.
    a.Update(kFrame);
    EXPECT_EQ(StateOf(a), "B");  // two sets were one
}

TEST(Animator, TriggerStaysSetUntilATransitionTestsIt) {
    auto c = Controller(R"({
        "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Other", "type": "trigger"}],
        "clips": [{"name": "Intro", "length": 0.5}],
        "states": [
            {"name": "Intro", "clip": "Intro", "transitions": [{"to": "Wait", "exitTime": 1}]},
            {"name": "Wait", "transitions": [{"to": "Done", "when": ["Go"]}, {"to": "Other", "when": ["Other"]}]},
            {"name": "Done"}, {"name": "Other"}]})");
    Animator a(c);
    a.SetTrigger("Go");
    // 0.4 s of the 0.5 s clip is 0.8, short of exit time 1. Intro's only transition doesn't name
    // Go, so the trigger outlives both this update and the next.
    a.Update(0.4f);
    EXPECT_EQ(StateOf(a), "Intro");
    EXPECT_TRUE(a.IsTriggerSet("Go"));
    a.Update(0.2f);
    EXPECT_EQ(StateOf(a), "Wait");
    a.SetTrigger("Other");
    a.Update(kFrame);
    EXPECT_EQ(StateOf(a), "Done");     // first matching transition in authored order
    EXPECT_TRUE(a.IsTriggerSet("Other"));  // not tested by the transition that fired
}

TEST(Animator, AStateLeftAtItsExitTimeLeavesItsClipsEndPoseHoweverLongTheFrames) {
    // A fall that ends in a state with no clip of its own: the thing lies where the fall ends,
    // also when a slow frame steps past the end and leaves the state in the same update.
    auto c = Controller(R"({
        "clips": [{"name": "Fall", "length": 0.8, "tracks": [{"property": "y", "type": "float", "keys": [[0, 4], [0.8, 0]]}]}],
        "states": [{"name": "Falling", "clip": "Fall", "transitions": [{"to": "Dropped", "exitTime": 1}]},
                   {"name": "Dropped"}]})");
    // At 0.14 s per frame the sixth update goes from 0.70 to 0.84 s, past the end at 0.8; at 0.5 s
    // per frame the second goes to 1.0. The last pose written before leaving must still be the one
    // at 0.8 s, where y is 0.
    for (float frame : {1 / 60.f, 0.14f, 0.5f}) {
        SCOPED_TRACE(frame);
        Animator a(c);
        RecordingBinder binder;
        a.Bind(binder);
        for (float t = 0; t < 2; t += frame) a.Update(frame);
        EXPECT_EQ(StateOf(a), "Dropped");
        // Float gives -999 for a property never written, so 0 here means the end pose really
        // arrived.
        EXPECT_FLOAT_EQ(binder.Float(":y"), 0.f);
    }
}

TEST(Animator, BooleansThatStayTrueChainStatesInOrder) {
    // Camera-direction style: each boolean is set once and never cleared.
    auto c = Controller(R"({
        "parameters": [{"name": "One", "type": "bool"}, {"name": "Two", "type": "bool"}, {"name": "Three", "type": "bool"}],
        "states": [
            {"name": "Start", "transitions": [{"to": "S1", "when": ["One"]}]},
            {"name": "S1", "transitions": [{"to": "S2", "when": ["Two"]}]},
            {"name": "S2", "transitions": [{"to": "S3", "when": ["Three"]}]},
            {"name": "S3", "transitions": [{"to": "Start", "when": ["!One"]}]}]})");
    Animator a(c);
    struct Step {
        std::vector<const char*> setTrue;
        const char* expected;
    };
    // At most one transition per update, and an early boolean waits for its turn.
    const Step steps[] = {{{}, "Start"}, {{"Three"}, "Start"}, {{"One", "Two"}, "S1"}, {{}, "S2"}, {{}, "S3"}, {{}, "S3"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.expected);
        for (const char* name : s.setTrue) a.SetBool(name, true);
        a.Update(kFrame);
        EXPECT_EQ(StateOf(a), s.expected);
    }
    EXPECT_TRUE(a.GetBool("One"));  // booleans are never consumed
}

TEST(Animator, IntConditionsPickTheState) {
    auto c = Controller(R"({
        "parameters": [{"name": "ChangeState", "type": "trigger"}, {"name": "RibbonsState", "type": "int", "default": 0}],
        "states": [
            {"name": "Idle", "transitions": [
                {"to": "One", "when": ["ChangeState", "RibbonsState == 1"]},
                {"to": "Two", "when": ["ChangeState", "RibbonsState == 2"]},
                {"to": "Many", "when": ["ChangeState", "RibbonsState >= 3"]},
                {"to": "NotZero", "when": ["RibbonsState != 0", "RibbonsState < 0"]}]},
            {"name": "One"}, {"name": "Two"}, {"name": "Many"}, {"name": "NotZero"}]})");
    struct Case {
        int value;
        bool fire;
        const char* expected;
    };
    // A list of conditions must hold as a whole. With 2 and no trigger nothing fires: the first
    // three transitions need ChangeState, and NotZero needs a value below 0. -1 passes both of
    // NotZero's tests without any trigger.
    const Case cases[] = {{1, true, "One"}, {2, true, "Two"}, {5, true, "Many"}, {0, true, "Idle"},
                          {2, false, "Idle"}, {-1, false, "NotZero"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.value);
        Animator a(c);
        a.SetInt("RibbonsState", k.value);
        if (k.fire) a.SetTrigger("ChangeState");
        a.Update(kFrame);
        EXPECT_EQ(StateOf(a), k.expected);
        EXPECT_EQ(a.GetInt("RibbonsState"), k.value);
    }
}

TEST(Animator, ExitTimeWaitsForTheNormalisedTime) {
    struct Case {
        const char* transition;
        bool setOpen;
        float firstStep;  // normalised
        const char* afterFirst;
        const char* afterSecond;  // 0.2 normalised later
    };
    // The clip lasts 2 s. A first step of 0.4 is 0.8 s, before exit time 0.5; the second adds 0.2
    // and reaches 0.6. With "when" as well, both must hold: without Open the state stays, and an
    // Open set early is kept until the time is reached.
    const Case cases[] = {
        {R"({"to": "B", "exitTime": 0.5})", false, 0.4f, "A", "B"},
        {R"({"to": "B", "exitTime": 0.5, "when": ["Open"]})", false, 0.4f, "A", "A"},
        {R"({"to": "B", "exitTime": 0.5, "when": ["Open"]})", true, 0.4f, "A", "B"},
        {R"({"to": "B", "exitTime": 1})", false, 1.9f, "B", "B"},  // one big step passes it at once
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.transition);
        auto c = Controller(std::string(R"({"parameters": [{"name": "Open", "type": "trigger"}],
            "clips": [{"name": "Clip", "length": 2}],
            "states": [{"name": "A", "clip": "Clip", "transitions": [)") + k.transition + R"(]}, {"name": "B"}]})");
        Animator a(c);
        if (k.setOpen) a.SetTrigger("Open");
        a.Update(k.firstStep * 2);
        EXPECT_EQ(StateOf(a), k.afterFirst);
        a.Update(0.4f);
        EXPECT_EQ(StateOf(a), k.afterSecond);
    }
}

TEST(Animator, EventsFireOncePerPassInTimeOrder) {
    struct Case {
        const char* name;
        bool loop;
        std::vector<float> steps;
        std::string expected;
    };
    // Seven steps of 0.3 s and one of 2.1 s cover the same stretch and must give the same events:
    // two full passes and the start of a third. An event at the clip's end comes before the next
    // pass's event at 0, hence "CA". Without a loop the six quarters run to 1.5 s, but C is passed
    // just once.
    const Case cases[] = {
        {"one pass in frames", false, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, "A(0)B(2)C"},
        {"loop in frames", true, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}, "A(0)B(2)CA(0)B(2)CA(0)"},
        {"loop in one big step", true, {2.1f}, "A(0)B(2)CA(0)B(2)CA(0)"},
        {"nothing before the first update", false, {}, ""},
        {"replayed from the start", false, {0.75f, -1, 0.25f}, "A(0)B(2)A(0)"},
    };
    // The events are authored as C, A, B with times 1, 0 and 0.5, so the expected A, B, C shows
    // that they fire by time and not in the order written.
    auto make = [](bool loop) {
        return Controller(std::string(R"({"clips": [{"name": "Clip", "length": 1, "loop": )") + (loop ? "true" : "false") +
                          R"(, "events": [{"time": 1, "method": "C"}, {"time": 0, "method": "A", "arg": 0},
                                          {"time": 0.5, "method": "B", "arg": 2.0}]}],
                             "states": [{"name": "S", "clip": "Clip"}]})");
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Animator a(make(k.loop));
        std::string got;
        a.OnEvent([&](const AnimEvent& e) {
            got += e.method;
            // The argument may arrive as an int or a float, and 2.0 prints as 2 either way, so the
            // expected strings don't depend on which it is.
            if (auto* i = std::get_if<int>(&e.arg)) got += "(" + std::to_string(*i) + ")";
            if (auto* f = std::get_if<float>(&e.arg)) got += "(" + std::to_string(static_cast<int>(*f)) + ")";
        });
        for (float dt : k.steps) {
            // A negative step stands for a restart: Play puts the clip back to 0, after which the
            // event at 0 fires again with the next update.
            if (dt < 0) a.Play("S");
            else a.Update(dt);
        }
        EXPECT_EQ(got, k.expected);
    }
}

TEST(Animator, AnyStateTransitionReentersOnlyWhenAllowed) {
    for (bool self : {false, true}) {
        SCOPED_TRACE(self);
        auto c = Controller(std::string(R"({"parameters": [{"name": "Hit", "type": "trigger"}],
            "clips": [{"name": "Hurt", "length": 1}],
            "states": [{"name": "Idle"}, {"name": "Hurt", "clip": "Hurt"}],
            "anyState": [{"to": "Hurt", "when": ["Hit"], "canTransitionToSelf": )") + (self ? "true" : "false") + "}]}");
        Animator a(c);
        int hurtEnters = 0;
        a.AddStateListener([&](AnimStateChange ch, const AnimStateInfo& s) {
            hurtEnters += ch == AnimStateChange::Entered && s.IsName("Hurt");
        });
        a.SetTrigger("Hit");
        a.Update(kFrame);
        a.Update(0.5f);
        // Hurt is current now. With canTransitionToSelf it is entered again and its time starts
        // over; without it the transition can't fire, so the trigger stays set and the time runs
        // on past 0.5.
        a.SetTrigger("Hit");
        a.Update(kFrame);
        EXPECT_EQ(hurtEnters, self ? 2 : 1);
        EXPECT_EQ(a.IsTriggerSet("Hit"), !self);  // a transition that did not fire uses nothing up
        EXPECT_EQ(a.CurrentStateInfo().normalizedTime > 0.5f, !self);
    }
}

TEST(Animator, AnEventThatPlaysAnotherStateEndsTheOldClipsEvents) {
    auto c = Controller(R"({"clips": [{"name": "Clip", "length": 1, "events": [
            {"time": 0.2, "method": "Jump"}, {"time": 0.4, "method": "Late"}]}],
        "states": [{"name": "S", "clip": "Clip"}, {"name": "T"}]})");
    Animator a(c);
    std::string got;
    a.OnEvent([&](const AnimEvent& e) {
        got += e.method + " ";
        if (e.method == "Jump") a.Play("T");
    });
    // One step covers both events. Jump at 0.2 switches to T in the middle of it, so Late at 0.4
    // belongs to a state already left and must be dropped.
    a.Update(1.f);
    EXPECT_EQ(got, "Jump ");
    EXPECT_EQ(StateOf(a), "T");
}

TEST(Animator, ReplacingTheControllerFromACallbackIsRefused) {
    Log::ClearRecord();
    auto c = Controller(R"({"name": "Meter", "parameters": [{"name": "Go", "type": "trigger"}],
        "states": [{"name": "A", "transitions": [{"to": "B", "when": ["Go"]}]}, {"name": "B"}]})");
    Animator a(c);
    a.AddStateListener([&](AnimStateChange ch, const AnimStateInfo&) {
        // The first update enters A, which calls Reset. The second exits A, which calls
        // SetController, and enters B, which calls Reset again; hence the counts of one and two
        // below. Were the controller dropped inside the callback, the running update would lose
        // the states it is working on.
        if (ch == AnimStateChange::Exited) a.SetController(nullptr);
        else a.Reset();
    });
    a.Update(kFrame);
    a.SetTrigger("Go");
    a.Update(kFrame);
    EXPECT_EQ(StateOf(a), "B");
    EXPECT_EQ(CountLog("Animator 'Meter': replacing the controller from inside its own update or callbacks is refused"), 1);
    EXPECT_EQ(CountLog("Animator 'Meter': resetting from inside"), 2);
}

TEST(Animator, LayersRunApartAndTheLaterOneWins) {
    auto c = Controller(R"({
        "clips": [{"name": "Low", "tracks": [{"property": "x", "type": "float", "keys": [[0, 1]]},
                                             {"property": "y", "type": "float", "keys": [[0, 1]]}]},
                  {"name": "High", "tracks": [{"property": "x", "type": "float", "keys": [[0, 2]]}]}],
        "layers": [{"name": "Base", "states": [{"name": "Low", "clip": "Low"}]},
                   {"name": "Top", "states": [{"name": "Empty"}, {"name": "High", "clip": "High"}]}]})");
    Animator a(c);
    RecordingBinder binder;
    a.Bind(binder);
    // Top starts in Empty, which has no clip, so the x of the layer below shows through. Once High
    // plays on layer 1 its 2 replaces the 1 from Low, while y, which only Low animates, stays.
    a.Update(kFrame);
    EXPECT_FLOAT_EQ(binder.Float(":x"), 1.f);
    a.Play("High", 1);
    a.Update(kFrame);
    EXPECT_FLOAT_EQ(binder.Float(":x"), 2.f);
    EXPECT_FLOAT_EQ(binder.Float(":y"), 1.f);
    EXPECT_EQ(StateOf(a, 0), "Low");
    EXPECT_EQ(StateOf(a, 1), "High");
}

class CountingBehaviour : public StateBehaviour {
public:
    int enters = 0, updates = 0, exits = 0;
    std::string label;
    void OnStateEnter(Animator&, const AnimStateInfo&) override { ++enters; }
    void OnStateUpdate(Animator&, const AnimStateInfo&) override { ++updates; }
    void OnStateExit(Animator&, const AnimStateInfo&) override { ++exits; }
    bool SetField(std::string_view name, const AnimFieldValue& v) override {
        if (name != "label" || !std::holds_alternative<std::string>(v)) return false;
        label = std::get<std::string>(v);
        return true;
    }
};

TEST(Animator, NotifiesEnterAndExitToListenersAndBehaviours) {
    StateBehaviourRegistry registry;
    registry.Register<CountingBehaviour>("CountingBehaviour");
    auto c = Controller(R"({
        "parameters": [{"name": "appear", "type": "trigger"}, {"name": "disappear", "type": "trigger"}],
        "states": [
            {"name": "Hidden", "transitions": [{"to": "Appear", "when": ["appear"]}]},
            {"name": "Appear", "transitions": [{"to": "Disappear", "when": ["disappear"]}]},
            {"name": "Disappear", "behaviours": [{"type": "CountingBehaviour", "label": "meter"}],
             "transitions": [{"to": "Hidden", "exitTime": 0}]}]})",
                        "meter.json", {.behaviours = &registry});
    Animator a(c);
    std::vector<std::string> seen;
    int id = a.AddStateListener([&](AnimStateChange ch, const AnimStateInfo& s) {
        seen.push_back((ch == AnimStateChange::Entered ? "+" : "-") + std::string(s.name));
    });
    // Fetched before the first update: the Animator has its behaviours from construction, even
    // though no state is entered yet.
    auto* b = a.GetBehaviour<CountingBehaviour>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->label, "meter");
    EXPECT_TRUE(seen.empty());  // the default state is entered by the first update
    a.Update(kFrame);
    a.SetTrigger("appear");
    a.Update(kFrame);
    a.SetTrigger("disappear");
    // Disappear is entered here. Its exit time is 0, so the next update leaves it again for
    // Hidden; within that short stay OnStateUpdate must run exactly once.
    a.Update(kFrame);
    a.Update(kFrame);
    EXPECT_EQ(seen, (std::vector<std::string>{"+Hidden", "-Hidden", "+Appear", "-Appear", "+Disappear", "-Disappear", "+Hidden"}));
    EXPECT_EQ(b->enters, 1);
    EXPECT_EQ(b->updates, 1);
    EXPECT_EQ(b->exits, 1);
    a.RemoveStateListener(id);
    // Play exits Hidden and enters Appear, which would add two entries if the listener were still
    // there.
    a.Play("Appear");
    EXPECT_EQ(seen.size(), 7u);
}

TEST(Animator, PlayFromAnExitCallbackWins) {
    auto c = Controller(R"({"states": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    Animator a(c);
    // A zero step enters A without moving time, so that the Play below has an entered state to
    // exit.
    a.Update(0);
    std::vector<std::string> seen;
    a.AddStateListener([&](AnimStateChange ch, const AnimStateInfo& s) {
        seen.push_back((ch == AnimStateChange::Entered ? "+" : "-") + std::string(s.name));
        // This call is nested: Play("B") has announced the exit of A but not yet entered B. The
        // inner Play goes to C, and the outer one must notice that and give up B, or the animator
        // would end in B.
        if (ch == AnimStateChange::Exited && s.IsName("A")) a.Play("C");
    });
    a.Play("B");
    EXPECT_EQ(StateOf(a), "C");
    EXPECT_EQ(seen, (std::vector<std::string>{"-A", "+C"}));  // B was never entered, so never exited
}

TEST(Animator, ClipAndStateLengths) {
    Log::ClearRecord();
    auto c = Controller(R"({
        "clips": [{"name": "Fall", "length": 2}, {"name": "Idle", "length": 0.5, "loop": true}],
        "states": [{"name": "Idle", "clip": "Idle", "speed": 2}, {"name": "Fall", "clip": "Fall"}, {"name": "Empty"}]})");
    Animator a(c);
    EXPECT_EQ(a.ClipCount(), 2u);
    EXPECT_FLOAT_EQ(a.ClipLength(0), 2.f);  // authored order, not the order states use them
    EXPECT_FLOAT_EQ(a.ClipLength(1), 0.5f);
    EXPECT_FLOAT_EQ(a.ClipLength(7), 0.f);
    a.ClipLength(7);
    EXPECT_EQ(CountLog("Animator 'test': no clip at index 7"), 1);
    EXPECT_FLOAT_EQ(a.CurrentStateInfo().length, 0.25f);  // state speed 2
    EXPECT_TRUE(a.CurrentStateInfo().loop);
    a.Update(0.3f);
    // 0.3 s over an effective length of 0.25 s (0.5 s at speed 2) is 1.2.
    EXPECT_FLOAT_EQ(a.CurrentStateInfo().normalizedTime, 1.2f);  // passes counted, not wrapped
    a.Play("Empty");
    EXPECT_FLOAT_EQ(a.CurrentStateInfo().length, 0.f);
    // A state without a clip has no length to divide by, so it counts as finished, at time 1.
    EXPECT_FLOAT_EQ(a.CurrentStateInfo().normalizedTime, 1.f);
}

TEST(Animator, PlayAtNormalisedTimeOneShowsTheEndPose) {
    // In a looping clip, time 1 would show angle 0 if it were taken as the start of the next pass.
    // An explicit Play at 1 has to show 90 in both cases, and the zero step further down must not
    // wrap it either.
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        auto c = Controller(std::string(R"({"clips": [
            {"name": "Rest", "tracks": [{"property": "angle", "type": "float", "keys": [[0, 0]]}]},
            {"name": "Turn", "length": 1, "loop": )") + (loop ? "true" : "false") + R"(,
             "tracks": [{"property": "angle", "type": "float", "keys": [[0, 0], [1, 90]]}]}],
            "states": [{"name": "Rest", "clip": "Rest"}, {"name": "RotateLeftWindowHandleRight", "clip": "Turn"}]})");
        Animator a(c);
        RecordingBinder binder;
        a.Bind(binder);
        a.Play("RotateLeftWindowHandleRight", 0, 1);
        EXPECT_EQ(StateOf(a), "RotateLeftWindowHandleRight");
        EXPECT_FLOAT_EQ(binder.Float(":angle"), 90.f);  // written at once, before any update
        EXPECT_FLOAT_EQ(a.CurrentStateInfo().normalizedTime, 1.f);
        a.Update(0);
        EXPECT_FLOAT_EQ(binder.Float(":angle"), 90.f);
    }
}

TEST(Animator, DisabledMachineKeepsParametersAndResumes) {
    auto c = Controller(R"({
        "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Free", "type": "bool"}],
        "clips": [{"name": "Spin", "length": 1, "loop": true}],
        "states": [{"name": "Spin", "clip": "Spin", "transitions": [{"to": "Gone", "when": ["Go", "Free"]}]},
                   {"name": "Gone"}]})");
    Animator a(c);
    a.Update(0.25f);
    a.Enabled(false);
    a.SetBool("Free", true);
    a.SetTrigger("Go");
    // The whole call is ignored while disabled: the clip stays at 0.25 although a full second is
    // passed in, and the trigger isn't used up although its transition could fire.
    a.Update(1.f);
    EXPECT_EQ(StateOf(a), "Spin");
    EXPECT_FLOAT_EQ(a.CurrentStateInfo().normalizedTime, 0.25f);
    EXPECT_TRUE(a.IsTriggerSet("Go"));
    EXPECT_TRUE(a.GetBool("Free"));
    a.Enabled(true);
    a.Update(kFrame);
    EXPECT_EQ(StateOf(a), "Gone");
}

TEST(Animator, ResetReturnsToDefaultsAndEntersAgain) {
    auto c = Controller(R"({
        "parameters": [{"name": "Open", "type": "bool", "default": true}, {"name": "Speed", "type": "float", "default": 0.5}],
        "defaultState": "Closed",
        "states": [{"name": "Opened"}, {"name": "Closed", "transitions": [{"to": "Opened", "when": ["Open", "Speed > 1"]}]}]})");
    Animator a(c);
    int enters = 0;
    a.AddStateListener([&](AnimStateChange ch, const AnimStateInfo&) { enters += ch == AnimStateChange::Entered; });
    // Open is true by default, so raising Speed above 1 completes the conditions. The first update
    // then enters Closed and goes straight on to Opened.
    a.SetFloat("Speed", 2);
    a.Update(kFrame);
    EXPECT_EQ(StateOf(a), "Opened");
    a.SetBool("Open", false);
    a.Reset();
    EXPECT_EQ(StateOf(a), "Closed");
    EXPECT_TRUE(a.GetBool("Open"));
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0.5f);
    // Speed is back at 0.5, which fails "Speed > 1", so this update enters Closed again and stays
    // there.
    a.Update(kFrame);
    EXPECT_EQ(StateOf(a), "Closed");
    EXPECT_EQ(enters, 3);  // Closed, Opened, Closed again after the reset
}

TEST(Animator, UnknownNamesAreLoggedOncePerController) {
    Log::ClearRecord();
    auto c = Controller(R"({"name": "Door", "parameters": [{"name": "Open", "type": "trigger"}],
        "states": [{"name": "Idle"}]})");
    // Both animators share one controller, and each makes the same mistakes twice. Four chances
    // per message and one line logged show that the memory of what was reported goes with the
    // controller, not with the animator.
    Animator first(c), second(c);
    for (Animator* a : {&first, &second}) {
        for (int i = 0; i < 2; ++i) {
            a->SetTrigger("Opne");
            a->SetBool("IsOpen", true);
            a->SetInt("Count", 1);
            a->SetBool("Open", true);
            a->Play("Opening");
            a->SetTrigger(StringToHash("Nope"));
        }
    }
    const char* lines[] = {"Animator 'Door': no parameter named 'Opne'", "Animator 'Door': no parameter named 'IsOpen'",
                           "Animator 'Door': no parameter named 'Count'", "Animator 'Door': parameter 'Open' is a trigger, not a bool",
                           "Animator 'Door': no state named 'Opening'", "Animator 'Door': no parameter with id"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(CountLog(line), 1);
    }
    EXPECT_EQ(StateOf(first), "Idle");
}

TEST(Animator, HashedIdsReachTheSameParametersAndStates) {
    auto c = Controller(R"({
        "parameters": [{"name": "IsInventoryOpen", "type": "bool"}, {"name": "ChangeInventory", "type": "trigger"}],
        "states": [{"name": "Closed", "transitions": [{"to": "Open", "when": ["ChangeInventory", "IsInventoryOpen"]}]},
                   {"name": "Open"}]})");
    Animator a(c);
    const int isOpen = StringToHash("IsInventoryOpen"), change = StringToHash("ChangeInventory");
    a.SetBool(isOpen, true);
    a.SetTrigger(change);
    EXPECT_TRUE(a.GetBool("IsInventoryOpen"));
    a.Update(kFrame);
    EXPECT_EQ(a.CurrentStateInfo().nameHash, StringToHash("Open"));
    a.Play(StringToHash("Closed"));
    EXPECT_TRUE(a.CurrentStateInfo().IsName("Closed"));
}

TEST(Animator, CrossFadeBlendsNumbersAndSwitchesStepsHalfWay) {
    Log::ClearRecord();
    auto c = Controller(R"({
        "parameters": [{"name": "Go", "type": "trigger"}],
        "clips": [
            {"name": "Left", "tracks": [{"property": "x", "type": "float", "keys": [[0, 0]]},
                                        {"property": "on", "type": "bool", "keys": [[0, false]]}]},
            {"name": "Right", "tracks": [{"property": "x", "type": "float", "keys": [[0, 10]]},
                                         {"property": "on", "type": "bool", "keys": [[0, true]]},
                                         {"path": "missing", "property": "x", "type": "float", "keys": [[0, 1]]}]}],
        "states": [{"name": "Left", "clip": "Left", "transitions": [{"to": "Right", "when": ["Go"], "duration": 1}]},
                   {"name": "Right", "clip": "Right"}]})");
    Animator a(c);
    RecordingBinder binder;
    // Bind asks for a sink per track. The recorder returns null for the path "missing", which is
    // logged here, before the first update.
    a.Bind(binder);
    EXPECT_EQ(CountLog("Animator 'test': nothing to animate at 'missing' property 'x'"), 1);
    a.Update(0.1f);
    a.SetTrigger("Go");
    a.Update(0.1f);  // the fade starts: destination current, pose still the source
    EXPECT_EQ(StateOf(a), "Right");
    EXPECT_TRUE(a.IsInTransition());
    EXPECT_FLOAT_EQ(binder.Float(":x"), 0.f);
    struct Step {
        float dt, x;
        bool on, fading;
    };
    // The fade lasts 1 s between x = 0 and x = 10. After 0.25 s x is 2.5; after 0.5 s it is 5 and
    // the bool, which can't be blended, flips to the destination's value; after 1 s the fade is
    // over.
    const Step steps[] = {{0.25f, 2.5f, false, true}, {0.25f, 5.f, true, true}, {0.5f, 10.f, true, false}};
    for (const auto& s : steps) {
        a.Update(s.dt);
        SCOPED_TRACE(s.x);
        EXPECT_NEAR(binder.Float(":x"), s.x, 1e-4);
        EXPECT_EQ(std::get<bool>(binder.values[":on"]), s.on);
        EXPECT_EQ(a.IsInTransition(), s.fading);
    }
}

TEST(AnimClip, SamplesLinearStepAndClampedKeys) {
    AnimTrack t{.path = "", .property = "x", .type = AnimValueType::Float};
    // interp belongs to the key where a stretch begins: from 0 to 1 the value is linear, from 1 to
    // 2 it holds 10 until the key at 2 s.
    t.keys = {{.time = 0, .v = {0}}, {.time = 1, .v = {10}, .interp = AnimInterp::Step}, {.time = 2, .v = {20}}};
    AnimTrack s{.path = "", .property = "sprite", .type = AnimValueType::Sprite};
    s.keys = {{.time = 0, .text = "closed"}, {.time = 0.5f, .v = {3}}};
    struct Case {
        const AnimTrack* track;
        float time;
        AnimValue expected;
    };
    // Times before the first key and after the last one clamp: -1 gives 0 and 3 gives 20. A sprite
    // has nothing between two keys, so it changes exactly at 0.5.
    const Case cases[] = {{&t, -1, 0.f},   {&t, 0.5f, 5.f},           {&t, 1.5f, 10.f}, {&t, 3, 20.f},
                          {&s, 0.49f, std::string_view("closed")}, {&s, 0.5f, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(AnimClip::Sample(*c.track, c.time), c.expected);
    }
}

TEST(Animator, ACallbackThatThrowsLeavesTheMachineUsable) {
    auto c = Controller(R"({
        "parameters": [{"name": "Go", "type": "trigger"}],
        "clips": [{"name": "Run", "length": 1, "tracks": [{"property": "x", "type": "float", "keys": [[0, 0], [1, 1]]}],
                   "events": [{"time": 0.1, "method": "Ping"}]}],
        "states": [{"name": "Idle", "transitions": [{"to": "Run", "when": ["Go"]}]}, {"name": "Run", "clip": "Run"}]})");
    for (const char* where : {"listener", "event", "sink"}) {
        SCOPED_TRACE(where);
        Log::ClearRecord();
        Animator a(c);
        bool armed = true;
        // Throws only at the place under test and only while armed, so the same callbacks can run
        // quietly afterwards.
        auto boom = [&](std::string_view w) {
            if (armed && w == where) throw std::runtime_error("boom");
        };
        a.AddStateListener([&](AnimStateChange, const AnimStateInfo& s) {
            if (s.name == "Run") boom("listener");
        });
        a.OnEvent([&](const AnimEvent&) { boom("event"); });
        // Its sinks call fn through the binder's address, so the binder must stay alive and fn
        // must be set before a sink writes.
        struct Throwing : AnimBinder {
            std::function<void()> fn;
            std::unique_ptr<PropertySink> Bind(std::string_view, std::string_view, AnimValueType) override {
                return std::make_unique<FunctionSink>([this](const AnimValue&) { fn(); });
            }
        } binder;
        binder.fn = [&] { boom("sink"); };
        a.Bind(binder);
        a.Update(kFrame);
        a.SetTrigger("Go");
        // Twenty frames are about 0.33 s, long enough to enter Run, pass the event at 0.1 s and
        // write x, so each of the three places gets its chance to throw.
        EXPECT_THROW(for (int i = 0; i < 20; ++i) a.Update(kFrame), std::runtime_error);
        armed = false;
        a.Update(kFrame);
        a.SetController(c);  // refused if the machine still thought it was inside a callback
        EXPECT_EQ(CountLog("refused"), 0);
    }
}

}  // namespace
}  // namespace engine
