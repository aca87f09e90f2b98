/*
 * Folds a stream of input actions into the state that game code reads for one frame. BeginFrame
 * clears what lasts a single frame, then Apply logs each action and routes it to the key, button,
 * pointer or touch handling. The held bits carry over between frames and decide whether a change
 * is real, so an edge appears only when a bit flips. The first finger goes through the same
 * pointer and button functions as a real mouse. The suppressed bits hide keys and buttons that
 * were held when ResetInputAxes ran.
 */
#include "engine/input/InputState.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

// Held and suppressed bits, the pointer position and the finger driving the mouse survive into the
// new frame.
void InputState::BeginFrame() {
    ++frame_;
    keyDown_.reset();
    keyUp_.reset();
    buttonDown_.reset();
    buttonUp_.reset();
    pointerDelta_ = {};
    wheel_ = {};
    focusLost_ = false;
    frameActions_.clear();
    // Must come before the loop below, which overwrites the Ended phase; in the other order lifted
    // fingers would stay in the list as stationary.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.deltaPosition = {};
        t.phase = TouchPhase::Stationary;
    }
}

// The action is logged before it is checked, so ignored repeats are in the log as well.
void InputState::Apply(const InputAction& a) {
    frameActions_.push_back(a);
    switch (a.kind) {
        case InputActionKind::KeyDown: KeyChange(a.key, true); break;
        case InputActionKind::KeyUp: KeyChange(a.key, false); break;
        case InputActionKind::MouseDown: ButtonChange(a.index, true); break;
        case InputActionKind::MouseUp: ButtonChange(a.index, false); break;
        case InputActionKind::PointerMove: MovePointer(a.value); break;
        case InputActionKind::Wheel: wheel_ += a.value; break;
        case InputActionKind::TouchDown: {
            // A finger that ended this frame and comes down again is a new touch.
            std::erase_if(touches_, [&](const Touch& t) { return t.id == a.index && t.phase == TouchPhase::Ended; });
            // A down for a finger already touching counts as a move and keeps its phase.
            if (Touch* t = FindTouch(a.index)) {
                t->deltaPosition += a.value - t->position;
                t->position = a.value;
                break;
            }
            // Fingers that ended this frame are still listed but do not count, so a new touch in
            // that frame can drive the mouse.
            bool first = std::none_of(touches_.begin(), touches_.end(),
                                      [](const Touch& t) { return t.phase != TouchPhase::Ended; });
            touches_.push_back({a.index, a.value, {}, TouchPhase::Began});
            if (touchEmulatesMouse_ && first && mouseTouchId_ < 0) {
                mouseTouchId_ = a.index;
                // Moves first, because ButtonChange stores the current pointer as the press
                // position.
                MovePointer(a.value);
                ButtonChange(0, true);
            }
            break;
        }
        case InputActionKind::TouchMove:
            if (Touch* t = FindTouch(a.index); t && t->phase != TouchPhase::Ended) {
                // Several moves in one frame add up: x 100 to 110 to 125 gives a delta of 25.
                t->deltaPosition += a.value - t->position;
                t->position = a.value;
                // A finger that came down this frame stays Began even if it also moves, so readers
                // do not miss its start.
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                if (mouseTouchId_ == a.index) MovePointer(a.value);
            }
            break;
        case InputActionKind::TouchUp:
            if (Touch* t = FindTouch(a.index); t && t->phase != TouchPhase::Ended) {
                t->phase = TouchPhase::Ended;
                if (mouseTouchId_ == a.index) {
                    // Another finger still down does not take over the mouse; that waits for a
                    // touch made while no finger is down.
                    mouseTouchId_ = -1;
                    ButtonChange(0, false);
                }
            }
            break;
        case InputActionKind::FocusLost:
            focusLost_ = true;
            ReleaseAll();
            break;
    }
}

// Releases go through Apply, so they give the usual up edges and land in the action log. Touches
// end before the buttons: the finger driving the mouse releases the left button itself, and the
// last loop then finds it up and adds no second MouseUp.
void InputState::ReleaseAll() {
    for (int k = 1; k < kKeyCount; ++k)
        if (keyHeld_[k]) Apply(InputAction::KeyUp(static_cast<Key>(k)));
    std::vector<int> ids;
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended) ids.push_back(t.id);
    for (int id : ids) Apply(InputAction::TouchUp(id));
    for (int b = 0; b < kMouseButtonCount; ++b)
        if (buttonHeld_[b]) Apply(InputAction::MouseUp(b));
}

