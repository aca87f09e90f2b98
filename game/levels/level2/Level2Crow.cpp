/*
 * Hides the crow until its camera beat, then passes each click on to the world switch, with the
 * first also readying the balloons.
 */
#include "game/levels/level2/Level2Crow.h"

#include "engine/camera/CameraComponents.h"
#include "engine/reflect/Reflector.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level2/Level2BalloonsPuzzle.h"

namespace game {

void Level2Crow::OnCreated() {
    Instance = this;
    gameObject().SetActive(false);
}

void Level2Crow::OnMouseClickObject(engine::RaycastHit2D hit) {
    // The flag lives on the puzzle and is set before the triggers go out, so later clicks skip
    // Dim; with no puzzle the click still reaches the base class.
    if (auto* puzzle = Level2BalloonsPuzzle::Instance.Get(); puzzle && !puzzle->BalloonsAreReady) {
        puzzle->BalloonsAreReady = true;
        for (auto& balloon : BalloonsAnimator)
            if (auto* a = balloon.Get()) a->SetTrigger("Dim");
    }
    WorldSwitchTrigger::OnMouseClickObject(hit);
}

float Level2Crow::MakeCrowVisibleAndReturnEndTime() {
    gameObject().SetActive(true);
    engine::CameraShakeComponent::ShakeOnce("cat_camera", 1, 20, 0, 0.5f);
    return Staging::FirstClipLength(&gameObject());
}

void Level2Crow::Reflect(engine::Reflector<Level2Crow>& r) { r.Field("BalloonsAnimator", &Level2Crow::BalloonsAnimator); }

}  // namespace game
