#pragma once
// A source of input actions queued for given frames (frame numbers of InputState::Frame).
// The play-script runner queues a command at its cursor and plays on; the engine calls
// ApplyDue once per frame, after BeginFrame, to feed the state.

#include "engine/input/InputAction.h"
#include "engine/input/InputScript.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class InputState;

class ScriptedInput {
public:
    /// Actions for the same frame apply in the order they were queued.
    void Queue(std::uint64_t frame, const InputAction& action);
    /// Queues a command from startFrame; returns the frame the next command starts at.
    std::uint64_t Queue(std::uint64_t startFrame, const InputCommand& command);
    /// Queues every line of a script made only of input lines (InputScript.h) from startFrame.
    /// A malformed or non-input line stops it: false, with the line number in `error`.
    [[nodiscard]] bool QueueScript(std::string_view text, std::uint64_t startFrame, const InputViewport& viewport,
                                   std::string* error = nullptr, std::uint64_t* endFrame = nullptr);

    /// Applies, in order, every action due at the state's frame or before.
    void ApplyDue(InputState& state);
    std::size_t Pending() const { return queue_.size(); }
    void Clear() { queue_.clear(); }

private:
    std::multimap<std::uint64_t, InputAction> queue_;
};

}  // namespace engine
