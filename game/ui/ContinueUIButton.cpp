/*
 * Hands the click to LoadSceneFromTable with GetLevelToLoad, so the loader picks the scene to
 * continue with, not this button.
 */
#include "game/ui/ContinueUIButton.h"

#include "engine/reflect/Reflector.h"
#include "game/core/LevelLoader.h"
#include "game/ui/MenuNavigation.h"

namespace game {

void ContinueUIButton::ContinueGame() { LoadSceneFromTable("ContinueUIButton", &LevelLoader::GetLevelToLoad); }

void ContinueUIButton::Reflect(engine::Reflector<ContinueUIButton>& r) { r.Method("ContinueGame", &ContinueUIButton::ContinueGame); }

}  // namespace game
