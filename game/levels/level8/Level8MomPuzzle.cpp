/*
 * Counts painting parts as they land and, at the last one, starts two sequences side by side: the
 * camera's visit to the white half and, on a timer, the crossfade from the parts to the whole
 * painting. The end of the crossfade sets the static solved flag, which the mother's click handler
 * reads, and enables the crow's collider.
 */
#include "game/levels/level8/Level8MomPuzzle.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level8/Level8SFXFunctions.h"

namespace game {

namespace {
engine::Tween Fade(engine::SpriteRenderer* sprite, float from, float to) {
    auto t = Staging::FadeSpriteAlpha(sprite, from, to, Level8MomPuzzle::kMomAppearSeconds);
    if (t) t.SetEase(engine::Ease::OutCirc).SetAutoKill(false);
    return t;
}
}  // namespace

void Level8MomPuzzle::OnFirstEnabled() {
    // The flag is static and would otherwise keep its value from an earlier play of the level.
    MomPuzzleIsSolved = false;
    if (auto* c = CrowCollider.Get()) c->enabled(false);
}

void Level8MomPuzzle::CheckMomPuzzleState() {
    // Equality lets the sequence start once: the third call gives 3 and goes on, while a fourth
    // would give 4 and return.
    if (++MomFragmentsOnPlace != kParts) return;
    engine::Ref<Level8MomPuzzle> self(this);
    if (auto* director = Level8CameraDirectorInstance.Get()) {
        director->ZoomOnWhiteZeri([self] {
            if (auto* s = self.Get()) s->ShowWhiteZeri();
        });
    } else {
        ShowWhiteZeri();
    }
    // This wait starts together with the zoom and does not depend on the camera finishing.
    WaitAndThenDo(kMomAppearAfter, [this] { MakeMomAppear(); });
}

void Level8MomPuzzle::ShowWhiteZeri() {
    if (auto* white = WhiteZeri.Get()) white->SetActive(true);
    if (auto* director = Level8CameraDirectorInstance.Get()) director->ZoomOutFromWhiteZeri([] { Staging::EndDirection(); });
}

void Level8MomPuzzle::MakeMomAppear() {
    Level8SFXFunctions::PlayOne(&Level8SFXFunctions::PlayMomAppear);
    Fade(MomPaintingPart1.Get(), 1, 0);
    Fade(MomPaintingPart2.Get(), 1, 0);
    Fade(MomPaintingPart3.Get(), 1, 0);
    Fade(MomPainting.Get(), 0, 1);
    engine::Ref<Level8MomPuzzle> self(this);
    auto solved = [self] {
        MomPuzzleIsSolved = true;
        if (auto* s = self.Get())
            if (auto* c = s->CrowCollider.Get()) c->enabled(true);
    };
    // The paper's fade stands for all of them, as they share one duration; if it cannot start, the
    // puzzle counts as solved at once.
    if (auto t = Fade(MomPaper.Get(), 0, 1)) t.OnComplete(solved);
    else solved();
}

void Level8MomPuzzle::Reflect(engine::Reflector<Level8MomPuzzle>& r) {
    using C = Level8MomPuzzle;
    r.Field("Level8CameraDirectorInstance", &C::Level8CameraDirectorInstance)
        .Field("WhiteZeri", &C::WhiteZeri)
        .Field("MomPaper", &C::MomPaper)
        .Field("MomPainting", &C::MomPainting)
        .Field("MomPaintingPart1", &C::MomPaintingPart1)
        .Field("MomPaintingPart2", &C::MomPaintingPart2)
        .Field("MomPaintingPart3", &C::MomPaintingPart3)
        .Field("CrowCollider", &C::CrowCollider)
        .Field("MomFragmentsOnPlace", &C::MomFragmentsOnPlace)
        .ReadOnly<bool>("MomPuzzleIsSolved", &C::solvedRead);
}

}  // namespace game
