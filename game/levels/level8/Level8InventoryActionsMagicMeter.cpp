/*
 * Fits the shared carrying behaviour to the meter, handing the base class the collider of the half
 * instead of one of its own. The home is recorded when first enabled and again on each pick-up.
 * Giving the meter away starts its vanishing and then places it without a move, so the two
 * overlap.
 */
#include "game/levels/level8/Level8InventoryActionsMagicMeter.h"

#include "engine/object/Layers.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"

namespace game {

void Level8InventoryActionsMagicMeter::OnCreated() {
    if (auto* cam = engine::Camera::main()) MyMainCamera = &cam->gameObject();
}

void Level8InventoryActionsMagicMeter::CheckInitialState() {
    RecordInitialState();
    paperCollider = blackAndWhiteZeriCollider;
}

void Level8InventoryActionsMagicMeter::OnAddToInventory() {
    // Comes before the base class takes the meter, so the home recorded is the one of this
    // pick-up, not of an earlier one.
    CheckInitialState();
    CarriedItemActions::OnAddToInventory();
}

void Level8InventoryActionsMagicMeter::OnRemoveFromInventory(std::function<void()> executeOnComplete) {
    gameObject().layer(engine::Layers::NameToLayer("CROW"));
    CarriedItemActions::OnRemoveFromInventory(std::move(executeOnComplete));
}

void Level8InventoryActionsMagicMeter::OnRemoveFromInventoryToPosition(engine::GameObject*, std::function<void()> executeOnComplete) {
    MakeMagicMeterDisappear();
    PlaceWithoutMove(nullptr, executeOnComplete);
}

void Level8InventoryActionsMagicMeter::MakeMagicMeterDisappear() {
    auto* animator = MagicMeterAnimator.Get();
    if (animator) animator->SetTrigger("Disappeaar");
    // A 1.2 s clip keeps the meter active for 1.2 s; without an animator the wait is 0.
    WaitAndThenDo(animator ? animator->ClipLength(0) : 0, [this] { gameObject().SetActive(false); });
}

void Level8InventoryActionsMagicMeter::Reflect(engine::Reflector<Level8InventoryActionsMagicMeter>& r) {
    using C = Level8InventoryActionsMagicMeter;
    r.Field("MagicMeterAnimator", &C::MagicMeterAnimator).Field("blackAndWhiteZeriCollider", &C::blackAndWhiteZeriCollider);
}

}  // namespace game
