/*
 * Carries a colour that is hidden between its trips. Pick-up does not record the home again, since
 * the colour may then still have the zero scale it shrank to on its last return, and that would
 * become its recorded size.
 */
#include "game/levels/level7/Level7InventoryActionsPencilColor.h"

#include "engine/object/Layers.h"
#include "engine/tween/TweenSystem.h"

namespace game {

void Level7InventoryActionsPencilColor::OnFirstEnabled() {
    PencilSpriteRenderer = GetComponent<engine::SpriteRenderer>();
    // An authored collider takes precedence; the object's own is only the fallback.
    if (!paperCollider) paperCollider = GetComponent<engine::Collider2D>();
    if (auto* sprite = PencilSpriteRenderer.Get()) sprite->enabled(true);
    CheckInitialState();
    gameObject().SetActive(false);
}

void Level7InventoryActionsPencilColor::OnAddToInventory() {
    if (auto* c = paperCollider.Get()) c->enabled(false);
    SetSortingLayer(carriedSortingLayerName);
    // Not stored in scaleTween, unlike the shrink of the other carried items: the return has its
    // own tween down to zero.
    engine::Tweens::Scale(gameObject(), initialScale * carriedScale, kMoveSeconds).SetEase(engine::Ease::OutExpo).SetAutoKill(false);
}

void Level7InventoryActionsPencilColor::OnRemoveFromInventory(std::function<void()> executeOnComplete) {
    gameObject().layer(engine::Layers::NameToLayer("CAT"));
    engine::Tweens::Scale(gameObject(), {0, 0, 0}, kMoveSeconds).SetEase(engine::Ease::OutExpo);
    CarriedItemActions::OnRemoveFromInventory(std::move(executeOnComplete));
}

void Level7InventoryActionsPencilColor::OnRemoveFromInventoryToPosition(engine::GameObject*, std::function<void()> executeOnComplete) {
    PlaceWithoutMove(nullptr, executeOnComplete);
}

}  // namespace game
