#pragma once
// The input lines of play scripts, as timed input actions. A script has a cursor frame;
// each line queues its actions relative to the cursor and moves it on by `frames`:
//   wait S                      move on round(S / frame time) frames
//   pointer X Y                 pointer to the viewport point (0..1 from the lower left)
//   mouse-down B / mouse-up B   button 0 left, 1 right, 2 middle (or left/right/middle)
//   key-down K / key-up K       a key by name (Key.h)
//   wheel DX DY                 a wheel turn
//   touch-down ID X Y / touch-move ID X Y / touch-up ID    one finger, viewport point
//   focus-lost                  the window loses focus (what choosing another window does)
//   key K [HOLD]                down now, up HOLD seconds later (default one frame)
//   click-at X Y [HOLD] / rclick-at X Y [HOLD]   pointer there, press; after HOLD (default
//                               one frame) pointer there again, release
//   rclick                      right press now, release next frame, where the pointer is
//   drag X1 Y1 X2 Y2 S          pointer to 1 and press; over n = round(S / frame time) frames
//                               the pointer moves evenly to 2; the frame after, release at 2
//   pinch X Y FROM TO S         fingers 0 and 1 either side of (X, Y), FROM apart (in
//                               viewport widths), go to TO apart over S; they lift the frame after
// Pointer moves before each press and release keep scripts and live clicks identical.

#include "engine/input/InputAction.h"
#include "engine/math/Vec.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The longest wait, hold or time-out a script line may ask for (an hour of game time): past
/// it a line is a typo that would hang the run.
inline constexpr double kMaxScriptSeconds = 3600;
/// The longest drag or pinch: each of its frames is an action kept in memory.
inline constexpr double kMaxGestureSeconds = 60;

struct InputViewport {
    int width = 1280;                   ///< screen pixels
    int height = 720;
    double frameSeconds = 1.0 / 60.0;   ///< game time of one frame

    /// Viewport point (0..1 from the lower left) to screen pixels: (x × width, y × height).
    Vec2 ToPixels(double x, double y) const {
        return {static_cast<float>(x * width), static_cast<float>(y * height)};
    }
    int SecondsToFrames(double seconds) const;
};

struct TimedInputAction {
    int frame = 0;  ///< frames after the command's start
    InputAction action;
    bool operator==(const TimedInputAction&) const = default;
};

struct InputCommand {
    std::vector<TimedInputAction> actions;  ///< in the order they apply
    int frames = 0;                         ///< how far the script cursor moves on
};

/// Press and release of a mouse button at a pixel, holdFrames (≥ 1) apart.
InputCommand MakeClick(Vec2 pixel, int button, int holdFrames = 1);
/// Key down, and up holdFrames (≥ 1) later.
InputCommand MakeKeyPress(Key key, int holdFrames = 1);
/// Left-button drag between pixels over `frames` (≥ 1) frames of motion.
InputCommand MakeDrag(Vec2 from, Vec2 to, int frames);
/// Two fingers (ids 0 and 1) on a horizontal line through centre, distances in pixels.
InputCommand MakePinch(Vec2 centre, float fromDistance, float toDistance, int frames);

enum class InputParseStatus { Ok, NotInput, Malformed };

struct InputParse {
    InputParseStatus status = InputParseStatus::NotInput;
    InputCommand command;
    std::string error;  ///< why a line is malformed
};

/// Parses one line of the table above. Other commands (expect-log, click NAME...) come back
/// as NotInput, for the play-script runner to handle; blank and '#' lines are an empty Ok.
InputParse ParseInputCommand(std::string_view line, const InputViewport& viewport);

}  // namespace engine
