/*
 * Shrinks the carried piece with a tween on its own object, while the sprites under Item change
 * sorting layer. Picking up records the starting state before changing anything; the way home
 * travels back to initialPosition and undoes the rest on arrival. Placing makes no journey.
 */
#include "game/levels/level4/Level4InventoryActionsCrowWorldItem.h"

#include "engine/tween/TweenSystem.h"

namespace game {

void Level4InventoryActionsCrowWorldItem::SetChildrenSortingLayer(const std::string& name) {
    engine::GameObject* item = Item.Get();
    // With no Item set the sprites keep their layer; the scale and the collider are still handled.
    if (!item) return;
    for (std::size_t i = 0; i < item->childCount(); ++i) setObjectAndChildsSortingLayer(item->GetChild(i), name);
}

void Level4InventoryActionsCrowWorldItem::OnAddToInventory() {
    RecordInitialState();
    if (auto* c = ItemCollider.Get()) c->enabled(false);
    SetChildrenSortingLayer(carriedSortingLayerName);
    // The target is a share of initialScale: at a factor of 0.6, a scale of 1.5 ends at 0.9.
    scaleTween = engine::Tweens::Scale(gameObject(), initialScale * FittedCarriedScale(), kMoveSeconds)
                     .SetEase(engine::Ease::OutExpo)
                     .SetAutoKill(false);
}

void Level4InventoryActionsCrowWorldItem::OnRemoveFromInventory(std::function<void()> executeOnComplete) {
    // The piece may be gone before the journey ends, so it is looked up again on arrival; the
    // caller's callback runs either way.
    engine::Ref<Level4InventoryActionsCrowWorldItem> self(this);
    TravelTo(initialPosition, [self, done = std::move(executeOnComplete)] {
        if (auto* s = self.Get()) {
            // Layer and collider change only on arrival, so the piece can't be clicked on its way
            // home.
            s->SetChildrenSortingLayer("CROW");
            if (auto* c = s->ItemCollider.Get()) c->enabled(true);
        }
        if (done) done();
    });
}

void Level4InventoryActionsCrowWorldItem::OnRemoveFromInventoryToPosition(engine::GameObject*, std::function<void()> executeOnComplete) {
    PlaceWithoutMove(Item.Get(), executeOnComplete);
}

void Level4InventoryActionsCrowWorldItem::Reflect(engine::Reflector<Level4InventoryActionsCrowWorldItem>& r) {
    r.Field("Item", &Level4InventoryActionsCrowWorldItem::Item).Field("ItemCollider", &Level4InventoryActionsCrowWorldItem::ItemCollider);
}

}  // namespace game
