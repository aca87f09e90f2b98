#pragma once
// The level-selection sketch book: one page (a sprite view) per playable level, turned with the
// arrows, opened on the first unsolved level. Pages past the player's progress carry the lock; a
// click on the open page loads its level, or shakes the lock.
// Authored: sprites (pages in level order; LevelBookPages fills them from the scene table), levelLock.
// Editor-bound: ShowNextSprite, ShowPrevSprite, LoadSelectedLevel, HideAllSketchesExceptCurrent.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/SpriteView.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class ZeriSketch : public engine::Component {
public:
    /// Opens on the page after the last solved level (the last page when the last level is solved).
    void OnFirstEnabled() override;

    /// One page forward, wiping the new page in as the old one is wiped out; nothing on the last page.
    void ShowNextSprite();
    /// One page back; nothing on page 0.
    void ShowPrevSprite();
    /// Loads the open page's level, or shakes the lock while it is shown.
    void LoadSelectedLevel();
    void HideAllSketchesExceptCurrent();

    std::vector<engine::Ref<SpriteView>> sprites;
    std::map<int, std::string> frameToLevelName;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    int currentSpriteIndex = 0;
    engine::Ref<engine::GameObject> levelLock;
    int currentSolvedLevelIndex = 0;

    static void Reflect(engine::Reflector<ZeriSketch>& r);

private:
    void TurnTo(int n);
    SpriteView* Page(int i) const;
};

}  // namespace game
