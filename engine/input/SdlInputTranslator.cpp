/*
 * Maps each supported SDL event to one or more InputActions and applies them to the given
 * InputState at once, in event order. Keys and buttons go through stateless lookups, while
 * positions depend on the stored window size and touches on the map from SDL finger ids to small
 * ids. That map gains an entry on finger down and loses it on finger up or focus loss, so motion
 * and release events of unknown fingers are swallowed. Resize events must pass through here too,
 * or later positions would be computed from the old size.
 */
#include "engine/input/SdlInputTranslator.h"

#include "engine/input/InputState.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

Key FromSdl(SDL_Keycode sym) {
    // SDL gives printable keys their character codes, so letters and digits form unbroken runs
    // that map by offset: SDLK_c is SDLK_a + 2 and gives Key::A + 2, which is Key::C. The Key enum
    // must keep its runs in the same order.
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_SPACE: return Key::Space;
        // Both Enter keys share one Key, so the state cannot tell them apart.
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_INSERT: return Key::Insert;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        case SDLK_MINUS: return Key::Minus;
        case SDLK_EQUALS: return Key::Equals;
        case SDLK_LEFTBRACKET: return Key::LeftBracket;
        case SDLK_RIGHTBRACKET: return Key::RightBracket;
        case SDLK_SEMICOLON: return Key::Semicolon;
        case SDLK_QUOTE: return Key::Quote;
        case SDLK_COMMA: return Key::Comma;
        case SDLK_PERIOD: return Key::Period;
        case SDLK_SLASH: return Key::Slash;
        case SDLK_BACKSLASH: return Key::Backslash;
        case SDLK_BACKQUOTE: return Key::BackQuote;
        default: return Key::None;
    }
}

// Buttons are numbered left 0, right 1, middle 2, unlike SDL's own order, which puts middle
// second; -1 marks a button that is not handled.
int ButtonFromSdl(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

// Returns the small id of an SDL finger, or -1 if it is unknown and create is false. With ids 0
// and 2 in use, a new finger gets 1.
int SdlInputTranslator::FingerId(std::int64_t sdlFinger, bool create) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

bool SdlInputTranslator::Translate(const SDL_Event& e, InputState& state) {
    // With height_ 720, y 0 at the top becomes 719 and y 719 becomes 0.
    auto pixel = [&](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(height_ - 1 - y)}; };
    auto fingerPixel = [&](float x, float y) {
        // Scaling by size - 1 makes 1.0 land on the last pixel instead of one past it: at width_
        // 1280, x 1.0 gives 1279.
        return Vec2{x * static_cast<float>(width_ - 1), (1.f - y) * static_cast<float>(height_ - 1)};
    };
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats report true although nothing is applied: they are input, just not a new
            // press.
            if (e.key.repeat) return true;
            Key k = FromSdl(e.key.keysym.sym);
            if (k == Key::None) return false;
            state.Apply(e.type == SDL_KEYDOWN ? InputAction::KeyDown(k) : InputAction::KeyUp(k));
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            state.Apply(InputAction::PointerMove(pixel(e.motion.x, e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            int b = ButtonFromSdl(e.button.button);
            // Checked before the move below, so an unhandled button leaves the pointer where it
            // was.
            if (b < 0) return false;
            // Every press and release carries its position, so that a recording of them
            // replays as the same clicks.
            state.Apply(InputAction::PointerMove(pixel(e.button.x, e.button.y)));
            state.Apply(e.type == SDL_MOUSEBUTTONDOWN ? InputAction::MouseDown(b) : InputAction::MouseUp(b));
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // SDL negates the wheel values when the system scrolls in flipped direction; the sign
            // undoes that, so both settings feed the state alike.
            float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            state.Apply(InputAction::Wheel({sign * static_cast<float>(e.wheel.x), sign * static_cast<float>(e.wheel.y)}));
            return true;
        }
        case SDL_FINGERDOWN: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            int id = FingerId(e.tfinger.fingerId, true);
            state.Apply(InputAction::TouchDown(id, fingerPixel(e.tfinger.x, e.tfinger.y)));
            return true;
        }
        case SDL_FINGERMOTION: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            int id = FingerId(e.tfinger.fingerId, false);
            if (id >= 0) state.Apply(InputAction::TouchMove(id, fingerPixel(e.tfinger.x, e.tfinger.y)));
            return true;
        }
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            int id = FingerId(e.tfinger.fingerId, false);
            if (id < 0) return true;
            // The local id is still needed below, but the map entry goes now, so the next finger
            // down can take this id.
            fingers_.erase(e.tfinger.fingerId);
            Vec2 at = fingerPixel(e.tfinger.x, e.tfinger.y);
            // TouchUp carries no position, so a finger lifted away from its last known place is
            // first moved there. The break leaves the loop straight after Apply, which may change
            // the touches being iterated.
            for (const Touch& t : state.Touches())
                if (t.id == id && t.position != at) {
                    state.Apply(InputAction::TouchMove(id, at));
                    break;
                }
            state.Apply(InputAction::TouchUp(id));
            return true;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                SetWindowSize(e.window.data1, e.window.data2);
                return true;
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Dropping the ids together with the held input makes late motion or release
                // events of these fingers resolve to -1 and be ignored.
                fingers_.clear();
                state.Apply(InputAction::FocusLost());
                return true;
            }
            return false;
        default: return false;
    }
}

}  // namespace engine
