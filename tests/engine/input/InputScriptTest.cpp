/*
 * Checks the text form of input in both directions: lines parsed into actions timed in frames, and
 * input states recorded back into lines. ScriptedInput queues a parsed script and applies what is
 * due to an InputState, while InputRecorder captures a state frame by frame and produces the text;
 * RoundTrip joins the two. Positions in the text are fractions of the viewport and times are
 * seconds, so recording and replay must use the same viewport. Within a frame the order is
 * BeginFrame, then the actions, then the capture or the reading.
 */
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

// With a fixed step of 1/60 second, 0.5 seconds is 30 frames; the position 0.5 0.5 is pixel (960,
// 540).
const InputViewport kViewport{1920, 1080, 1.0 / 60.0};

TEST(InputScript, ParsesLinesIntoTimedActions) {
    struct Case {
        const char* line;
        std::vector<TimedInputAction> actions;
        // How far the command moves the script on. Action frames are offsets from the command's
        // own start, so the two are checked separately.
        int frames;
    };
    const Vec2 centre{960, 540};
    // The drag row shows the timing: 0.05 seconds is 3 frames, so the pointer moves a third of the
    // way in each, x going 640, 1280, 1920 and y 180, 360, 540. The release follows one frame
    // later with the end position repeated, which makes 4 frames. A key or click without a
    // duration is held for one frame.
    const Case cases[] = {
        {"wait 0.5", {}, 30},
        {"wait 0", {}, 0},
        {"  # a comment", {}, 0},
        {"pointer 0.5 0.5", {{0, InputAction::PointerMove(centre)}}, 0},
        {"mouse-down right", {{0, InputAction::MouseDown(1)}}, 0},
        {"key Space", {{0, InputAction::KeyDown(Key::Space)}, {1, InputAction::KeyUp(Key::Space)}}, 1},
        {"key 1 0.25", {{0, InputAction::KeyDown(Key::Digit1)}, {15, InputAction::KeyUp(Key::Digit1)}}, 15},
        {"key-up escape", {{0, InputAction::KeyUp(Key::Escape)}}, 0},
        {"click-at 0.5 0.5",
         {{0, InputAction::PointerMove(centre)}, {0, InputAction::MouseDown(0)},
          {1, InputAction::PointerMove(centre)}, {1, InputAction::MouseUp(0)}}, 1},
        {"rclick", {{0, InputAction::MouseDown(1)}, {1, InputAction::MouseUp(1)}}, 1},
        {"drag 0 0 1 0.5 0.05",
         {{0, InputAction::PointerMove({0, 0})}, {0, InputAction::MouseDown(0)},
          {1, InputAction::PointerMove({640, 180})}, {2, InputAction::PointerMove({1280, 360})},
          {3, InputAction::PointerMove({1920, 540})}, {4, InputAction::PointerMove({1920, 540})},
          {4, InputAction::MouseUp(0)}}, 4},
        {"touch-move 3 0 1", {{0, InputAction::TouchMove(3, {0, 1080})}}, 0},
        {"focus-lost", {{0, InputAction::FocusLost()}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        InputParse p = ParseInputCommand(c.line, kViewport);
        // Stops the test on a refusal, since the command is worth comparing only after a
        // successful parse.
        ASSERT_EQ(p.status, InputParseStatus::Ok) << p.error;
        EXPECT_EQ(p.command.actions, c.actions);
        EXPECT_EQ(p.command.frames, c.frames);
    }
}

TEST(InputScript, RefusesMalformedLinesAndPassesOthersOn) {
    // A known command word with wrong arguments is an error, not a line for someone else. That
    // covers missing or extra words, unknown keys, a negative wait, button 3 and durations that
    // are numbers but too long, such as 3601 for a wait or 61 for a drag.
    const char* malformed[] = {"wait", "wait -1", "wait soon", "key Spacebar", "key", "mouse-down 3",
                               "click-at 0.5", "drag 0 0 1 1", "touch-up", "pointer 1 2 3", "key-down A B",
                               // not finite, or long enough to hang the run or fill the memory
                               "wait nan", "wait inf", "wait 3601", "key Space 1e9", "click-at 0.5 0.5 nan",
                               "drag 0 0 1 1 1e9", "drag 0 0 1 1 61", "pinch 0.5 0.5 0.1 0.2 1e12",
                               "drag nan 0 1 1 1", "pinch 0.5 0.5 inf 0.2 1"};
    for (const char* line : malformed) {
        SCOPED_TRACE(line);
        EXPECT_EQ(ParseInputCommand(line, kViewport).status, InputParseStatus::Malformed);
    }
    // NotInput tells the caller that another reader may own the line. The command word alone does
    // not decide it: "rclick" is input, "rclick Door" is not.
    for (const char* line : {"click Door", "rclick Door", "expect-log \"x\"", "wait-log \"x\""}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(ParseInputCommand(line, kViewport).status, InputParseStatus::NotInput);
    }
}

TEST(InputScript, PinchMovesTwoFingersApart) {
    InputState s;
    ScriptedInput script;
    std::string error;
    ASSERT_TRUE(script.QueueScript("pinch 0.5 0.5 0.1 0.2 0.0333", 1, kViewport, &error)) << error;
    float previous = 0;
    // The 0.0333 seconds come to 1.998 frames, rounded to 2 moves; with the frame that puts the
    // fingers down, that makes the three frames of this loop. The distance must grow in each and
    // end at 0.2 of the width, 0.2 * 1920 = 384.
    for (int f = 1; f <= 3; ++f) {
        s.BeginFrame();
        script.ApplyDue(s);
        ASSERT_EQ(s.TouchCount(), 2);
        float d = s.GetTouch(1).position.x - s.GetTouch(0).position.x;
        if (f > 1) {
            EXPECT_GT(d, previous);
        }
        previous = d;
    }
    EXPECT_FLOAT_EQ(previous, 384);
    // The fingers lift in a fourth frame of their own, after the last move, and nothing may remain
    // queued.
    s.BeginFrame();
    script.ApplyDue(s);
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(script.Pending(), 0u);
}

// Plays `frames` (actions per frame) into a live state while recording, then replays the
// recording into a second state and checks every frame reads the same.
std::string RoundTrip(const std::vector<std::vector<InputAction>>& frames) {
    InputState live;
    InputRecorder recorder(kViewport);
    std::vector<InputState> seen;
    for (const auto& actions : frames) {
        live.BeginFrame();
        for (const InputAction& a : actions) live.Apply(a);
        recorder.Capture(live);
        // Stores a copy, because live keeps changing and each replayed frame is compared with the
        // state as it was then.
        seen.push_back(live);
    }
    std::string text = recorder.Text();

    InputState replay;
    ScriptedInput script;
    std::string error;
    // The script starts at frame 1, the frame that the first BeginFrame opens, so frame f of the
    // vector is replayed as frame f + 1.
    EXPECT_TRUE(script.QueueScript(text, 1, kViewport, &error)) << error;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        replay.BeginFrame();
        script.ApplyDue(replay);
        EXPECT_TRUE(replay.SameAs(seen[f])) << "frame " << f + 1 << " of\n" << text;
    }
    EXPECT_EQ(script.Pending(), 0u);
    return text;
}

TEST(InputRecorder, CompactLinesForClicksKeysAndDrags) {
    std::vector<std::vector<InputAction>> frames(40);
    // Spreads a command's actions over the frames from the given index. There is no bounds check:
    // the command must end within the 40 entries, as the last one does at index 33.
    auto put = [&](int frame, const InputCommand& c) {
        for (const TimedInputAction& t : c.actions) frames[frame + t.frame].push_back(t.action);
    };
    put(2, MakeClick({333, 107}, 0));
    put(6, MakeKeyPress(Key::Space, 12));
    put(20, MakeDrag({100, 100}, {400, 250}, 6));
    put(30, MakeClick({1, 1079}, 1, 3));
    // The waits fill the gaps between commands. The click starts at index 2 after two quiet frames
    // (2/60, written 0.03) and ends at 3, so three more frames (0.05) lead to the key at 6.
    // Rounding to two decimals is harmless here because 0.03 * 60 = 1.8 still rounds to 2 frames.
    EXPECT_EQ(RoundTrip(frames),
              "wait 0.03\n"
              "click-at 0.1734375 0.099074074\n"
              "wait 0.05\n"
              "key Space 0.2\n"
              "wait 0.03\n"
              "drag 0.052083333 0.09259259 0.20833333 0.23148148 0.1\n"
              "wait 0.05\n"
              "rclick-at 0.00052083333 0.9990741 0.05\n"
              "wait 0.1\n");  // the quiet frames at the end of the session replay too
}

TEST(InputRecorder, IrregularInputReplaysFrameForFrame) {
    // Live input as it really comes: moves every frame with a press held for a while,
    // keys overlapping, a wheel turn, two fingers and a press and release in one frame.
    std::vector<std::vector<InputAction>> frames(30);
    // The squared term makes the steps uneven (x is 10, 11, 14, 19), so the even steps of a drag
    // line could not reproduce the held press.
    for (int f = 0; f < 12; ++f) frames[f].push_back(InputAction::PointerMove({10.f + f * f, 700.f - 3 * f}));
    frames[1].push_back(InputAction::MouseDown(0));
    frames[9].push_back(InputAction::MouseUp(0));
    frames[3].push_back(InputAction::KeyDown(Key::LeftShift));
    frames[4].push_back(InputAction::KeyDown(Key::D));
    frames[5].push_back(InputAction::KeyUp(Key::LeftShift));
    frames[7].push_back(InputAction::KeyUp(Key::D));
    frames[8].push_back(InputAction::Wheel({0, -1.5f}));
    frames[14] = {InputAction::TouchDown(0, {500.25f, 300.5f}), InputAction::TouchDown(1, {700, 300})};
    frames[15] = {InputAction::TouchMove(0, {480.125f, 300.5f}), InputAction::TouchMove(1, {733.3f, 301})};
    frames[17] = {InputAction::TouchUp(1), InputAction::TouchUp(0)};
    frames[20] = {InputAction::MouseDown(2), InputAction::MouseUp(2), InputAction::KeyDown(Key::Digit2),
                  InputAction::KeyUp(Key::Digit2)};
    frames[23] = {InputAction::KeyDown(Key::Tab)};
    // Tab gets no KeyUp of its own; whatever losing focus does to it must read the same in the
    // replay.
    frames[25] = {InputAction::FocusLost()};
    RoundTrip(frames);
}

TEST(InputRecorder, StartsAtTheFirstCapturedFrame) {
    InputState live;
    // The state has already counted five frames, yet they must not show up in the text. The wait
    // of 0.02 is the one quiet captured frame, 1/60 rounded.
    for (int i = 0; i < 5; ++i) live.BeginFrame();
    InputRecorder recorder(kViewport);
    recorder.Capture(live);
    live.BeginFrame();
    live.Apply(InputAction::KeyDown(Key::P));
    recorder.Capture(live);
    recorder.Capture(live);  // a second capture in one frame adds nothing
    EXPECT_EQ(recorder.Text(), "wait 0.02\nkey-down P\n");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A live session is recorded in its own time, whatever its frame rate: at 20 frames a second
// a click one second in is replayed one second in (60 fixed frames), not after 20 frames.
TEST(InputRecorder, LiveSessionsAreRecordedInRealTime) {
    struct Case { const char* name; double dt; const char* text; };
    const Case cases[] = {
        {"20 fps", 0.05, "wait 1\nclick-at 0.5 0.5 0.05\nwait 0.95\n"},
        {"60 fps", 1.0 / 60, "wait 1\nclick-at 0.5 0.5\nwait 0.98\n"},
        // Faster than the replay's frames: the press and the release still get a frame each.
        {"144 fps", 1.0 / 144, "wait 1\nclick-at 0.5 0.5\nwait 0.98\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputState live;
        InputRecorder recorder(kViewport);
        // Rounded to the nearest whole number, since dividing by an inexact dt can land just below
        // it and a plain cast would lose a frame.
        const int frames = static_cast<int>(std::lround(2.0 / c.dt));
        const int press = static_cast<int>(std::lround(1.0 / c.dt));
        for (int f = 0; f <= frames; ++f) {
            live.BeginFrame();
            // The comma operator keeps both calls under the unbraced if.
            if (f == press) live.Apply(InputAction::PointerMove({960, 540})), live.Apply(InputAction::MouseDown(0));
            if (f == press + 1) live.Apply(InputAction::PointerMove({960, 540})), live.Apply(InputAction::MouseUp(0));
            // The time passed in sets the length of the waits. At 20 fps the release comes 0.05
            // seconds after the press, or 3 replay frames, leaving 57 of the 120 (0.95). At 144
            // fps it falls on replay frame 60.4, which would round to the press's own frame 60, so
            // it moves to 61 and leaves 59 (0.98).
            recorder.Capture(live, f * c.dt);
        }
        EXPECT_EQ(recorder.Text(), c.text);
    }
}

}  // namespace
}  // namespace engine
