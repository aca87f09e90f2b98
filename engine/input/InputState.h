#pragma once
// The input of one frame: keys and mouse buttons (held, went down, went up this frame),
// pointer position in screen pixels (origin lower-left, y up), its motion axes
// "Mouse X"/"Mouse Y", the wheel and touches. The engine calls BeginFrame once per frame,
// then the sources Apply their actions; game code only reads. The first finger down also
// drives the left mouse button and the pointer (touch-to-mouse emulation, on by default).

#include "engine/input/InputAction.h"
#include "engine/input/Key.h"
#include "engine/math/Vec.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// "Mouse X"/"Mouse Y" per pixel of pointer motion in one frame.
inline constexpr float kMouseAxisPerPixel = 0.1f;
inline constexpr int kMouseButtonCount = 3;

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;                 ///< stays the same while the finger is down
    Vec2 position{};            ///< screen pixels
    Vec2 deltaPosition{};       ///< movement this frame, pixels
    TouchPhase phase = TouchPhase::Began;
    bool operator==(const Touch&) const = default;
};

class InputState {
public:
    /// Starts a new frame: clears the previous frame's edges, motion, wheel and action log,
    /// drops touches that ended and marks the others stationary.
    void BeginFrame();
    /// Number of BeginFrame calls so far; actions before the first belong to frame 0.
    std::uint64_t Frame() const { return frame_; }

    /// Applies one change. Repeated downs of a held key or button and ups of a released one
    /// are ignored, so no source can fake an edge.
    void Apply(const InputAction& action);
    /// Releases every held key and button and ends every touch (window lost focus).
    void ReleaseAll();

    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    /// 0 left, 1 right, 2 middle; other values read false.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    /// Screen pixels, origin lower-left.
    Vec2 MousePosition() const { return pointer_; }
    /// Where the pointer was as the button last went down: in a slow frame the moves after a
    /// press come in the press's frame too, and a drag starts here, not where they ended.
    Vec2 MousePressPosition(int button) const {
        return button >= 0 && button < kMouseButtonCount ? pressAt_[static_cast<std::size_t>(button)] : Vec2{};
    }
    /// Pointer motion this frame, pixels (y up).
    Vec2 PointerDelta() const { return pointerDelta_; }
    /// Wheel turn this frame (y > 0 away from the user).
    Vec2 MouseScrollDelta() const { return wheel_; }
    /// The window lost focus this frame (another window was chosen).
    bool FocusLost() const { return focusLost_; }
    /// "Mouse X" / "Mouse Y": this frame's pointer motion × kMouseAxisPerPixel. Unknown names
    /// log a warning and read 0.
    float GetAxis(std::string_view name) const;

    /// Touches in the order their fingers went down; ended ones stay listed for their frame.
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    std::span<const Touch> Touches() const { return touches_; }

    /// Zeroes the motion axes, the wheel and touch deltas for this frame and clears this
    /// frame's key and button edges. Keys and buttons held now read as up until they are
    /// released (that release gives no edge) and pressed again: a press that began before
    /// the reset can neither drag nor click afterwards.
    void ResetInputAxes();
    /// Clears this frame's mouse-button edges and wheel turn only, for whatever reads input
    /// later in the frame (a menu over the world that used the click). Held buttons stay held.
    void ConsumeMouseEdges();

    /// Whether the first finger also drives the left button and the pointer (default true).
    void SetTouchEmulatesMouse(bool on) { touchEmulatesMouse_ = on; }
    bool TouchEmulatesMouse() const { return touchEmulatesMouse_; }

    /// The actions applied since BeginFrame, in order (what a recorder stores).
    const std::vector<InputAction>& FrameActions() const { return frameActions_; }

    /// Same readable state (frame counter and action log aside).
    bool SameAs(const InputState& o) const;

private:
    void KeyChange(Key key, bool down);
    void ButtonChange(int button, bool down);
    void MovePointer(Vec2 to);
    Touch* FindTouch(int id);

    std::uint64_t frame_ = 0;
    std::bitset<kKeyCount> keyHeld_, keyDown_, keyUp_, keySuppressed_;
    std::bitset<kMouseButtonCount> buttonHeld_, buttonDown_, buttonUp_, buttonSuppressed_;
    Vec2 pointer_{}, pointerDelta_{}, wheel_{};
    std::array<Vec2, kMouseButtonCount> pressAt_{};
    std::vector<Touch> touches_;
    bool touchEmulatesMouse_ = true;
    bool focusLost_ = false;
    int mouseTouchId_ = -1;  // the finger driving the left button, -1 when none
    std::vector<InputAction> frameActions_;
};

}  // namespace engine
