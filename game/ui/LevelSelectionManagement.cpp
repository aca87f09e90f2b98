/*
 * Keeps a grid of level pictures and buttons in step with the solved marks in the preference
 * store, and loads levels by number. OnFirstEnabled records the authored sprites before its
 * Refresh, because Refresh overwrites them. Key presses in OnFrame change the store first and then
 * call Refresh, which reads the marks afresh. Loading is a separate path through the scene table
 * and does not consult the marks.
 */
#include "game/ui/LevelSelectionManagement.h"

#include "engine/log/Log.h"
#include "engine/persist/PrefStore.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Screen.h"
#include "game/core/GameStartManager.h"
#include "game/ui/MenuNavigation.h"
#include "game/world/DevelopmentKeys.h"

namespace game {

// Level numbers start at 1 while the lists are indexed from 0, so index 0 goes with
// "Level1Solved".
std::string LevelSelectionManagement::SolvedKey(int levelNumber) { return "Level" + std::to_string(levelNumber) + "Solved"; }

void LevelSelectionManagement::OnFirstEnabled() {
    unsolvedSprites_.clear();
    // A missing image still gets an empty entry, which keeps these indices aligned with
    // ImageComponentOfLevels.
    for (auto& ref : ImageComponentOfLevels) unsolvedSprites_.push_back(ref ? ref->sprite : std::string());
    Refresh();
    engine::Time::timeScale(1);
    engine::Cursor::visible(true);
}

void LevelSelectionManagement::Refresh() {
    auto& prefs = engine::PrefStore::Shared();
    // The lists may differ in length, so the loop runs to the longer one and each access checks
    // its own bound: with 3 buttons and 5 images, i = 3 and 4 touch images only.
    const std::size_t n = std::max(LevelsButton.size(), ImageComponentOfLevels.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Buttons are only switched on here; a false or absent entry leaves interactable as it
        // was.
        if (i < LevelsButton.size() && i < activeButtons.size() && activeButtons[i])
            if (auto* b = LevelsButton[i].Get()) b->interactable = true;
        auto* image = i < ImageComponentOfLevels.size() ? ImageComponentOfLevels[i].Get() : nullptr;
        if (!image) continue;
        // The key's presence decides, not its value: a stored 0 would also count as solved.
        if (prefs.HasKey(SolvedKey(static_cast<int>(i) + 1))) {
            if (i < SolvedLevelsSprite.size()) image->sprite = SolvedLevelsSprite[i];
        } else if (i < unsolvedSprites_.size()) {
            // Without this the solved picture stays after D has deleted the key.
            image->sprite = unsolvedSprites_[i];
        }
    }
}

void LevelSelectionManagement::OnFrame() {
    static constexpr engine::Key kLevelKeys[] = {engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3};
    for (int k = 0; k < 3; ++k) {
        if (!DevelopmentKeys::GetKeyDown(kLevelKeys[k])) continue;
        engine::PrefStore::Shared().SetInt(SolvedKey(k + 1), 1);
        Refresh();
    }
    if (DevelopmentKeys::GetKeyDown(engine::Key::D)) {
        engine::PrefStore::Shared().DeleteAll();
        engine::Log::Info("DeleteAll");
        Refresh();
    }
}

void LevelSelectionManagement::LoadLevelNumber(int levelNumber) {
    auto* gsm = GameStartManager::Instance.Get();
    auto* loader = gsm ? gsm->GetLevelLoader() : nullptr;
    if (!loader) {
        engine::Log::Warn("LevelSelectionManagement: no scene table (the game did not come through the boot); nothing loaded");
        return;
    }
    const auto& levels = loader->GetPlayableLevels();
    // With 4 playable levels, 1 to 4 pass and become indices 0 to 3, while 0 and 5 are logged and
    // dropped.
    if (levelNumber < 1 || levelNumber > static_cast<int>(levels.size())) {
        engine::Log::Info("LevelSelectionManagement: the scene table has no level {0}; nothing loaded", levelNumber);
        return;
    }
    LoadMenuScene("LevelSelectionManagement", levels[levelNumber - 1]);
}

void LevelSelectionManagement::Reflect(engine::Reflector<LevelSelectionManagement>& r) {
    r.Field("ImageComponentOfLevels", &LevelSelectionManagement::ImageComponentOfLevels)
        .Field("SolvedLevelsSprite", &LevelSelectionManagement::SolvedLevelsSprite)
        .Field("LevelsButton", &LevelSelectionManagement::LevelsButton)
        .Field("activeButtons", &LevelSelectionManagement::activeButtons)
        .Method("Refresh", &LevelSelectionManagement::Refresh)
        .Method("LoadLevelNumber", &LevelSelectionManagement::LoadLevelNumber);
}

}  // namespace game
