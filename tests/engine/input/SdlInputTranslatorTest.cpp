/*
 * Feeds hand-made SDL events through a SdlInputTranslator into an InputState and reads the state
 * back, so no window or real device is needed. The helper functions return a zeroed event with
 * just the fields a test cares about filled in. Translate writes into the state it is given, and
 * BeginFrame on that state separates what happened in this frame from what is merely still held.
 * The order of those two calls therefore decides what edge queries such as GetKeyDown and
 * GetMouseButtonUp report.
 */
#include "engine/input/SdlInputTranslator.h"

#include "engine/input/InputState.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// The default which of 0 stands for a real mouse; passing SDL_TOUCH_MOUSEID instead imitates the
// mouse events SDL makes out of touches.
SDL_Event Button(bool down, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event KeyEvent(bool down, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels. The default
// device 1 only has to differ from SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// For a size change data1 and data2 carry the new width and height; a focus event leaves them at
// zero.
SDL_Event Window(Uint8 event, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

TEST(SdlInputTranslator, MouseFlipsYAndPressesCarryTheirPosition) {
    SdlInputTranslator t(800, 600);
    InputState s;
    t.Translate(Motion(10, 0), s);
    EXPECT_EQ(s.MousePosition(), (Vec2{10, 599}));  // top row of the window
    s.BeginFrame();
    t.Translate(Button(true, SDL_BUTTON_RIGHT, 20, 599), s);
    EXPECT_EQ(s.MousePosition(), (Vec2{20, 0}));
    // SDL numbers the right button 3, while the state knows it as 1.
    EXPECT_TRUE(s.GetMouseButtonDown(1));
    // Measured from the position before BeginFrame: 20 - 10 = 10 and 0 - 599 = -599.
    EXPECT_EQ(s.PointerDelta(), (Vec2{10, -599}));

    // The flip must follow the new height: 300 - 1 - 0 = 299 for the top row.
    t.Translate(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 300), s);
    t.Translate(Motion(0, 0), s);
    EXPECT_EQ(s.MousePosition(), (Vec2{0, 299}));
}

TEST(SdlInputTranslator, IgnoredEvents) {
    SdlInputTranslator t(800, 600);
    InputState s;
    // SDL's synthetic mouse from touch and touch from mouse would double every press.
    t.Translate(Button(true, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID), s);
    t.Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), s);
    t.Translate(Button(true, SDL_BUTTON_X1, 5, 5), s);
    EXPECT_FALSE(s.GetMouseButton(0));
    EXPECT_EQ(s.TouchCount(), 0);
    EXPECT_TRUE(s.FrameActions().empty());

    t.Translate(KeyEvent(true, SDLK_r), s);
    // Ends the frame of the real press, so a GetKeyDown seen below could only come from the
    // repeat.
    s.BeginFrame();
    t.Translate(KeyEvent(true, SDLK_r, 1), s);  // auto-repeat while held
    EXPECT_FALSE(s.GetKeyDown(Key::R));
    EXPECT_TRUE(s.GetKey(Key::R));
}

TEST(SdlInputTranslator, KeysByPrintedCharacter) {
    const std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_SPACE, Key::Space}, {SDLK_ESCAPE, Key::Escape}, {SDLK_a, Key::A}, {SDLK_z, Key::Z},
        {SDLK_1, Key::Digit1},    {SDLK_KP_ENTER, Key::Return}, {SDLK_F12, Key::F12}, {SDLK_LEFT, Key::Left},
    };
    SdlInputTranslator t(10, 10);
    for (auto [sym, key] : keys) {
        SCOPED_TRACE(std::string(KeyToName(key)));
        InputState s;
        EXPECT_TRUE(t.Translate(KeyEvent(true, sym), s));
        EXPECT_TRUE(s.GetKeyDown(key));
    }
}

TEST(SdlInputTranslator, FingersBecomePixelsWithSmallIds) {
    // With 101 by 51 pixels the last column is 100 and the last row 50, so 0.5 across lands on
    // exactly 50, and y 0 at the top flips to 50.
    SdlInputTranslator t(101, 51);
    InputState s;
    t.Translate(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.f), s);
    t.Translate(Finger(SDL_FINGERDOWN, 42, 1.f, 1.f), s);
    ASSERT_EQ(s.TouchCount(), 2);
    EXPECT_EQ(s.GetTouch(0).id, 0);
    EXPECT_EQ(s.GetTouch(0).position, (Vec2{50, 50}));
    EXPECT_EQ(s.GetTouch(1).id, 1);
    EXPECT_EQ(s.GetTouch(1).position, (Vec2{100, 0}));
    EXPECT_TRUE(s.GetMouseButton(0));  // the first finger drives the left button

    s.BeginFrame();
    t.Translate(Finger(SDL_FINGERUP, 9001, 0.f, 0.f), s);  // lifts somewhere else: moves first
    EXPECT_EQ(s.GetTouch(0).deltaPosition, (Vec2{-50, 0}));
    EXPECT_TRUE(s.GetMouseButtonUp(0));
    s.BeginFrame();
    t.Translate(Finger(SDL_FINGERDOWN, 77, 0.f, 0.f), s);  // reuses the freed id
    // The lifted finger has left the list, so finger 42 moved down to index 0 and the new one sits
    // at index 1 with id 0. Index and id are not the same thing.
    EXPECT_EQ(s.GetTouch(1).id, 0);
}

TEST(SdlInputTranslator, FocusLossReleasesEverything) {
    SdlInputTranslator t(100, 100);
    InputState s;
    t.Translate(KeyEvent(true, SDLK_d), s);
    t.Translate(Button(true, SDL_BUTTON_LEFT, 1, 1), s);
    t.Translate(Finger(SDL_FINGERDOWN, 3, 0.2f, 0.2f), s);
    // Puts the presses in an earlier frame, so the releases checked below come from the focus loss
    // alone.
    s.BeginFrame();
    t.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST), s);
    EXPECT_TRUE(s.FocusLost()) << "what opens a level's pause menu";
    EXPECT_TRUE(s.GetKeyUp(Key::D));
    EXPECT_TRUE(s.GetMouseButtonUp(0));
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Ended);
    // A finger event that arrives after the loss refers to a forgotten finger.
    t.Translate(Finger(SDL_FINGERMOTION, 3, 0.9f, 0.9f), s);
    EXPECT_EQ(s.GetTouch(0).deltaPosition, (Vec2{}));
    s.BeginFrame();
    EXPECT_FALSE(s.FocusLost()) << "for one frame only";
}

}  // namespace
}  // namespace engine
