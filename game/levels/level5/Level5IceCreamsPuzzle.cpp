/*
 * Turns two running counts into one-time events by testing for an exact total. The eaten count
 * starts a chain of timers and camera moves, in which each camera move's completion leads to the
 * next step. The stick count acts at once and needs no camera.
 */
#include "game/levels/level5/Level5IceCreamsPuzzle.h"

#include "engine/object/GameObject.h"
#include "game/levels/kit/Staging.h"

namespace game {

// The counts are static and outlive the object. Left at 4 from an earlier visit, the next stick
// would make 5, which never equals kSticks, and the knife would not appear.
void Level5IceCreamsPuzzle::OnFirstEnabled() {
    DisappearedSticks = 0;
    EatenIceCreams = 0;
}

void Level5IceCreamsPuzzle::CheckEatenIceCreams() {
    // This compares without counting, so EatenIceCreams must already include the ice cream just
    // eaten: 3 returns, 4 goes on.
    if (EatenIceCreams != kIceCreams) return;
    WaitAndThenDo(kToCrowWorld, [] { Staging::SwitchTo(SceneLayerNames::CROW); });
    // The move is requested now, alongside the 3 s timer for the world switch; the 2 s before
    // sleep run from the move's completion.
    if (auto* director = Level5CameraDirectorInstance.Get())
        director->ZoomOnIceCreamMonstersInCrowWorld([this] { WaitAndThenDo(kBeforeSleep, [this] { MonstersFallAsleep(); }); });
}

void Level5IceCreamsPuzzle::MonstersFallAsleep() {
    Staging::SetTrigger(IceCreamMonstersAnimator, "Sleep");
    WaitAndThenDo(kBackToCatWorld, [] { Staging::SwitchTo(SceneLayerNames::CAT); });
    if (auto* director = Level5CameraDirectorInstance.Get())
        director->ZoomBackFromIceCreamMonstersInCrowWorld([] { Staging::EndDirection(); });
}

void Level5IceCreamsPuzzle::CheckDisappearedSticks(engine::Vec2 stickPosition) {
    // Counts first, then compares: calls one to three return, the fourth goes on, and a fifth
    // makes 5 and returns.
    if (++DisappearedSticks != kSticks) return;
    if (auto* knife = WoodenKnife.Get()) {
        // Placed before it is activated, so the knife is never active at its authored position.
        knife->transform().position({stickPosition.x, stickPosition.y, 0});
        knife->SetActive(true);
    }
}

void Level5IceCreamsPuzzle::Reflect(engine::Reflector<Level5IceCreamsPuzzle>& r) {
    using C = Level5IceCreamsPuzzle;
    // Static counts have no member pointer to reflect, hence the read-only getters.
    r.Field("Level5CameraDirectorInstance", &C::Level5CameraDirectorInstance)
        .Field("IceCreamMonstersAnimator", &C::IceCreamMonstersAnimator)
        .Field("WoodenKnife", &C::WoodenKnife)
        .ReadOnly<std::int32_t>("DisappearedSticks", &C::disappearedSticks)
        .ReadOnly<std::int32_t>("EatenIceCreams", &C::eatenIceCreams)
        .Method("CheckEatenIceCreams", &C::CheckEatenIceCreams);
}

}  // namespace game
