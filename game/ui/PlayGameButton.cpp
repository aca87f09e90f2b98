/*
 * Passes the getter of the level selection scene, under the button's own name, to
 * LoadSceneFromTable, which does the scene change.
 */
#include "game/ui/PlayGameButton.h"

#include "engine/reflect/Reflector.h"
#include "game/core/LevelLoader.h"
#include "game/ui/MenuNavigation.h"

namespace game {

void PlayGameButton::StartPlay() { LoadSceneFromTable("PlayGameButton", &LevelLoader::GetLevelSelectScene); }

void PlayGameButton::Reflect(engine::Reflector<PlayGameButton>& r) { r.Method("StartPlay", &PlayGameButton::StartPlay); }

}  // namespace game
