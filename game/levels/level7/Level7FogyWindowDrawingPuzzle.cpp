/*
 * Turns the finished drawing into Zeri standing up. After a delay Solve starts two independent
 * strands: the sprite fades that swap the sitting Zeri for the standing one, and a camera move in
 * and out that ends by giving control back. Neither waits for the other, so their timings have to
 * be matched by hand.
 */
#include "game/levels/level7/Level7FogyWindowDrawingPuzzle.h"

#include "engine/tween/Ease.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level7/Level7SFXFunctions.h"

namespace game {

void Level7FogyWindowDrawingPuzzle::GaardenOfEyesPuzzleIsSolved() {
    WaitAndThenDo(kSleepDelay, [this] { Solve(); });
}

// Counted from the drawing, the garden sleeps at 2 s, the sitting Zeri is gone at 5 s, the
// standing one starts to appear at 8 s and is fully visible at 11 s.
void Level7FogyWindowDrawingPuzzle::Solve() {
    if (auto* eyes = GaardenOfEyesMonsterAnimator.Get()) eyes->SetTrigger("Sleep");
    FogyWindowPuzzleIsSolved = true;

    // The fade's callback holds references, not raw pointers, and checks each when it runs, as the
    // puzzle or the sprite may be gone by then.
    engine::Ref<Level7FogyWindowDrawingPuzzle> self(this);
    engine::Ref<engine::SpriteRenderer> sitting = SittingZeriSpriteRenderer;
    auto gone = [self, sitting] {
        if (auto* s = sitting.Get()) s->enabled(false);
        if (auto* p = self.Get()) p->WaitAndThenDo(kStandUpDelay, [p] { p->StandUp(); });
    };
    // If no fade could be started, the callback runs at once, so that Zeri still stands up.
    if (auto fade = Staging::FadeSpriteAlpha(sitting.Get(), 1, 0, kFadeSeconds))
        fade.SetEase(engine::Ease::Linear).OnComplete(gone);
    else
        gone();

    if (auto* director = Level7CameraDirectorInstance.Get())
        director->ZoomInThenOut(&Level7CameraDirector::ZoomOnStandingZeri, &Level7CameraDirector::ZoomOutStandingZeri,
                                &Staging::EndDirection);
}

void Level7FogyWindowDrawingPuzzle::StandUp() {
    Level7SFXFunctions::PlayOne(&Level7SFXFunctions::PlayMonsterAppear);
    // The sound above plays once for the whole group, however many sprites it has; null entries
    // are skipped.
    for (const auto& ref : StandingZeriSpriteRenderers) {
        auto* sprite = ref.Get();
        if (!sprite) continue;
        // The object starts inactive, so it has to be switched on for its fade from 0 to be seen.
        sprite->gameObject().SetActive(true);
        Staging::FadeSpriteAlpha(sprite, 0, 1, kFadeSeconds).SetEase(engine::Ease::Linear);
    }
}

void Level7FogyWindowDrawingPuzzle::Reflect(engine::Reflector<Level7FogyWindowDrawingPuzzle>& r) {
    using C = Level7FogyWindowDrawingPuzzle;
    r.Field("Level7CameraDirectorInstance", &C::Level7CameraDirectorInstance)
        .Field("GaardenOfEyesMonsterAnimator", &C::GaardenOfEyesMonsterAnimator)
        .Field("SittingZeriSpriteRenderer", &C::SittingZeriSpriteRenderer)
        .Field("StandingZeriSpriteRenderers", &C::StandingZeriSpriteRenderers)
        .ReadOnly<bool>("FogyWindowPuzzleIsSolved", &C::solved)
        .Method("GaardenOfEyesPuzzleIsSolved", &C::GaardenOfEyesPuzzleIsSolved);
}

}  // namespace game
