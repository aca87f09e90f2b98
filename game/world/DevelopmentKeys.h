#pragma once
// The development keys that ship in the game (R reloads, P edge panning, F shake, S speed-up,
// and the like) read the keyboard through here: while an interface widget has the keyboard (an
// open drop-down list, a text field being typed in) they read as not pressed.

#include "engine/input/Key.h"

namespace game {

struct DevelopmentKeys {
    /// False while a widget has the keyboard.
    static bool Allowed();
    static bool GetKeyDown(engine::Key key);
    static bool GetKeyUp(engine::Key key);
};

}  // namespace game
