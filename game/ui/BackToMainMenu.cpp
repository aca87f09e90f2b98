/*
 * Hands the click to LoadSceneFromTable with the loader's main menu getter, leaving the choice for
 * a missing scene at its default.
 */
#include "game/ui/BackToMainMenu.h"

#include "engine/reflect/Reflector.h"
#include "game/core/LevelLoader.h"
#include "game/ui/MenuNavigation.h"

namespace game {

void BackToMainMenu::GoBackToMainMenu() { LoadSceneFromTable("BackToMainMenu", &LevelLoader::GetMainMenuScene); }

void BackToMainMenu::Reflect(engine::Reflector<BackToMainMenu>& r) { r.Method("GoBackToMainMenu", &BackToMainMenu::GoBackToMainMenu); }

}  // namespace game
