/*
 * Translates between Key values and their text names through one table indexed by the enum's
 * number. KeyToName looks up by index; NameToKey tries the aliases first, then scans the table
 * ignoring case. The table is built on first use and lives until the program ends, which keeps the
 * views KeyToName returns valid.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

const std::array<std::string, kKeyCount>& Names() {
    static const std::array<std::string, kKeyCount> names = [] {
        std::array<std::string, kKeyCount> n;
        n[0] = "None";
        for (int i = 0; i < 26; ++i) n[static_cast<int>(Key::A) + i] = std::string(1, static_cast<char>('A' + i));
        for (int i = 0; i < 10; ++i) n[static_cast<int>(Key::Digit0) + i] = std::string(1, static_cast<char>('0' + i));
        const char* rest[] = {"Space", "Return", "Escape", "Tab", "Backspace", "Delete", "Insert", "Home", "End",
                              "PageUp", "PageDown", "Up", "Down", "Left", "Right", "LeftShift", "RightShift",
                              "LeftControl", "RightControl", "LeftAlt", "RightAlt", "F1", "F2", "F3", "F4", "F5",
                              "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Minus", "Equals", "LeftBracket",
                              "RightBracket", "Semicolon", "Quote", "Comma", "Period", "Slash", "Backslash",
                              "BackQuote"};
        // Names go in by position from Key::Space on, so this list must match the enum's order and
        // length; one name too many would write past the array.
        int k = static_cast<int>(Key::Space);
        for (const char* r : rest) n[k++] = r;
        return n;
    }();
    return names;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative char values, hence the unsigned char casts.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view KeyToName(Key key) {
    int i = static_cast<int>(key);
    return i > 0 && i < kKeyCount ? std::string_view(Names()[i]) : std::string_view(Names()[0]);
}

// Aliases map to keys whose table name differs: "Alpha7" gives Digit0 + 7, listed in the table as
// "7".
Key NameToKey(std::string_view name) {
    if (EqualsNoCase(name, "Enter")) return Key::Return;
    if (EqualsNoCase(name, "Esc")) return Key::Escape;
    // Authored key fields may carry the digit keys' long names.
    if (name.size() == 6 && EqualsNoCase(name.substr(0, 5), "Alpha") && name[5] >= '0' && name[5] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (name[5] - '0'));
    const auto& names = Names();
    // Starting at 1 skips "None", which then reaches the same result through the fallback.
    for (int i = 1; i < kKeyCount; ++i)
        if (EqualsNoCase(name, names[i])) return static_cast<Key>(i);
    return Key::None;
}

}  // namespace engine
