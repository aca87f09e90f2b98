/*
 * Passes the click to the shared QuitGame helper, with the component's name as the caller.
 */
#include "game/ui/ExitGame.h"

#include "engine/reflect/Reflector.h"
#include "game/ui/MenuNavigation.h"

namespace game {

void ExitGame::exitGame() { QuitGame("ExitGame"); }

void ExitGame::Reflect(engine::Reflector<ExitGame>& r) { r.Method("exitGame", &ExitGame::exitGame); }

}  // namespace game
