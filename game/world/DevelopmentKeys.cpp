/*
 * Passes on a key press or release only when the input service reports it and no widget holds the
 * keyboard.
 */
#include "game/world/DevelopmentKeys.h"

#include "engine/input/Input.h"
#include "engine/ui/KeyboardFocus.h"

namespace game {

bool DevelopmentKeys::Allowed() { return !engine::ui::KeyboardFocus::Taken(); }
bool DevelopmentKeys::GetKeyDown(engine::Key key) { return engine::Input::GetKeyDown(key) && Allowed(); }
bool DevelopmentKeys::GetKeyUp(engine::Key key) { return engine::Input::GetKeyUp(key) && Allowed(); }

}  // namespace game
