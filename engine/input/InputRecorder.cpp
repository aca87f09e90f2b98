/*
 * Records the input actions of a live session against a replay's fixed frames and writes them as
 * script lines that play back the same. Capture fills a log of frames and actions; Lines walks it
 * once, proposing compact commands before plain ones, and keeps a line only when ParseInputCommand
 * turns it back into the logged actions, as Matches checks. Both sides use the same viewport for
 * frame length and screen size, and Clear makes room for a new session.
 */
#include "engine/input/InputRecorder.h"

#include "engine/input/InputState.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

namespace engine {
namespace {

// The shortest decimal that gives back what `same` asks for; 17 digits always do.
std::string Shortest(double v, const std::function<bool(double)>& same) {
    // Tries 1 to 16 significant digits and parses each text back. With a test for exact equality,
    // 0.27 is refused as 0.3 at one digit and accepted as 0.27 at two.
    for (int digits = 1; digits < 17; ++digits) {
        std::string s = fmt::format("{:.{}g}", v, digits);
        double back = 0;
        std::from_chars(s.data(), s.data() + s.size(), back);
        if (same(back)) return s;
    }
    return fmt::format("{:.17g}", v);
}

}  // namespace

void InputRecorder::Capture(const InputState& state, double seconds) {
    // Capture may run several times in one live frame, and lastCount_ marks how many of that
    // frame's actions are already logged. The start_ test is needed because lastRealFrame_ is 0
    // after Clear, which could equal the first frame's number.
    const bool newFrame = !start_ || state.Frame() != lastRealFrame_;
    if (newFrame) {
        std::uint64_t frame = state.Frame();
        if (!start_) {
            start_ = frame;
            // A negative start time turns the conversion below off, and frames then keep their
            // live numbers.
            startSeconds_ = seconds;
        } else if (seconds >= 0 && startSeconds_ >= 0) {
            // A replay steps fixed frames: each live frame goes where its time falls among them,
            // so a session played below 60 frames a second replays at the same moments.
            long long steps = std::llround((seconds - startSeconds_) / viewport_.frameSeconds);
            // The two limits keep a frame from falling before the start or before the last one
            // given out. With 60 replay frames a second and start_ at 100, a live frame 1/30 s in
            // lands on 102, and one 1/240 s in lands on 100 again.
            frame = std::max(lastFrame_, *start_ + static_cast<std::uint64_t>(std::max(0LL, steps)));
        }
        lastRealFrame_ = state.Frame();
        lastFrame_ = frame;
        lastCount_ = 0;
    }
    const auto& actions = state.FrameActions();
    // Entered only when there is something new to log. If an earlier live frame already logged at
    // replay frame 100 and this one falls there too, it moves to 101; further calls in the same
    // live frame stay at 101, because loggedRealFrame_ then matches.
    if (lastCount_ < actions.size()) {
        // Faster than the replay's frames: input of two live frames still gets a frame each.
        if (!log_.empty() && loggedRealFrame_ != state.Frame() && log_.back().frame >= lastFrame_)
            lastFrame_ = log_.back().frame + 1;
        loggedRealFrame_ = state.Frame();
    }
    for (std::size_t i = lastCount_; i < actions.size(); ++i) log_.push_back({lastFrame_, actions[i]});
    lastCount_ = actions.size();
}

void InputRecorder::Clear() {
    // Without start_, the next Capture begins a session at its own frame and time. The viewport is
    // kept.
    start_.reset();
    startSeconds_ = -1;
    lastRealFrame_ = 0;
    loggedRealFrame_ = 0;
    lastFrame_ = 0;
    lastCount_ = 0;
    log_.clear();
}

bool InputRecorder::Matches(std::size_t at, const InputCommand& c) const {
    // Assumes the command has at least one action, which Lines checks first; this test then also
    // guarantees that log_[at] exists.
    if (at + c.actions.size() > log_.size()) return false;
    std::uint64_t f = log_[at].frame;
    for (std::size_t j = 0; j < c.actions.size(); ++j) {
        const Entry& e = log_[at + j];
        if (e.frame != f + static_cast<std::uint64_t>(c.actions[j].frame) || !(e.action == c.actions[j].action))
            return false;
    }
    std::size_t next = at + c.actions.size();
    // A command can take up frames beyond its last action, so the next entry must not fall inside
    // it: a command of 3 frames begun at frame 10 fits if the next entry is at 13 and fails if it
    // is at 12.
    return next == log_.size() || log_[next].frame >= f + static_cast<std::uint64_t>(c.frames);
}

std::vector<std::string> InputRecorder::Lines() const {
    const InputViewport& vp = viewport_;
    // Coordinates are written as fractions of the viewport size, shortened only as far as ToPixels
    // still returns the identical pixel value.
    auto coordX = [&](float px) {
        return Shortest(static_cast<double>(px) / vp.width, [&](double v) { return vp.ToPixels(v, 0).x == px; });
    };
    auto coordY = [&](float py) {
        return Shortest(static_cast<double>(py) / vp.height, [&](double v) { return vp.ToPixels(0, v).y == py; });
    };
    auto point = [&](Vec2 p) { return coordX(p.x) + " " + coordY(p.y); };
    // Durations need only come back as the same whole number of frames: at 60 frames a second, 30
    // frames are written as 0.5.
    auto seconds = [&](int frames) {
        return Shortest(frames * vp.frameSeconds, [&](double s) { return vp.SecondsToFrames(s) == frames; });
    };
    auto value = [&](float v) {
        return Shortest(v, [&](double d) { return static_cast<float>(d) == v; });
    };

    std::vector<std::string> lines;
    // The frame a replay has reached after the lines so far. It never passes the next entry,
    // because Matches refuses a command that would run over it.
    std::uint64_t cursor = start_.value_or(0);
    std::size_t i = 0;
    while (i < log_.size()) {
        const Entry& e = log_[i];
        if (e.frame > cursor) {
            lines.push_back("wait " + seconds(static_cast<int>(e.frame - cursor)));
            cursor = e.frame;
        }
        // Candidate lines for the actions from i on, the most compact first; each is kept only
        // when parsing it back gives exactly the recorded actions.
        std::vector<std::string> candidates;
        // Gives null past the end of the log, so the patterns below can look ahead without
        // checking the size.
        auto at = [&](std::size_t k) -> const Entry* { return k < log_.size() ? &log_[k] : nullptr; };
        const InputAction& a = e.action;
        if (a.kind == InputActionKind::PointerMove && at(i + 1) &&
            at(i + 1)->action.kind == InputActionKind::MouseDown && at(i + 1)->frame == e.frame) {
            int b = at(i + 1)->action.index;
            if (b == 0) {
                // drag: count the one-move-a-frame run after the press
                std::size_t k = i + 2;
                // Entry i + 2 must be a move one frame after the press, i + 3 two frames after,
                // and so on. With moves at i + 2 to i + 5, k stops at i + 6 and n is 3. The
                // release is left for Matches to check.
                while (at(k) && at(k)->action.kind == InputActionKind::PointerMove &&
                       at(k)->frame == e.frame + (k - i - 1))
                    ++k;
                int n = static_cast<int>(k - i - 2) - 1;  // the last move is the one before the release
                if (n >= 1)
                    candidates.push_back("drag " + point(a.value) + " " + point(log_[k - 1].action.value) + " " +
                                         seconds(n));
            }
            // Looks for the release at i + 3 without examining the entry before it, since Matches
            // compares them all. A hold of one frame is left out of the line; any other is written
            // in seconds.
            if (const Entry* up = at(i + 3); up && b <= 1 && up->action.kind == InputActionKind::MouseUp) {
                int hold = static_cast<int>(up->frame - e.frame);
                candidates.push_back(std::string(b == 0 ? "click-at " : "rclick-at ") + point(a.value) +
                                     (hold == 1 ? "" : " " + seconds(hold)));
            }
        } else if (a.kind == InputActionKind::KeyDown && at(i + 1) &&
                   at(i + 1)->action.kind == InputActionKind::KeyUp && at(i + 1)->action.key == a.key) {
            int hold = static_cast<int>(at(i + 1)->frame - e.frame);
            candidates.push_back("key " + std::string(KeyToName(a.key)) + (hold == 1 ? "" : " " + seconds(hold)));
        }
        // Each kind adds its plain line last, as the fallback when no compact line reproduces the
        // log.
        switch (a.kind) {
            case InputActionKind::PointerMove: candidates.push_back("pointer " + point(a.value)); break;
            case InputActionKind::MouseDown: candidates.push_back(fmt::format("mouse-down {}", a.index)); break;
            case InputActionKind::MouseUp: candidates.push_back(fmt::format("mouse-up {}", a.index)); break;
            case InputActionKind::KeyDown: candidates.push_back("key-down " + std::string(KeyToName(a.key))); break;
            case InputActionKind::KeyUp: candidates.push_back("key-up " + std::string(KeyToName(a.key))); break;
            case InputActionKind::Wheel: candidates.push_back("wheel " + value(a.value.x) + " " + value(a.value.y)); break;
            case InputActionKind::TouchDown:
                candidates.push_back(fmt::format("touch-down {} ", a.index) + point(a.value));
                break;
            case InputActionKind::TouchMove:
                candidates.push_back(fmt::format("touch-move {} ", a.index) + point(a.value));
                break;
            case InputActionKind::TouchUp: candidates.push_back(fmt::format("touch-up {}", a.index)); break;
            case InputActionKind::FocusLost: candidates.push_back("focus-lost"); break;
        }
        bool done = false;
        for (const std::string& line : candidates) {
            InputParse p = ParseInputCommand(line, vp);
            // Refusing commands without actions keeps i moving forward and meets what Matches
            // assumes. On success i passes the actions the line covers, and cursor the frames it
            // takes.
            if (p.status == InputParseStatus::Ok && !p.command.actions.empty() && Matches(i, p.command)) {
                lines.push_back(line);
                i += p.command.actions.size();
                cursor += static_cast<std::uint64_t>(p.command.frames);
                done = true;
                break;
            }
        }
        if (!done) {
            // An action no line reproduces (a key or button index outside the names): skip it
            // rather than write a line that replays differently.
            ++i;
        }
    }
    // The frames after the last action belong to the session too: a replay plays them out.
    if (start_ && lastFrame_ > cursor) lines.push_back("wait " + seconds(static_cast<int>(lastFrame_ - cursor)));
    return lines;
}

// Every line ends with a newline, the last included; before any Capture the text is empty.
std::string InputRecorder::Text() const {
    std::string out;
    for (const std::string& l : Lines()) out += l + "\n";
    return out;
}

}  // namespace engine
