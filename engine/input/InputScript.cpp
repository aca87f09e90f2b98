/*
 * Turns one line of script text into input actions stamped with frame offsets. ParseInputCommand
 * splits the line into words, picks a branch by the first word, converts seconds and viewport
 * points through the InputViewport, and lets the Make functions lay out multi-frame gestures.
 * Nothing is applied to an InputState here: the caller gets the actions plus the number of frames
 * to move its cursor on. No state is kept between lines, so a line's result depends only on its
 * text and the viewport.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {
namespace {

// The returned views point into `line`, so they must not outlive its text. '\r' counts as a space,
// which lets lines with Windows endings parse. A '#' starts a comment only at the beginning of a
// word: `key A #x` gives two words, while `key A#x` gives "key" and "A#x".
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

// The whole word has to be a number, so "1.5s" is refused. from_chars ignores the locale but
// accepts "inf" and "nan", hence the isfinite test.
std::optional<double> Number(std::string_view w) {
    double v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc{} || end != w.data() + w.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// "1.0" is refused because parsing stops at the dot, and a value too large for int comes back as
// an error in ec.
std::optional<int> Integer(std::string_view w) {
    int v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc{} || end != w.data() + w.size()) return std::nullopt;
    return v;
}

std::optional<int> Button(std::string_view w) {
    if (w == "left") return 0;
    if (w == "right") return 1;
    if (w == "middle") return 2;
    auto b = Integer(w);
    if (b && *b >= 0 && *b <= 2) return b;
    return std::nullopt;
}

InputCommand Single(InputAction a) { return {{{0, a}}, 0}; }

}  // namespace

// Rounds to the nearest frame: at 1/60 s a frame, 0.02 s is 1.2 frames and gives 1, and 0.005 s
// gives 0. The parser caps seconds before calling (3600 s is 216000 frames at that rate), which
// keeps the cast to int in range.
int InputViewport::SecondsToFrames(double seconds) const {
    return seconds <= 0 ? 0 : static_cast<int>(std::llround(seconds / frameSeconds));
}

// The hold is at least one frame so that the press and the release fall in different frames and
// the button reads as held in between.
InputCommand MakeClick(Vec2 pixel, int button, int holdFrames) {
    int h = std::max(1, holdFrames);
    return {{{0, InputAction::PointerMove(pixel)},
             {0, InputAction::MouseDown(button)},
             {h, InputAction::PointerMove(pixel)},
             {h, InputAction::MouseUp(button)}},
            h};
}

InputCommand MakeKeyPress(Key key, int holdFrames) {
    int h = std::max(1, holdFrames);
    return {{{0, InputAction::KeyDown(key)}, {h, InputAction::KeyUp(key)}}, h};
}

// With n = 3 from x 0 to 30, frame 0 presses at 0, frames 1 to 3 move to 10, 20 and 30, and frame
// 4 releases, so the command takes 4 frames. The last step uses `to` itself, so rounding in Lerp
// cannot miss the end point.
InputCommand MakeDrag(Vec2 from, Vec2 to, int frames) {
    int n = std::max(1, frames);
    InputCommand c;
    c.actions.push_back({0, InputAction::PointerMove(from)});
    c.actions.push_back({0, InputAction::MouseDown(0)});
    for (int i = 1; i <= n; ++i)
        c.actions.push_back({i, InputAction::PointerMove(i == n ? to : Lerp(from, to, static_cast<float>(i) / n))});
    // The release gets a frame of its own after the motion has ended, so dropping does not
    // coincide with the last step.
    c.actions.push_back({n + 1, InputAction::PointerMove(to)});
    c.actions.push_back({n + 1, InputAction::MouseUp(0)});
    c.frames = n + 1;
    return c;
}

// Each finger sits half the distance from the centre: 200 apart around x 640 puts them at 540 and
// 740. Finger 0 goes down first, so it is the one InputState lets drive the mouse when no other
// finger is down.
InputCommand MakePinch(Vec2 centre, float fromDistance, float toDistance, int frames) {
    int n = std::max(1, frames);
    auto finger = [&](int id, float d) { return centre + Vec2{id == 0 ? -d / 2 : d / 2, 0}; };
    InputCommand c;
    for (int id = 0; id < 2; ++id) c.actions.push_back({0, InputAction::TouchDown(id, finger(id, fromDistance))});
    for (int i = 1; i <= n; ++i) {
        float d = i == n ? toDistance : Lerp(fromDistance, toDistance, static_cast<float>(i) / n);
        for (int id = 0; id < 2; ++id) c.actions.push_back({i, InputAction::TouchMove(id, finger(id, d))});
    }
    // TouchUp carries no position, so the moves of frame n must already have reached the final
    // distance.
    for (int id = 0; id < 2; ++id) c.actions.push_back({n + 1, InputAction::TouchUp(id)});
    c.frames = n + 1;
    return c;
}

InputParse ParseInputCommand(std::string_view line, const InputViewport& vp) {
    InputParse out;
    auto w = Words(line);
    // A blank or comment line returns the default command: no actions, and the cursor stays put.
    if (w.empty()) {
        out.status = InputParseStatus::Ok;
        return out;
    }
    std::string_view cmd = w[0];
    std::size_t argc = w.size() - 1;
    // Returns a copy of `out`. The branches fill in the command only after their checks pass, so a
    // malformed line carries no actions.
    auto bad = [&](std::string why) {
        out.status = InputParseStatus::Malformed;
        out.error = std::string(cmd) + ": " + why;
        return out;
    };
    // Numbers from word `first` on; empty when any is missing or malformed.
    auto numbers = [&](std::size_t first, std::size_t count) {
        std::vector<double> v;
        for (std::size_t i = first; i < first + count && i < w.size(); ++i)
            if (auto n = Number(w[i])) v.push_back(*n);
        // A bad word is skipped above, which leaves the list short and turns the whole result
        // empty. Callers must test for empty before they index it.
        return v.size() == count ? v : std::vector<double>{};
    };
    auto point = [&](const std::vector<double>& v, std::size_t i) { return vp.ToPixels(v[i], v[i + 1]); };
    // `at` is the word index of the optional HOLD. A missing one means one frame, and so does 0
    // seconds; an invalid one gives nullopt, which the callers report.
    auto hold = [&](std::size_t at) -> std::optional<int> {
        if (argc < at) return 1;
        auto s = Number(w[at]);
        if (!s || *s < 0 || *s > kMaxScriptSeconds) return std::nullopt;
        return std::max(1, vp.SecondsToFrames(*s));
    };
    auto key = [&]() { return argc >= 1 ? NameToKey(w[1]) : Key::None; };

    // Assumed here, then overridden by bad() or by the final else.
    out.status = InputParseStatus::Ok;
    if (cmd == "wait") {
        auto v = numbers(1, 1);
        if (argc != 1 || v.empty() || v[0] < 0 || v[0] > kMaxScriptSeconds) return bad("expects seconds from 0 to 3600");
        out.command.frames = vp.SecondsToFrames(v[0]);
    } else if (cmd == "pointer") {
        auto v = numbers(1, 2);
        if (argc != 2 || v.empty()) return bad("expects X Y");
        out.command = Single(InputAction::PointerMove(point(v, 0)));
    } else if (cmd == "mouse-down" || cmd == "mouse-up") {
        auto b = argc == 1 ? Button(w[1]) : std::nullopt;
        if (!b) return bad("expects a button 0, 1 or 2");
        out.command = Single(cmd == "mouse-down" ? InputAction::MouseDown(*b) : InputAction::MouseUp(*b));
    } else if (cmd == "key-down" || cmd == "key-up" || cmd == "key") {
        Key k = key();
        if (k == Key::None) return bad(argc >= 1 ? "unknown key " + std::string(w[1]) : "expects a key name");
        if (cmd == "key") {
            auto h = argc <= 2 ? hold(2) : std::nullopt;
            if (!h) return bad("expects K [HOLD]");
            out.command = MakeKeyPress(k, *h);
        } else {
            if (argc != 1) return bad("expects one key name");
            out.command = Single(cmd == "key-down" ? InputAction::KeyDown(k) : InputAction::KeyUp(k));
        }
    } else if (cmd == "wheel") {
        auto v = numbers(1, 2);
        if (argc != 2 || v.empty()) return bad("expects DX DY");
        out.command = Single(InputAction::Wheel({static_cast<float>(v[0]), static_cast<float>(v[1])}));
    } else if (cmd == "touch-down" || cmd == "touch-move") {
        // An argument count other than 3 leaves the id empty, so the one test below also covers
        // missing and extra words.
        auto id = argc == 3 ? Integer(w[1]) : std::nullopt;
        auto v = numbers(2, 2);
        if (!id || v.empty()) return bad("expects ID X Y");
        out.command = Single(cmd == "touch-down" ? InputAction::TouchDown(*id, point(v, 0))
                                                 : InputAction::TouchMove(*id, point(v, 0)));
    } else if (cmd == "focus-lost" && argc == 0) {
        out.command = Single(InputAction::FocusLost());
    } else if (cmd == "touch-up") {
        auto id = argc == 1 ? Integer(w[1]) : std::nullopt;
        if (!id) return bad("expects ID");
        out.command = Single(InputAction::TouchUp(*id));
    } else if (cmd == "click-at" || cmd == "rclick-at") {
        auto v = numbers(1, 2);
        auto h = argc == 2 || argc == 3 ? hold(3) : std::nullopt;
        if (v.empty() || !h) return bad("expects X Y [HOLD]");
        out.command = MakeClick(point(v, 0), cmd == "click-at" ? 0 : 1, *h);
    } else if (cmd == "rclick" && argc == 0) {
        // With words after it, `rclick` matches no branch and comes back as NotInput, leaving the
        // line to another handler.
        out.command = {{{0, InputAction::MouseDown(1)}, {1, InputAction::MouseUp(1)}}, 1};
    } else if (cmd == "drag") {
        auto v = numbers(1, 5);
        if (argc != 5 || v.empty() || v[4] < 0) return bad("expects X1 Y1 X2 Y2 S");
        if (v[4] > kMaxGestureSeconds) return bad("lasts at most 60 s");
        // S = 0 gives zero frames, which MakeDrag raises to one frame of motion.
        out.command = MakeDrag(point(v, 0), point(v, 2), vp.SecondsToFrames(v[4]));
    } else if (cmd == "pinch") {
        auto v = numbers(1, 5);
        if (argc != 5 || v.empty() || v[4] < 0) return bad("expects X Y FROM TO S");
        if (v[4] > kMaxGestureSeconds) return bad("lasts at most 60 s");
        // Both distances scale by the width, as the fingers lie on a horizontal line: 0.25 of 1280
        // is 320 pixels.
        auto px = [&](double d) { return static_cast<float>(d * vp.width); };
        out.command = MakePinch(point(v, 0), px(v[2]), px(v[3]), vp.SecondsToFrames(v[4]));
    } else {
        out.status = InputParseStatus::NotInput;
    }
    return out;
}

}  // namespace engine
