#pragma once
// One raw change to the input state: a key or button going down or up, the pointer moving,
// a wheel turn or a finger event. Every source (SDL, scripts) feeds the state through these,
// so a recording of them replays to the same state frame for frame.

#include "engine/input/Key.h"
#include "engine/math/Vec.h"

#include <cstdint>

namespace engine {

enum class InputActionKind : std::uint8_t { KeyDown, KeyUp, MouseDown, MouseUp, PointerMove, Wheel, TouchDown, TouchMove, TouchUp, FocusLost };

struct InputAction {
    InputActionKind kind = InputActionKind::PointerMove;
    Key key = Key::None;
    int index = 0;      ///< mouse button (0 left, 1 right, 2 middle) or touch id
    Vec2 value{};       ///< pointer/touch position in screen pixels, or the wheel delta

    static InputAction KeyDown(Key k) { return {InputActionKind::KeyDown, k, 0, {}}; }
    static InputAction KeyUp(Key k) { return {InputActionKind::KeyUp, k, 0, {}}; }
    static InputAction MouseDown(int button) { return {InputActionKind::MouseDown, Key::None, button, {}}; }
    static InputAction MouseUp(int button) { return {InputActionKind::MouseUp, Key::None, button, {}}; }
    static InputAction PointerMove(Vec2 pixels) { return {InputActionKind::PointerMove, Key::None, 0, pixels}; }
    static InputAction Wheel(Vec2 delta) { return {InputActionKind::Wheel, Key::None, 0, delta}; }
    static InputAction TouchDown(int id, Vec2 pixels) { return {InputActionKind::TouchDown, Key::None, id, pixels}; }
    static InputAction TouchMove(int id, Vec2 pixels) { return {InputActionKind::TouchMove, Key::None, id, pixels}; }
    static InputAction TouchUp(int id) { return {InputActionKind::TouchUp, Key::None, id, {}}; }
    /// The window lost the keyboard and mouse: everything held is released.
    static InputAction FocusLost() { return {InputActionKind::FocusLost, Key::None, 0, {}}; }

    bool operator==(const InputAction&) const = default;
};

}  // namespace engine
