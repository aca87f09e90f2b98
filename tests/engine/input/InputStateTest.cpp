/*
 * Checks what an InputState reports for keys, mouse buttons, pointer motion and touches as actions
 * are applied frame by frame. BeginFrame drops what belongs to a single frame, such as edges,
 * motion sums and ended touches, while held buttons and the pointer position carry over. A reading
 * therefore depends on where it stands between BeginFrame and the actions. The cases also cover
 * ways of ending held input without a matching release, touches that act as the mouse, and the
 * names of keys.
 */
#include "engine/input/InputState.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// The flags are independent: down and up report changes during the frame, held the state after its
// last action. A tap within one frame reads down and up but not held.
struct Edge {
    bool down, held, up;
};

// One case runs against a key and against a mouse button: both follow the same edge rules.
struct EdgeCase {
    const char* name;
    std::vector<std::vector<bool>> frames;  // per frame: true = press, false = release, in order
    // Needs one entry for each entry of frames, because the loop indexes both with the same f.
    std::vector<Edge> expect;               // readings after each frame
};

TEST(InputState, EdgesAcrossFrames) {
    // In the third case the key is held when frame 1 starts; the release sets up, the new press
    // sets down, and the frame ends held, so all three read true.
    const EdgeCase cases[] = {
        {"press, hold, release", {{true}, {}, {false}, {}},
         {{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}}},
        {"press and release in one frame", {{true, false}, {}}, {{true, false, true}, {false, false, false}}},
        {"release and press again in one frame", {{true}, {false, true}}, {{true, true, false}, {true, true, true}}},
        {"a second press while held is no edge", {{true}, {true}}, {{true, true, false}, {false, true, false}}},
        {"a release of a key not held is no edge", {{false}}, {{false, false, false}}},
    };
    // Hides the device behind two functions, one that makes the action and one that reads the
    // flags, so one table of cases serves both.
    struct Target {
        const char* name;
        std::function<InputAction(bool)> action;
        std::function<Edge(const InputState&)> read;
    };
    const Target targets[] = {
        {"key", [](bool d) { return d ? InputAction::KeyDown(Key::Space) : InputAction::KeyUp(Key::Space); },
         [](const InputState& s) { return Edge{s.GetKeyDown(Key::Space), s.GetKey(Key::Space), s.GetKeyUp(Key::Space)}; }},
        {"right button", [](bool d) { return d ? InputAction::MouseDown(1) : InputAction::MouseUp(1); },
         [](const InputState& s) { return Edge{s.GetMouseButtonDown(1), s.GetMouseButton(1), s.GetMouseButtonUp(1)}; }},
    };
    for (const Target& t : targets)
        for (const EdgeCase& c : cases) {
            SCOPED_TRACE(std::string(t.name) + ": " + c.name);
            // A new state for each case: a key left held by the case before would turn its first
            // press into a repeat without an edge.
            InputState s;
            for (std::size_t f = 0; f < c.frames.size(); ++f) {
                s.BeginFrame();
                for (bool press : c.frames[f]) s.Apply(t.action(press));
                Edge e = t.read(s);
                SCOPED_TRACE("frame " + std::to_string(f));
                EXPECT_EQ(e.down, c.expect[f].down);
                EXPECT_EQ(e.held, c.expect[f].held);
                EXPECT_EQ(e.up, c.expect[f].up);
            }
        }
}

TEST(InputState, OutOfRangeButtonsAndKeysReadFalse) {
    InputState s;
    // Valid buttons end at 2, so this press must leave no trace, and reading index 3 or -1 must
    // give false.
    s.Apply(InputAction::MouseDown(3));
    s.Apply(InputAction::KeyDown(Key::None));
    EXPECT_FALSE(s.GetMouseButton(3));
    EXPECT_FALSE(s.GetMouseButtonDown(-1));
    EXPECT_FALSE(s.GetKeyDown(Key::None));
    EXPECT_FALSE(s.GetKey(Key::Count));
}

TEST(InputState, MotionAxesSumTheFramesMovesAndClearNextFrame) {
    InputState s;
    // Places the pointer before the measured frame. The two moves then add up from (100, 100): x
    // is 10 + 20 = 30 and y is -5 - 5 = -10.
    s.Apply(InputAction::PointerMove({100, 100}));
    s.BeginFrame();
    s.Apply(InputAction::PointerMove({110, 95}));
    s.Apply(InputAction::PointerMove({130, 90}));
    EXPECT_EQ(s.MousePosition(), (Vec2{130, 90}));
    EXPECT_FLOAT_EQ(s.GetAxis("Mouse X"), 30 * kMouseAxisPerPixel);
    EXPECT_FLOAT_EQ(s.GetAxis("Mouse Y"), -10 * kMouseAxisPerPixel);
    s.BeginFrame();
    EXPECT_EQ(s.GetAxis("Mouse X"), 0.f);
    EXPECT_EQ(s.MousePosition(), (Vec2{130, 90}));

    // Emptied first so that the count of 1 covers just the entry written for the unknown axis,
    // which reads 0.
    Log::ClearRecord();
    EXPECT_EQ(s.GetAxis("Horizontal"), 0.f);
    ASSERT_EQ(Log::Record().size(), 1u);
    EXPECT_NE(Log::Record()[0].text.find("Horizontal"), std::string::npos);
}

