/*
 * Turns the last solved level name from the settings into the next scene to load, and answers
 * other classes' questions about the scene table. The end-of-level event leads through
 * OnLevelEnded to GameStartManager::LoadLevel. Without a table, names come back empty and the
 * index is -1.
 */
#include "game/core/LevelLoader.h"

#include "game/core/GameSettings.h"
#include "game/core/GameStartManager.h"

namespace game {
namespace {
std::string LastSolved() {
    auto* s = GameSettings::Instance();
    return s ? s->lastSolvedLevelName : std::string();
}
// GetPlayableLevels returns a reference, so the case without a table needs a list that outlives
// the call.
const std::vector<std::string> kNoLevels;
}  // namespace

void LevelLoader::OnFirstEnabled() {
    if (auto* e = endOfLevelEvent.Get()) e->AddListener(this, &LevelLoader::OnLevelEnded);
}

// The solved level must be stored in the settings before this runs, as the next scene is worked
// out from that name at this moment.
void LevelLoader::OnLevelEnded() {
    if (auto* gsm = GameStartManager::Instance.Get()) gsm->LoadLevel(GetLevelToLoad());
}

std::string LevelLoader::GetLevelToLoad() const {
    auto* t = scenes.Get();
    return t ? t->GetNextSceneName(LastSolved()) : std::string();
}

int LevelLoader::GetLevelIndex() const {
    auto* t = scenes.Get();
    return t ? t->GetSceneIndex(LastSolved()) : -1;
}

std::string LevelLoader::GetLevelSelectScene() const { return scenes ? scenes->levelSelect : std::string(); }
std::string LevelLoader::GetMainMenuScene() const { return scenes ? scenes->mainMenu : std::string(); }
std::string LevelLoader::GetCreditScene() const { return scenes ? scenes->credit : std::string(); }
std::string LevelLoader::GetBackerScene() const { return scenes ? scenes->backers : std::string(); }
const std::vector<std::string>& LevelLoader::GetPlayableLevels() const { return scenes ? scenes->playableLevels : kNoLevels; }

void LevelLoader::Reflect(engine::Reflector<LevelLoader>& r) {
    r.Field("endOfLevelEvent", &LevelLoader::endOfLevelEvent).Field("scenes", &LevelLoader::scenes);
}

}  // namespace game
