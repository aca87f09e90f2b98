/*
 * OnStarted clears both flags, and CheckIfPuzzleIsSolved stages the key's reveal once both are
 * true. Nothing here watches the flags, so code that sets one has to call the check afterwards.
 */
#include "game/levels/level3/Level3RibbonsPuzzle.h"

#include "game/levels/kit/Staging.h"

namespace game {

void Level3RibbonsPuzzle::OnStarted() {
    UpperRibbonsAreFixed = false;
    LowerRibbonsAreFixed = false;
}

void Level3RibbonsPuzzle::CheckIfPuzzleIsSolved() {
    if (!UpperRibbonsAreFixed || !LowerRibbonsAreFixed) return;
    auto* director = Level3CameraDirectorInstance.Get();
    if (!director) return;
    // The completion runs after the camera move, so it captures this Ref by value and resolves it
    // again then, instead of relying on a raw pointer or on this component.
    engine::Ref<engine::BoxCollider2D> key = CrowWorldKeyBoxCollider;
    director->ZoomInThenOut(&Level3CameraDirector::ZoomOnRevealedKeyFromRibbons, &Level3CameraDirector::ZoomBackFromRibbonsKeyToFullScreen,
                            [key] {
                                // The collider is enabled only in this completion, so the key
                                // cannot be clicked during the zoom.
                                Staging::EndDirection();
                                if (auto* c = key.Get()) c->enabled(true);
                            });
}

void Level3RibbonsPuzzle::Reflect(engine::Reflector<Level3RibbonsPuzzle>& r) {
    r.Field("Level3CameraDirectorInstance", &Level3RibbonsPuzzle::Level3CameraDirectorInstance)
        .Field("CrowWorldKeyBoxCollider", &Level3RibbonsPuzzle::CrowWorldKeyBoxCollider)
        .Field("UpperRibbonsAreFixed", &Level3RibbonsPuzzle::UpperRibbonsAreFixed)
        .Field("LowerRibbonsAreFixed", &Level3RibbonsPuzzle::LowerRibbonsAreFixed);
}

}  // namespace game
