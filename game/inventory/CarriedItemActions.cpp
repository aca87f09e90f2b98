/*
 * Moves, scales and re-layers an item as it enters and leaves the inventory. A pick-up saves the
 * home state and starts a shrink whose tween is kept; a return or a visible placement goes through
 * TravelTo, which rewinds that shrink and starts a timed move, and the sorting layer is restored
 * on arrival. The inventory must have let the item go before such a move starts, because
 * InventoryManager writes the position of an item it holds.
 */
#include "game/inventory/CarriedItemActions.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "game/inventory/InventoryManager.h"

#include <algorithm>

namespace game {

void CarriedItemActions::OnStarted() {
    // Gives the home fields values before the first pick-up; OnAddToInventory records them afresh
    // each time.
    RecordInitialState();
    if (!paperCollider) paperCollider = GetComponent<engine::Collider2D>();
}

void CarriedItemActions::RecordInitialState() {
    initialPosition = transform().position();
    initialScale = transform().localScale();
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) initialSortingLayerName = sprite->sortingLayerName();
}

void CarriedItemActions::SetSortingLayer(const std::string& name) { setObjectAndChildsSortingLayer(&gameObject(), name); }

void CarriedItemActions::Unmask(bool whole) {
    if (!unmaskWhileCarried) return;
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    // The mask mode is saved only while it is not None, so a second call on an already unmasked
    // sprite does not overwrite the home mode with None.
    if (whole && sprite->maskInteraction() != engine::SpriteMaskInteraction::None) homeMask_ = sprite->maskInteraction();
    sprite->maskInteraction(whole ? engine::SpriteMaskInteraction::None : homeMask_);
}

void CarriedItemActions::OnAddToInventory() {
    // Must come before the layer and scale changes below, or the carried look would be saved as
    // home.
    RecordInitialState();
    Unmask(true);
    if (auto* c = paperCollider.Get()) c->enabled(false);
    SetSortingLayer(carriedSortingLayerName);
    // FittedCarriedScale measures the item as drawn now, so it has to run before the shrink
    // changes the size. Auto-kill is off because TravelTo rewinds this tween, often long after it
    // has finished.
    scaleTween = engine::Tweens::Scale(gameObject(), initialScale * FittedCarriedScale(), kMoveSeconds)
                     .SetEase(engine::Ease::OutExpo)
                     .SetAutoKill(false);
}

// The result is a factor on the home scale. With orthographicSize 5 and carriedScale 0.8 the slot
// is 10 * 160 / 1080 = 1.48 units wide and the limit 1.19: an item 3 units across gets 1.19 / 3 =
// 0.40, while one of 1 unit keeps 0.8.
float CarriedItemActions::FittedCarriedScale() const {
    // A large item at carriedScale spills over the slot and past the window's edge: at most
    // kSlotFill of the slot's width, as the slot shows at the camera's size now.
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return carriedScale;
    // An item drawn by its children alone (a box with its lid and its crow copy, a piece of
    // furniture) is as large as all of them together.
    engine::Bounds drawn{};
    // Tells the first box from later ones: joining onto the initial zero box would pull the world
    // origin into the result.
    bool measured = false;
    auto add = [&](const engine::SpriteRenderer& sprite) {
        const engine::Bounds b = sprite.bounds();
        // A box with neither width nor height shows nothing, yet its position would still stretch
        // the union.
        if (b.Size().x <= 0 && b.Size().y <= 0) return;
        if (measured) drawn.Encapsulate(b);
        else drawn = b;
        measured = true;
    };
    if (auto* own = GetComponent<engine::SpriteRenderer>()) add(*own);
    else
        for (auto* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>())
            if (sprite->enabled()) add(*sprite);
    if (!measured) return carriedScale;
    const engine::Vec3 size = drawn.Size();
    const float extent = std::max(size.x, size.y);
    if (extent <= 0) return carriedScale;
    // An orthographic view is twice orthographicSize high in world units, and the slot is a share
    // of that height.
    const float slot = 2 * cam->orthographicSize() * InventoryManager::kSlotViewportHeight;
    return std::min(carriedScale, kSlotFill * slot / extent);
}

void CarriedItemActions::TravelTo(engine::Vec3 to, std::function<void()> arrived, float seconds) {
    engine::Cursor::visible(true);
    // Looked up again on arrival, since the item may be destroyed during the move; `arrived` does
    // not depend on it.
    engine::Ref<CarriedItemActions> self(this);
    engine::Tweens::Move(gameObject(), to, seconds)
        .SetEase(engine::Ease::OutExpo)
        .OnComplete([self, to, arrived = std::move(arrived)] {
            // Exactly home, so that repeated trips never drift by rounding.
            if (auto* s = self.Get()) s->transform().position(to);
            if (arrived) arrived();
        });
    // Jumps back to the start of the shrink, so the item makes the whole trip at full size.
    scaleTween.Rewind();
}

void CarriedItemActions::OnRemoveFromInventory(std::function<void()> executeOnComplete) {
    engine::Ref<CarriedItemActions> self(this);
    // The collider comes back only on arrival, which keeps a click on it from picking the item up
    // midway and recording that point as home.
    TravelTo(initialPosition, [self, done = std::move(executeOnComplete)] {
        if (auto* s = self.Get()) {
            s->SetSortingLayer(s->initialSortingLayerName);
            s->Unmask(false);
            if (auto* c = s->paperCollider.Get()) c->enabled(true);
        }
        if (done) done();
    });
}

void CarriedItemActions::OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) {
    engine::Ref<CarriedItemActions> self(this);
    // Without a target the item stays where it is, but the callback still waits for the full move
    // time.
    engine::Vec3 to = target ? target->transform().position() : transform().position();
    TravelTo(to, [self, done = std::move(executeOnComplete)] {
        // Only the layer is restored: the collider stays off and the mask stays lifted, unlike on
        // a return home.
        if (auto* s = self.Get()) s->SetSortingLayer(s->initialSortingLayerName);
        if (done) done();
    });
}

void CarriedItemActions::PlaceWithoutMove(engine::GameObject* hidden, const std::function<void()>& executeOnComplete) {
    engine::Cursor::visible(true);
    if (hidden) hidden->SetActive(false);
    if (executeOnComplete) executeOnComplete();
}

void CarriedItemActions::PlaceHidden(engine::GameObject* target, engine::GameObject* hidden, std::function<void()> executeOnComplete) {
    engine::Cursor::visible(true);
    if (hidden) hidden->SetActive(false);
    // The end point is read once, so a target that moves afterwards is not followed.
    engine::Vec3 to = target ? target->transform().position() : transform().position();
    // A tween is not stopped by deactivation, so the move still ends (and completes) out of sight.
    engine::Tweens::Move(gameObject(), to, kMoveSeconds)
        .SetEase(engine::Ease::OutExpo)
        .OnComplete([done = std::move(executeOnComplete)] {
            if (done) done();
        });
}

void CarriedItemActions::Reflect(engine::Reflector<CarriedItemActions>& r) {
    using C = CarriedItemActions;
    r.Field("initialPosition", &C::initialPosition)
        .Field("initialScale", &C::initialScale)
        .Field("initialSortingLayerName", &C::initialSortingLayerName)
        .Field("paperCollider", &C::paperCollider)
        .Field("carriedScale", &C::carriedScale)
        .Field("carriedSortingLayerName", &C::carriedSortingLayerName)
        .Field("unmaskWhileCarried", &C::unmaskWhileCarried);
}

}  // namespace game
