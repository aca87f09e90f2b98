/*
 * Answers which scene follows a given one by looking names up in the authored level list, whose
 * order is the play order. Lookups are linear, compare exact strings and cache nothing, so a
 * change to the table counts at the next call. CheckSceneNames passes the same names to the
 * engine's content check.
 */
#include "game/core/ZeriScene.h"

#include "engine/script/ContentCheck.h"

namespace game {

// With levels A, B, C: B has index 1 and gives entry 2, C; C is the last and gives outro; an
// unknown name has index -1 and gives entry 0, A.
std::string ZeriScene::GetNextSceneName(const std::string& sceneName) const {
    if (sceneName == credit) return mainMenu;
    int index = GetSceneIndex(sceneName);
    // Tested before the index is used, so a last level whose name also stands earlier in the list
    // still gives outro.
    if (IsLastPlayableLevel(sceneName)) return outro;
    // The sum is made in int, so -1 becomes 0 before the cast to an unsigned type.
    auto next = static_cast<std::size_t>(index + 1);
    // An empty table has no next level; the caller's load then fails cleanly on the empty name.
    return next < playableLevels.size() ? playableLevels[next] : std::string();
}

int ZeriScene::GetSceneIndex(const std::string& sceneName) const {
    for (std::size_t i = 0; i < playableLevels.size(); ++i)
        if (playableLevels[i] == sceneName) return static_cast<int>(i);
    return -1;
}

std::optional<std::string> ZeriScene::GetFirstPlayableLevel() const {
    if (playableLevels.empty()) return std::nullopt;
    return playableLevels.front();
}

std::optional<std::string> ZeriScene::GetLastPlayableLevel() const {
    if (playableLevels.empty()) return std::nullopt;
    return playableLevels.back();
}

bool ZeriScene::IsLastPlayableLevel(const std::string& sceneName) const {
    return !playableLevels.empty() && playableLevels.back() == sceneName;
}

void ZeriScene::CheckSceneNames(engine::Engine& engine) const {
    const std::string file = assetPath() + ".json: ";
    engine::CheckSceneName(engine, mainMenu, file + "mainMenu");
    for (std::size_t i = 0; i < playableLevels.size(); ++i)
        engine::CheckSceneName(engine, playableLevels[i], file + "playableLevels[" + std::to_string(i) + "]");
    engine::CheckSceneName(engine, levelSelect, file + "levelSelect");
    engine::CheckSceneName(engine, credit, file + "credit");
    engine::CheckSceneName(engine, backers, file + "backers");
    engine::CheckSceneName(engine, outro, file + "outro");
}

void ZeriScene::Reflect(engine::Reflector<ZeriScene>& r) {
    r.Field("mainMenu", &ZeriScene::mainMenu)
        .Field("playableLevels", &ZeriScene::playableLevels)
        .Field("levelSelect", &ZeriScene::levelSelect)
        .Field("credit", &ZeriScene::credit)
        .Field("backers", &ZeriScene::backers)
        .Field("outro", &ZeriScene::outro);
}

}  // namespace game
