#pragma once
// Records a session's input as play-script lines (InputScript.h) that replay to the same
// state frame for frame. It writes `wait S` between frames with input, `click-at X Y [HOLD]`
// / `rclick-at` for a press and release at one place, `key K [HOLD]`, `drag X1 Y1 X2 Y2 S`
// when the motion is the even motion drag replays, and the one-action lines (`pointer`,
// `mouse-down`, `mouse-up`, `key-down`, `key-up`, `wheel`, `touch-*`) for anything else.
// Numbers are the shortest that give back the same pixels and frames. Live sessions are
// recorded in real (unscaled) time, whatever their frame rate.

#include "engine/input/InputAction.h"
#include "engine/input/InputScript.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class InputState;

class InputRecorder {
public:
    explicit InputRecorder(InputViewport viewport = {}) : viewport_(viewport) {}

    /// Stores the state's actions of its current frame; call once per frame after every source
    /// has applied (calling again in the same frame adds only the newer actions). The frame
    /// of the first call is where the script starts. With `seconds` (the unscaled time the
    /// engine has run) the waits are that time, counted in the viewport's fixed frames, so a
    /// live session at any frame rate replays at the same moments; without, one frame is one.
    void Capture(const InputState& state, double seconds = -1);
    std::vector<std::string> Lines() const;
    /// The lines, each ending with '\n'.
    std::string Text() const;
    void Clear();

private:
    struct Entry {
        std::uint64_t frame;
        InputAction action;
    };
    bool Matches(std::size_t at, const InputCommand& command) const;

    InputViewport viewport_;
    std::optional<std::uint64_t> start_;
    double startSeconds_ = -1;
    std::uint64_t lastRealFrame_ = 0;
    std::uint64_t loggedRealFrame_ = 0;
    std::uint64_t lastFrame_ = 0;  ///< in replay frames
    std::size_t lastCount_ = 0;
    std::vector<Entry> log_;
};

}  // namespace engine