// A change to the state the key already has is dropped, as is key 0. A down and an up in the same
// frame leave both edges set though the key reads as not held. The release of a suppressed key
// only lifts the suppression, so the next press works normally.
void InputState::KeyChange(Key key, bool down) {
    int k = static_cast<int>(key);
    if (k <= 0 || k >= kKeyCount || keyHeld_[k] == down) return;
    keyHeld_[k] = down;
    if (down) {
        keyDown_[k] = true;
    } else if (keySuppressed_[k]) {
        keySuppressed_[k] = false;
    } else {
        keyUp_[k] = true;
    }
}

void InputState::ButtonChange(int b, bool down) {
    if (b < 0 || b >= kMouseButtonCount || buttonHeld_[b] == down) return;
    buttonHeld_[b] = down;
    if (down) {
        buttonDown_[b] = true;
        pressAt_[static_cast<std::size_t>(b)] = pointer_;
    } else if (buttonSuppressed_[b]) {
        buttonSuppressed_[b] = false;
    } else {
        buttonUp_[b] = true;
    }
}

// Deltas are summed, so motion back and forth cancels: x 100 to 120 to 110 leaves 10.
void InputState::MovePointer(Vec2 to) {
    pointerDelta_ += to - pointer_;
    pointer_ = to;
}

// Also finds ended touches, so callers check the phase. The pointer is valid only until touches_
// gains or loses an element.
Touch* InputState::FindTouch(int id) {
    for (Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

bool InputState::GetKey(Key key) const {
    int k = static_cast<int>(key);
    return k > 0 && k < kKeyCount && keyHeld_[k] && !keySuppressed_[k];
}
bool InputState::GetKeyDown(Key key) const {
    int k = static_cast<int>(key);
    return k > 0 && k < kKeyCount && keyDown_[k];
}
bool InputState::GetKeyUp(Key key) const {
    int k = static_cast<int>(key);
    return k > 0 && k < kKeyCount && keyUp_[k];
}
bool InputState::GetMouseButton(int b) const {
    return b >= 0 && b < kMouseButtonCount && buttonHeld_[b] && !buttonSuppressed_[b];
}
bool InputState::GetMouseButtonDown(int b) const { return b >= 0 && b < kMouseButtonCount && buttonDown_[b]; }
bool InputState::GetMouseButtonUp(int b) const { return b >= 0 && b < kMouseButtonCount && buttonUp_[b]; }

float InputState::GetAxis(std::string_view name) const {
    if (name == "Mouse X") return pointerDelta_.x * kMouseAxisPerPixel;
    if (name == "Mouse Y") return pointerDelta_.y * kMouseAxisPerPixel;
    Log::Warn("Input axis {0} is not set up", name);
    return 0.f;
}

void InputState::ResetInputAxes() {
    pointerDelta_ = {};
    wheel_ = {};
    for (Touch& t : touches_) t.deltaPosition = {};
    keyDown_.reset();
    keyUp_.reset();
    buttonDown_.reset();
    buttonUp_.reset();
    // Suppression is set only for what is held and cleared on release, so a key that is up is
    // never suppressed.
    keySuppressed_ |= keyHeld_;
    buttonSuppressed_ |= buttonHeld_;
}

// Unlike ResetInputAxes this suppresses nothing, so a button held now still gives its up edge when
// released in a later frame.
void InputState::ConsumeMouseEdges() {
    buttonDown_.reset();
    buttonUp_.reset();
    wheel_ = {};
}

bool InputState::SameAs(const InputState& o) const {
    return keyHeld_ == o.keyHeld_ && keyDown_ == o.keyDown_ && keyUp_ == o.keyUp_ &&
           keySuppressed_ == o.keySuppressed_ && buttonHeld_ == o.buttonHeld_ && buttonDown_ == o.buttonDown_ &&
           buttonUp_ == o.buttonUp_ && buttonSuppressed_ == o.buttonSuppressed_ && pointer_ == o.pointer_ &&
           pointerDelta_ == o.pointerDelta_ && wheel_ == o.wheel_ && touches_ == o.touches_ &&
           mouseTouchId_ == o.mouseTouchId_ && focusLost_ == o.focusLost_;
}

}  // namespace engine
