/*
 * Brings the statue's last flame up from below its authored place. HandsAreRaised only waits and
 * calls Rise, which lowers the flame, starts the fade and the climb together, and leaves the
 * camera beat and the collider to a second timer. The callbacks that touch the flame later look it
 * up through a Ref, so a flame destroyed in the meantime is skipped.
 */
#include "game/levels/level2/Level2StatuePuzzle.h"

#include "engine/camera/CameraComponents.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/Reflector.h"
#include "engine/tween/TweenSystem.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level2/Level2BaloonsInBackground.h"
#include "game/levels/level2/Level2CameraDirector.h"
#include "game/levels/level2/Level2InventoryActionsGrave.h"

namespace game {

namespace {
void EnableCollider(engine::GameObject& flame, bool on) {
    if (auto* c = flame.GetComponent<engine::BoxCollider2D>()) c->enabled(on);
}
}  // namespace

void Level2StatuePuzzle::HandsAreRaised() { WaitAndThenDo(kRiseDelay, [this] { Rise(); }); }

void Level2StatuePuzzle::Rise() {
    auto* sprite = ForthFlame.Get();
    if (!sprite) return;
    engine::GameObject& flame = sprite->gameObject();
    const engine::Vec3 home = flame.transform().position();
    // The authored position is where the rise ends, so the flame is dropped first: placed at y = 4
    // it starts at 1.5 and climbs back to 4.
    flame.transform().position({home.x, home.y - kRiseHeight, 0});
    EnableCollider(flame, false);

    Staging::FadeSpriteAlpha(sprite, 0, 1, kRiseSeconds).SetEase(engine::Ease::OutCirc).SetAutoKill(false);
    engine::Ref<engine::GameObject> ref(&flame);
    engine::Tweens::MoveY(flame, home.y, kRiseSeconds)
        .SetEase(engine::Ease::OutCirc)
        .SetAutoKill(false)
        .OnComplete([ref] {
            // The flame was made a piece while still below the hand: its home is where it has risen to.
            if (auto* f = ref.Get())
                if (auto* piece = f->GetComponent<Level2InventoryActionsGrave>()) piece->RecordState();
        });

    // Activated only after it has been lowered and its collider switched off, so it doesn't appear
    // at its final place first.
    flame.SetActive(true);
    Level2BaloonsInBackground::IncreaseBaloonsParticle();
    engine::CameraShakeComponent::ShakeOnce("cat_camera", 1, 20, 0, 0.5f);
    WaitAndThenDo(kShowSeconds, [ref] {
        if (auto* director = Level2CameraDirector::Instance.Get()) director->ForthFlameAppearance();
        if (auto* f = ref.Get()) EnableCollider(*f, true);
    });
}

void Level2StatuePuzzle::Reflect(engine::Reflector<Level2StatuePuzzle>& r) {
    r.Field("ForthFlame", &Level2StatuePuzzle::ForthFlame).Method("HandsAreRaised", &Level2StatuePuzzle::HandsAreRaised);
}

}  // namespace game
