#pragma once
// Keyboard keys by the names play scripts and authored key fields use ("Space", "R", "1",
// "Escape", "Up"...). Letters and digits are the characters they print, whatever the
// keyboard layout; NameToKey accepts any letter case and a few aliases ("Enter", "Esc").

#include <cstdint>
#include <string_view>

namespace engine {

enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    Up, Down, Left, Right,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, Comma, Period, Slash, Backslash, BackQuote,
    Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

/// The canonical name ("Space", "R", "1"); "None" for Key::None and out-of-range values.
std::string_view KeyToName(Key key);
/// Key::None when the name is unknown.
Key NameToKey(std::string_view name);

}  // namespace engine
