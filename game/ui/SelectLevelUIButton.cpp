/*
 * Leads to the same level selection scene as PlayGameButton, through the same table getter, but
 * reports its own name to LoadSceneFromTable.
 */
#include "game/ui/SelectLevelUIButton.h"

#include "engine/reflect/Reflector.h"
#include "game/core/LevelLoader.h"
#include "game/ui/MenuNavigation.h"

namespace game {

void SelectLevelUIButton::OpenLevelSelectScene() { LoadSceneFromTable("SelectLevelUIButton", &LevelLoader::GetLevelSelectScene); }

void SelectLevelUIButton::Reflect(engine::Reflector<SelectLevelUIButton>& r) { r.Method("OpenLevelSelectScene", &SelectLevelUIButton::OpenLevelSelectScene); }

}  // namespace game
