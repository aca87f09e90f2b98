/*
 * Joins two puzzles' static solved flags into one short scene. CheckCrowConclusion returns until
 * both are true, so a caller must set its own flag before asking. The zoom's completion then leads
 * to ShowDarkZeri, whose zoom out ends the direction.
 */
#include "game/levels/level8/Level8CrowConclusionPuzzle.h"

#include "game/levels/kit/Staging.h"
#include "game/levels/level8/Level8KitesPuzzle.h"
#include "game/levels/level8/Level8PencilsPuzzle.h"

namespace game {

void Level8CrowConclusionPuzzle::CheckCrowConclusion() {
    if (!Level8PencilsPuzzle::PencilsPuzzleSolved || !Level8KitesPuzzle::KitesPuzzleSolved) return;
    auto* director = Level8CameraDirectorInstance.Get();
    if (!director) {
        ShowDarkZeri();
        return;
    }
    // The completion is handed to another object, so it holds a reference and does nothing if this
    // component has gone by then.
    engine::Ref<Level8CrowConclusionPuzzle> self(this);
    director->ZoomOnDarkZeri([self] {
        if (auto* s = self.Get()) s->ShowDarkZeri();
    });
}

void Level8CrowConclusionPuzzle::ShowDarkZeri() {
    (void)Staging::PlayHeldAnimator(CrowAanimator.Get());
    WaitAndThenDo(kDarkZeriAfter, [this] {
        if (auto* dark = darkZeri.Get()) dark->SetActive(true);
    });
    // Started at once, beside the 2 s wait and not after it.
    if (auto* director = Level8CameraDirectorInstance.Get()) director->ZoomOutFromDarkZeri([] { Staging::EndDirection(); });
}

void Level8CrowConclusionPuzzle::Reflect(engine::Reflector<Level8CrowConclusionPuzzle>& r) {
    using C = Level8CrowConclusionPuzzle;
    r.Field("Level8CameraDirectorInstance", &C::Level8CameraDirectorInstance)
        .Field("CrowAanimator", &C::CrowAanimator)
        .Field("darkZeri", &C::darkZeri);
}

}  // namespace game
