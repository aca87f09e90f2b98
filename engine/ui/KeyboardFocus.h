#pragma once
// Whether an interface widget has the keyboard: an open drop-down list, or a widget that
// claimed it (a text field being typed in). Global shortcuts such as the development keys
// ask first, so choosing from a list or typing never reloads, shakes or speeds up the scene.

#include "engine/object/Object.h"

namespace engine::ui {

class KeyboardFocus {
public:
    /// True while a drop-down list is open or a live widget holds a claim.
    static bool Taken();
    /// `owner` takes the keyboard until Release, or until it is destroyed.
    static void Claim(const Object& owner);
    /// Ends `owner`'s claim (no effect when another widget holds it).
    static void Release(const Object& owner);
};

}  // namespace engine::ui
