/*
 * Carries a pencil that is drawn as two sprites, one per world, by switching the sorting layers of
 * both and the object layer of the cat one. The home state is recorded at start and again at each
 * pick-up, and a put-back restores from that record. Pick-up turns the collider off, and it comes
 * back on only when the journey home has ended, so the pencil takes no clicks on its way.
 */
#include "game/levels/level7/Level7InventoryActionsCrowWorldPencil.h"

#include "engine/object/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "game/inventory/TwoWorldCarriedItemActions.h"

namespace game {

namespace {
// Gives an empty name when the object is gone or has no sprite renderer, so callers need no test
// of their own.
std::string SortingLayerOf(const engine::Ref<engine::GameObject>& go) {
    auto* sprite = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return sprite ? sprite->sortingLayerName() : std::string();
}
}  // namespace

void Level7InventoryActionsCrowWorldPencil::OnStarted() {
    CarriedItemActions::OnStarted();
    CheckInitialState();
}

void Level7InventoryActionsCrowWorldPencil::CheckInitialState() {
    RecordInitialState();
    InitialCatSortingLayerName = SortingLayerOf(CatPencil);
    InitialCrowSortingLayerName = SortingLayerOf(CrowPencil);
}

void Level7InventoryActionsCrowWorldPencil::OnAddToInventory() {
    // Must run before the sorting layers change: read afterwards, both recorded names would be the
    // carried layer, and the pencil would keep it at home.
    CheckInitialState();
    if (auto* c = paperCollider.Get()) c->enabled(false);
    if (auto* cat = CatPencil.Get()) cat->layer(engine::Layers::NameToLayer("CAT"));
    setObjectAndChildsSortingLayer(CatPencil.Get(), carriedSortingLayerName);
    setObjectAndChildsSortingLayer(CrowPencil.Get(), carriedSortingLayerName);
    // Kept alive after it ends so that scaleTween can still be used on the way back. With a home
    // scale of 0.5 and a carried scale of 0.8 it ends at 0.4.
    scaleTween = engine::Tweens::Scale(gameObject(), initialScale * carriedScale, kMoveSeconds)
                     .SetEase(engine::Ease::OutExpo)
                     .SetAutoKill(false);
}

void Level7InventoryActionsCrowWorldPencil::OnRemoveFromInventory(std::function<void()> executeOnComplete) {
    // Parked where neither world camera draws it: on "Default" both would, and the cat world would
    // show a pencil lying there that no click there can reach.
    if (auto* cat = CatPencil.Get()) cat->layer(engine::Layers::NameToLayer(TwoWorldCarriedItemActions::kParkingLayer));
    engine::Ref<Level7InventoryActionsCrowWorldPencil> self(this);
    TravelTo(initialPosition, [self, done = std::move(executeOnComplete)] {
        if (auto* s = self.Get()) {
            // Restored only on arrival, so both sprites go on drawing on the carried layer during
            // the journey.
            setObjectAndChildsSortingLayer(s->CatPencil.Get(), s->InitialCatSortingLayerName);
            setObjectAndChildsSortingLayer(s->CrowPencil.Get(), s->InitialCrowSortingLayerName);
            if (auto* c = s->paperCollider.Get()) c->enabled(true);
        }
        // Outside the test above, so the caller hears of the end even if the pencil has gone
        // meanwhile.
        if (done) done();
    });
}

void Level7InventoryActionsCrowWorldPencil::OnRemoveFromInventoryToPosition(engine::GameObject*, std::function<void()> executeOnComplete) {
    PlaceWithoutMove(&gameObject(), executeOnComplete);
}

void Level7InventoryActionsCrowWorldPencil::Reflect(engine::Reflector<Level7InventoryActionsCrowWorldPencil>& r) {
    using C = Level7InventoryActionsCrowWorldPencil;
    r.Field("CrowPencil", &C::CrowPencil)
        .Field("CatPencil", &C::CatPencil)
        .Field("InitialCatSortingLayerName", &C::InitialCatSortingLayerName)
        .Field("InitialCrowSortingLayerName", &C::InitialCrowSortingLayerName);
}

}  // namespace game
