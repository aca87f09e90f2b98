/*
 * Sends menu clicks to scenes named by the scene table: each handler hands a LevelLoader getter to
 * LoadFromTable, which passes the name it returns to GameStartManager.
 */
#include "game/ui/MenuButtons.h"

#include "engine/reflect/Reflector.h"
#include "game/core/GameStartManager.h"

namespace game {
namespace {
// Taking the getter as a member pointer delays the call until the manager and its loader are known
// to exist; without either, the click does nothing and logs nothing.
void LoadFromTable(std::string (LevelLoader::*which)() const) {
    auto* gsm = GameStartManager::Instance.Get();
    if (!gsm || !gsm->GetLevelLoader()) return;
    gsm->LoadLevel((gsm->GetLevelLoader()->*which)());
}
}  // namespace

void PlayGameButton::StartPlay() { LoadFromTable(&LevelLoader::GetLevelSelectScene); }
void ContinueUIButton::ContinueGame() { LoadFromTable(&LevelLoader::GetLevelToLoad); }
void SelectLevelUIButton::OpenLevelSelectScene() { LoadFromTable(&LevelLoader::GetLevelSelectScene); }

void PlayGameButton::Reflect(engine::Reflector<PlayGameButton>& r) { r.Method("StartPlay", &PlayGameButton::StartPlay); }
void ContinueUIButton::Reflect(engine::Reflector<ContinueUIButton>& r) { r.Method("ContinueGame", &ContinueUIButton::ContinueGame); }
void SelectLevelUIButton::Reflect(engine::Reflector<SelectLevelUIButton>& r) {
    r.Method("OpenLevelSelectScene", &SelectLevelUIButton::OpenLevelSelectScene);
}

}  // namespace game
