/*
 * Keeps input actions in a multimap ordered by frame and moves them into an InputState once its
 * frame number reaches theirs. Script text is parsed line by line into commands, which land in the
 * same queue as single actions.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/InputState.h"

namespace engine {

void ScriptedInput::Queue(std::uint64_t frame, const InputAction& action) { queue_.emplace(frame, action); }

std::uint64_t ScriptedInput::Queue(std::uint64_t startFrame, const InputCommand& command) {
    // Action frames are offsets: with startFrame 100, an action at 3 is queued for 103.
    for (const TimedInputAction& t : command.actions) Queue(startFrame + static_cast<std::uint64_t>(t.frame), t.action);
    return startFrame + static_cast<std::uint64_t>(command.frames);
}

bool ScriptedInput::QueueScript(std::string_view text, std::uint64_t startFrame, const InputViewport& viewport,
                                std::string* error, std::uint64_t* endFrame) {
    std::uint64_t cursor = startFrame;
    int lineNo = 0;
    while (!text.empty()) {
        ++lineNo;
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        InputParse p = ParseInputCommand(line, viewport);
        if (p.status != InputParseStatus::Ok) {
            if (error)
                *error = "line " + std::to_string(lineNo) + ": " +
                         (p.status == InputParseStatus::NotInput ? "not an input command: " + std::string(line) : p.error);
            // Commands from earlier lines stay queued, and endFrame is not written.
            return false;
        }
        cursor = Queue(cursor, p.command);
    }
    if (endFrame) *endFrame = cursor;
    return true;
}

void ScriptedInput::ApplyDue(InputState& state) {
    // upper_bound takes in overdue actions as well: at frame 10, those for 8 and 10 apply and 11
    // waits.
    auto end = queue_.upper_bound(state.Frame());
    for (auto it = queue_.begin(); it != end; ++it) state.Apply(it->second);
    queue_.erase(queue_.begin(), end);
}

}  // namespace engine
