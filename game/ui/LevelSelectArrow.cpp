/*
 * Turns clicks into page turns of the referenced sketch; both click forms end in Turn, which does
 * nothing without a sketch.
 */
#include "game/ui/LevelSelectArrow.h"

#include "game/audio/LevelSelectSfxManager.h"

namespace game {

void LevelSelectArrow::Turn() {
    auto* book = zeriSketch.Get();
    if (!book) return;
    // Any mode other than Right goes back.
    if (arrowNavigationMode == NavigationMode::Right) book->ShowNextSprite();
    else book->ShowPrevSprite();
}

void LevelSelectArrow::OnMouseClickObject(engine::RaycastHit2D) { Turn(); }

void LevelSelectArrow::OnMouseClickObject() {
    if (auto* sfx = LevelSelectSfxManager::Instance.Get()) sfx->PlaySwipePageSound();
    Turn();
}

void LevelSelectArrow::Reflect(engine::Reflector<LevelSelectArrow>& r) {
    // The cast picks the parameterless overload, since the name alone is ambiguous between the
    // two.
    r.Field("arrowNavigationMode", &LevelSelectArrow::arrowNavigationMode)
        .Field("zeriSketch", &LevelSelectArrow::zeriSketch)
        .Method("OnMouseClickObject", static_cast<void (LevelSelectArrow::*)()>(&LevelSelectArrow::OnMouseClickObject));
}

}  // namespace game
