/*
 * Asks the game start manager to load the credits scene named by a level loader.
 */
#include "game/core/FinalLevelManager.h"

#include "game/core/GameStartManager.h"

namespace game {

void FinalLevelManager::GoToCredits() {
    auto* gsm = GameStartManager::Instance.Get();
    // An assigned loader goes before the manager's own; without a manager nothing is loaded.
    LevelLoader* loader = levelLoader ? levelLoader.Get() : (gsm ? gsm->GetLevelLoader() : nullptr);
    if (gsm && loader) gsm->LoadLevel(loader->GetCreditScene());
}

void FinalLevelManager::Reflect(engine::Reflector<FinalLevelManager>& r) {
    r.Field("levelLoader", &FinalLevelManager::levelLoader).Method("GoToCredits", &FinalLevelManager::GoToCredits);
}

}  // namespace game
