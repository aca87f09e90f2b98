/*
 * Hands the click to LoadSceneFromTable with the loader's backers getter, and passes
 * MissingScene::Refuse in place of the helper's default.
 */
#include "game/ui/BackerUIButton.h"

#include "engine/reflect/Reflector.h"
#include "game/core/LevelLoader.h"
#include "game/ui/MenuNavigation.h"

namespace game {

void BackerUIButton::LoadBackerScene() { LoadSceneFromTable("BackerUIButton", &LevelLoader::GetBackerScene, MissingScene::Refuse); }

void BackerUIButton::Reflect(engine::Reflector<BackerUIButton>& r) { r.Method("LoadBackerScene", &BackerUIButton::LoadBackerScene); }

}  // namespace game
