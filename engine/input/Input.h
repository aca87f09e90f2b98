#pragma once
// Game code's view of this frame's input, over the running engine's InputSystem:
//   if (Input::GetKeyUp(Key::Space)) ...; if (Input::GetMouseButtonDown(0)) ...
// Without an installed input system everything reads as idle. Input does not follow the
// time scale: it is read once per frame whatever the clock does.

#include "engine/input/InputState.h"
#include "engine/input/Key.h"
#include "engine/math/Vec.h"

#include <string_view>

namespace engine {

struct Input {
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    /// 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Screen pixels, origin lower-left, z 0.
    static Vec3 mousePosition();
    /// Where the pointer was as the button last went down, z 0.
    static Vec3 mousePressPosition(int button);
    static Vec2 mouseScrollDelta();
    /// The window lost focus this frame.
    static bool focusLost();
    /// "Mouse X" / "Mouse Y" (see InputState::GetAxis).
    static float GetAxis(std::string_view name);
    static int touchCount();
    /// A touch of this frame; an index outside [0, touchCount) gives an empty touch.
    static Touch GetTouch(int index);
    /// See InputState::ResetInputAxes: also clears this frame's edges and holds.
    static void ResetInputAxes();
    /// See InputState::ConsumeMouseEdges: this frame's clicks and wheel are gone for later readers.
    static void ConsumeMouseEdges();
    /// The screen size in pixels, as the app set it.
    static int screenWidth();
    static int screenHeight();
};

}  // namespace engine
