/*
 * Carries the stick with the common behaviour, using its own collider, and replaces only the
 * placing. There the stick is hidden first and then moved, so the jump is not seen, and the
 * caller's callback runs from the tween's completion.
 */
#include "game/levels/level4/Level4InventoryActionsWoodenStick.h"

#include "engine/runtime/Screen.h"
#include "engine/tween/TweenSystem.h"

namespace game {

void Level4InventoryActionsWoodenStick::OnStarted() {
    CarriedItemActions::OnStarted();
    // An authored collider replaces paperCollider once the base class has started; an empty one
    // changes nothing.
    if (WoodenStickCollider) paperCollider = WoodenStickCollider;
}

void Level4InventoryActionsWoodenStick::OnRemoveFromInventoryToPosition(engine::GameObject* target,
                                                                        std::function<void()> executeOnComplete) {
    engine::Cursor::visible(true);
    if (auto* stick = WoodenStick.Get()) stick->SetActive(false);
    engine::Vec3 to = target ? target->transform().position() : transform().position();
    // A tween of 0 seconds replaces the slide but still reports its end through OnComplete.
    engine::Tweens::Move(gameObject(), to, 0).OnComplete([done = std::move(executeOnComplete)] {
        if (done) done();
    });
}

void Level4InventoryActionsWoodenStick::Reflect(engine::Reflector<Level4InventoryActionsWoodenStick>& r) {
    r.Field("WoodenStick", &Level4InventoryActionsWoodenStick::WoodenStick)
        .Field("WoodenStickCollider", &Level4InventoryActionsWoodenStick::WoodenStickCollider);
}

}  // namespace game
