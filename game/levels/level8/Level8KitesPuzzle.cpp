#include "game/levels/level8/Level8KitesPuzzle.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level8/Level8CrowConclusionPuzzle.h"
#include "game/levels/level8/Level8LogicKite.h"
#include "game/levels/level8/Level8MomPuzzle.h"

namespace game {

// Cleared here rather than by each kite's first enable: a kite enabled after others were lit
// would otherwise count from 0 again and the third kite would never be reached.
void Level8KitesPuzzle::OnCreated() { Level8LogicKite::LightenKites = 0; }

void Level8KitesPuzzle::ShowKitesPuzzleSolved() {
    KitesPuzzleSolved = true;
    if (auto* conclusion = Level8CrowConclusionPuzzleInstance.Get()) conclusion->CheckCrowConclusion();
    auto* part = MomPaintingPart1.Get();
    if (auto fade = Staging::FadeSpriteAlpha(part, 0, 1, kPartFadeSeconds)) fade.SetEase(engine::Ease::OutCirc);
    if (part) part->gameObject().SetActive(true);
}

void Level8KitesPuzzle::Reflect(engine::Reflector<Level8KitesPuzzle>& r) {
    using C = Level8KitesPuzzle;
    r.Field("Level8CrowConclusionPuzzleInstance", &C::Level8CrowConclusionPuzzleInstance)
        .Field("Level8MomPuzzleScript", &C::Level8MomPuzzleScript)
        .Field("MomPaintingPart1", &C::MomPaintingPart1)
        .ReadOnly<bool>("KitesPuzzleSolved", &C::solvedRead);
}

}  // namespace game
