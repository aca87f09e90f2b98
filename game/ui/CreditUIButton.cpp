/*
 * Hands the click to LoadSceneFromTable with the loader's credits getter, and passes
 * MissingScene::Refuse in place of the helper's default.
 */
#include "game/ui/CreditUIButton.h"

#include "engine/reflect/Reflector.h"
#include "game/core/LevelLoader.h"
#include "game/ui/MenuNavigation.h"

namespace game {

void CreditUIButton::LoadCreditScene() { LoadSceneFromTable("CreditUIButton", &LevelLoader::GetCreditScene, MissingScene::Refuse); }

void CreditUIButton::Reflect(engine::Reflector<CreditUIButton>& r) { r.Method("LoadCreditScene", &CreditUIButton::LoadCreditScene); }

}  // namespace game