TEST(InputState, ResetInputAxesNeedsAFreshPress) {
    InputState s;
    // Gives the later move a starting point; without the reset "Mouse X" would show 30 pixels of
    // motion.
    s.Apply(InputAction::PointerMove({10, 10}));
    s.BeginFrame();
    s.Apply(InputAction::MouseDown(0));
    s.Apply(InputAction::KeyDown(Key::R));
    s.Apply(InputAction::PointerMove({40, 10}));
    s.Apply(InputAction::Wheel({0, 2}));
    s.ResetInputAxes();
    EXPECT_FALSE(s.GetMouseButtonDown(0));
    EXPECT_FALSE(s.GetMouseButton(0));
    EXPECT_FALSE(s.GetKey(Key::R));
    EXPECT_EQ(s.GetAxis("Mouse X"), 0.f);
    EXPECT_EQ(s.MouseScrollDelta(), (Vec2{}));
    EXPECT_EQ(s.MousePosition(), (Vec2{40, 10}));  // the pointer itself stays

    s.BeginFrame();
    EXPECT_FALSE(s.GetMouseButton(0));  // still suppressed while physically held
    // The release ends the suppression without an up edge, which is why the press in the following
    // frame counts as a new one.
    s.BeginFrame();
    s.Apply(InputAction::MouseUp(0));
    s.Apply(InputAction::KeyUp(Key::R));
    EXPECT_FALSE(s.GetMouseButtonUp(0));  // the press began before the reset: no click
    EXPECT_FALSE(s.GetKeyUp(Key::R));
    s.BeginFrame();
    s.Apply(InputAction::MouseDown(0));
    EXPECT_TRUE(s.GetMouseButtonDown(0));
    EXPECT_TRUE(s.GetMouseButton(0));
}

TEST(InputState, TouchPhasesDeltasAndMouseEmulation) {
    InputState s;
    s.BeginFrame();
    // The finger id, 4, is not its index: GetTouch takes a position in the list. This first finger
    // also drives the pointer and button 0.
    s.Apply(InputAction::TouchDown(4, {100, 50}));
    ASSERT_EQ(s.TouchCount(), 1);
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(s.GetMouseButtonDown(0));
    EXPECT_EQ(s.MousePosition(), (Vec2{100, 50}));

    s.BeginFrame();
    s.Apply(InputAction::TouchDown(7, {300, 50}));  // a second finger: no effect on the pointer
    s.Apply(InputAction::TouchMove(4, {110, 40}));
    ASSERT_EQ(s.TouchCount(), 2);
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Moved);
    // Delta is measured from the position in the frame before: 110 - 100 = 10 and 40 - 50 = -10.
    EXPECT_EQ(s.GetTouch(0).deltaPosition, (Vec2{10, -10}));
    EXPECT_EQ(s.GetTouch(1).id, 7);
    EXPECT_EQ(s.MousePosition(), (Vec2{110, 40}));
    EXPECT_TRUE(s.GetMouseButton(0));

    s.BeginFrame();
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(s.GetTouch(0).deltaPosition, (Vec2{}));
    s.Apply(InputAction::TouchUp(4));
    EXPECT_EQ(s.TouchCount(), 2);  // ended touches stay listed for their frame
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(s.GetMouseButtonUp(0));

    s.BeginFrame();
    // Finger 4 has left the list, so finger 7 moves from index 1 to 0. Follow a finger across
    // frames by its id, not by its index.
    ASSERT_EQ(s.TouchCount(), 1);
    EXPECT_EQ(s.GetTouch(0).id, 7);
    s.Apply(InputAction::TouchMove(7, {200, 50}));
    EXPECT_EQ(s.MousePosition(), (Vec2{110, 40}));  // the remaining finger does not take over
    EXPECT_FALSE(s.GetMouseButton(0));

    InputState off;
    off.SetTouchEmulatesMouse(false);
    off.Apply(InputAction::TouchDown(0, {5, 5}));
    EXPECT_FALSE(off.GetMouseButton(0));
    EXPECT_EQ(off.MousePosition(), (Vec2{}));
}

TEST(InputState, ReleaseAllEndsEverythingHeld) {
    InputState s;
    s.Apply(InputAction::KeyDown(Key::A));
    s.Apply(InputAction::MouseDown(2));
    s.Apply(InputAction::TouchDown(0, {1, 1}));
    // Puts the presses in an earlier frame, so the readings below come from things that were
    // already held.
    s.BeginFrame();
    s.ReleaseAll();
    EXPECT_TRUE(s.GetKeyUp(Key::A));
    EXPECT_TRUE(s.GetMouseButtonUp(2));
    // Button 0 was never pressed directly; it is held through the touch and has to be released
    // with it.
    EXPECT_TRUE(s.GetMouseButtonUp(0));
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Ended);
}

TEST(Key, NamesRoundTripAndAliases) {
    // Runs over the numeric values, so a key in this range fails if it has no name of its own or
    // shares one with another key.
    for (int k = 1; k < kKeyCount; ++k) {
        Key key = static_cast<Key>(k);
        SCOPED_TRACE(std::string(KeyToName(key)));
        EXPECT_EQ(NameToKey(KeyToName(key)), key);
    }
    // Lower case and alternative names are accepted, but a near match is not: "Alpha" without a
    // digit and "Spacebar" both give None.
    const std::pair<const char*, Key> aliases[] = {
        {"space", Key::Space}, {"r", Key::R}, {"Enter", Key::Return}, {"Esc", Key::Escape},
        {"Alpha3", Key::Digit3}, {"Alpha", Key::None}, {"", Key::None}, {"Spacebar", Key::None},
    };
    for (auto [name, key] : aliases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(NameToKey(name), key);
    }
}

}  // namespace
}  // namespace engine
