/*
 * Keeps a row of pages with one current index and pairs each page number with a level name.
 * OnFirstEnabled picks the opening page and builds that pairing; both arrows then go through
 * TurnTo, which sets the lock, swaps the two pages and moves the index last. LoadSelectedLevel
 * reads the state TurnTo left behind: the lock's active flag first, then the name for the current
 * page.
 */
#include "game/ui/ZeriSketch.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameStartManager.h"
#include "game/ui/MenuNavigation.h"

namespace game {

void ZeriSketch::OnFirstEnabled() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    auto* gsm = GameStartManager::Instance.Get();
    LevelLoader* loader = gsm ? gsm->GetLevelLoader() : nullptr;
    const int solved = loader ? loader->GetLevelIndex() : -1;
    const int pages = static_cast<int>(sprites.size());
    // With 5 pages, level index 2 opens page 3, while index 4 stays on page 4 because there is no
    // page 5. Without a loader the index is -1, which gives page 0.
    int p = solved + 1 < pages ? solved + 1 : solved;
    // A table with more levels than pages would point past the book: open on its last page.
    if (p >= pages) p = pages - 1;
    // Reached with an empty book: 0 pages and index -1 leave p at -1. Page(0) then returns null
    // and nothing is shown.
    if (p < 0) p = 0;
    currentSpriteIndex = p;
    // This holds the opening page, not the loader's index, so that page counts as open to the
    // player. If it is 3, TurnTo hides the lock on pages 0 to 3 and shows it from page 4 on.
    currentSolvedLevelIndex = p;
    if (auto* page = Page(p)) page->Show();
    if (loader) {
        const auto& levels = loader->GetPlayableLevels();
        // Page k gets the k-th playable level, so sprites must be in the same order as the
        // loader's list.
        for (int k = 0; k < static_cast<int>(levels.size()); ++k) frameToLevelName[k] = levels[k];
    }
}

// Returns null for an index outside the book as well as for an empty reference, so callers test
// one result.
SpriteView* ZeriSketch::Page(int i) const {
    if (i < 0 || i >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[i].Get();
}

void ZeriSketch::ShowNextSprite() { TurnTo(currentSpriteIndex + 1); }
void ZeriSketch::ShowPrevSprite() { TurnTo(currentSpriteIndex - 1); }

void ZeriSketch::TurnTo(int n) {
    if (n < 0 || n >= static_cast<int>(sprites.size())) return;
    if (auto* lock = levelLock.Get()) lock->SetActive(currentSolvedLevelIndex < n);
    // Runs while currentSpriteIndex still names the old page, so the page about to be shown is
    // force-hidden too before its Show.
    HideAllSketchesExceptCurrent();
    if (auto* next = Page(n)) {
        next->Show();
        if (auto* r = next->GetSpriteRenderer()) r->maskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    }
    if (auto* current = Page(currentSpriteIndex)) {
        // The old page is drawn only outside the mask and the new one only inside it, so the two
        // do not overlap during the turn.
        if (auto* r = current->GetSpriteRenderer()) r->maskInteraction(engine::SpriteMaskInteraction::VisibleOutsideMask);
        current->ForceShow();
        current->Hide();
    }
    // Moved last, because the steps above use the index to find the page being left.
    currentSpriteIndex = n;
}

void ZeriSketch::HideAllSketchesExceptCurrent() {
    for (int i = 0; i < static_cast<int>(sprites.size()); ++i)
        if (i != currentSpriteIndex)
            if (auto* page = Page(i)) page->ForceHide();
}

void ZeriSketch::LoadSelectedLevel() {
    if (auto* lock = levelLock.Get(); lock && lock->activeSelf()) {
        // Complete the shake still running first: a punch started from a punched scale ends off its size.
        engine::Tweens::Kill(*lock, true);
        engine::Tweens::PunchScale(*lock, {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1);
        return;
    }
    auto it = frameToLevelName.find(currentSpriteIndex);
    if (it == frameToLevelName.end()) {
        engine::Log::Warn("ZeriSketch: page {0} names no level; nothing loaded", currentSpriteIndex);
        return;
    }
    LoadMenuScene("ZeriSketch", it->second);
}

void ZeriSketch::Reflect(engine::Reflector<ZeriSketch>& r) {
    r.Field("sprites", &ZeriSketch::sprites)
        .Field("levelLock", &ZeriSketch::levelLock)
        .Field("currentSpriteIndex", &ZeriSketch::currentSpriteIndex)
        .Field("currentSolvedLevelIndex", &ZeriSketch::currentSolvedLevelIndex)
        .Method("ShowNextSprite", &ZeriSketch::ShowNextSprite)
        .Method("ShowPrevSprite", &ZeriSketch::ShowPrevSprite)
        .Method("LoadSelectedLevel", &ZeriSketch::LoadSelectedLevel)
        .Method("HideAllSketchesExceptCurrent", &ZeriSketch::HideAllSketchesExceptCurrent);
}

}  // namespace game
