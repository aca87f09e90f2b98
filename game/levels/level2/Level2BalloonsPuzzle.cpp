/*
 * Counts lit balloons and, on the third, hands over to the camera director and to Zeri. The
 * director's sequence and the wait for Zeri start in the same call and run side by side, so Zeri
 * is enabled at 2 s, long before the director's last step at 35 s. Unset references are skipped
 * one by one, so a missing director does not keep Zeri from being enabled.
 */
#include "game/levels/level2/Level2BalloonsPuzzle.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/level2/Level2CameraDirector.h"

namespace game {

void Level2BalloonsPuzzle::CheckBalloons() {
    // The count rises before the test and goes on past 3, so a fourth call sees 4 and returns
    // without repeating the steps below.
    if (++LitBalloons != kBalloons) return;
    for (auto& ref : BalloonsCollider)
        if (auto* c = ref.Get()) c->enabled(false);
    if (auto* director = Level2CameraDirector::Instance.Get()) director->MonsterDisappear();
    if (auto* a = ForthBalloonAnimator.Get()) a->SetTrigger("LightUpBaloon");
    WaitAndThenDo(kZeriDelay, [this] {
        if (auto* zeri = Level2ZeriInteractionsInstance.Get()) {
            zeri->enabled(true);
            if (auto* c = zeri->ZeriCollider.Get()) c->enabled(true);
        }
    });
}

void Level2BalloonsPuzzle::Reflect(engine::Reflector<Level2BalloonsPuzzle>& r) {
    using C = Level2BalloonsPuzzle;
    r.Field("BalloonsAreReady", &C::BalloonsAreReady)
        .Field("BalloonsAnimator", &C::BalloonsAnimator)
        .Field("ForthBalloonAnimator", &C::ForthBalloonAnimator)
        .Field("BalloonsCollider", &C::BalloonsCollider)
        .Field("Level2ZeriInteractionsInstance", &C::Level2ZeriInteractionsInstance)
        .Field("LitBalloons", &C::LitBalloons);
}

}  // namespace game
