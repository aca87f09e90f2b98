/*
 * Decides whether the pencils are all hidden and, if so, reveals a painting part, retires the
 * buttons and reports to the crow's conclusion. The pencil groups call the check right after
 * toggling.
 */
#include "game/levels/level8/Level8PencilsPuzzle.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level8/Level8CrowConclusionPuzzle.h"
#include "game/levels/level8/Level8LogicPencil.h"

namespace game {

void Level8PencilsPuzzle::CheckPuzzleState() {
    // Reads State, which a pencil changes as its move begins, so the check need not wait for the
    // movement. One visible pencil ends it; missing references are skipped.
    for (const auto& pencil : pencilsLogic)
        if (auto* p = pencil.Get(); p && p->State == Level8LogicPencil::PencilState::Visible) return;

    auto* part = momPaintingPart3.Get();
    engine::Ref<Level8PencilsPuzzle> self(this);
    auto removeGroups = [self] {
        if (auto* s = self.Get())
            for (const auto& group : s->pencilsGroups)
                if (auto* g = group.Get()) g->SetActive(false);
    };
    if (auto fade = Staging::FadeSpriteAlpha(part, 0, 1, kPartFadeSeconds)) fade.SetEase(engine::Ease::OutCirc).OnComplete(removeGroups);
    else removeGroups();
    // Set without waiting for the fade: the buttons stay active until it completes, and this flag
    // makes them ignore clicks meanwhile.
    PencilsPuzzleSolved = true;
    if (part) part->gameObject().SetActive(true);
    if (auto* conclusion = Level8CrowConclusionPuzzleInstance.Get()) conclusion->CheckCrowConclusion();
}

void Level8PencilsPuzzle::Reflect(engine::Reflector<Level8PencilsPuzzle>& r) {
    using C = Level8PencilsPuzzle;
    r.Field("Level8CrowConclusionPuzzleInstance", &C::Level8CrowConclusionPuzzleInstance)
        .Field("momPaintingPart3", &C::momPaintingPart3)
        .Field("pencilsLogic", &C::pencilsLogic)
        .Field("pencilsGroups", &C::pencilsGroups)
        .ReadOnly<bool>("PencilsPuzzleSolved", &C::solvedRead);
}

}  // namespace game
