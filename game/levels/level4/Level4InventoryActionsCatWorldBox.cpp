/*
 * Carries a box that has a cat-world and a crow-world copy, from pick-up to its return or its
 * final place. Picking up records the starting state that the return path reads back, so
 * OnAddToInventory has to come before OnRemoveFromInventory. Both ways out finish their changes in
 * a completion passed to TravelTo.
 */
#include "game/levels/level4/Level4InventoryActionsCatWorldBox.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "game/inventory/TwoWorldCarriedItemActions.h"

namespace game {

namespace {
// Gives an empty name for a null object or one without a sprite. Only the object's own renderer is
// read, yet the name is later written to its children as well, so they need to share one layer.
std::string SortingLayerOf(engine::GameObject* go) {
    auto* sprite = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return sprite ? sprite->sortingLayerName() : std::string();
}
}  // namespace

void Level4InventoryActionsCatWorldBox::RecordSortingLayers() {
    InitialCatSortingLayerName = SortingLayerOf(CatBox.Get());
    InitialCrowSortingLayerName = SortingLayerOf(CrowBox.Get());
}

void Level4InventoryActionsCatWorldBox::OnAddToInventory() {
    RecordInitialState();
    // Must precede the sorting-layer changes below; otherwise the carried layer would be recorded
    // as the initial one and the box would keep it after its return.
    RecordSortingLayers();
    if (auto* c = paperCollider.Get()) c->enabled(false);
    setObjectAndChildsLayer(CrowBox.Get(), "CROW");
    setObjectAndChildsSortingLayer(CatBox.Get(), carriedSortingLayerName);
    setObjectAndChildsSortingLayer(CrowBox.Get(), carriedSortingLayerName);
    // The target is based on the recorded scale, not the current one, so repeated pick-ups do not
    // compound: with an initial scale of 2 and a factor of 0.5 it is 1 each time.
    scaleTween = engine::Tweens::Scale(gameObject(), initialScale * FittedCarriedScale(), kMoveSeconds)
                     .SetEase(engine::Ease::OutExpo)
                     .SetAutoKill(false);
}

void Level4InventoryActionsCatWorldBox::OnRemoveFromInventory(std::function<void()> executeOnComplete) {
    // Out of sight, as before it was picked up: both world cameras draw "Default", so the crow
    // copy left there would stand at the packing place in the crow world as well.
    setObjectAndChildsLayer(CrowBox.Get(), TwoWorldCarriedItemActions::kParkingLayer);
    // The box may be gone when the travel ends, so the completion checks a Ref; the caller's
    // function runs either way.
    engine::Ref<Level4InventoryActionsCatWorldBox> self(this);
    TravelTo(initialPosition, [self, done = std::move(executeOnComplete)] {
        if (auto* s = self.Get()) {
            setObjectAndChildsSortingLayer(s->CatBox.Get(), s->InitialCatSortingLayerName);
            setObjectAndChildsSortingLayer(s->CrowBox.Get(), s->InitialCrowSortingLayerName);
            if (auto* c = s->paperCollider.Get()) c->enabled(true);
        }
        if (done) done();
    });
}

void Level4InventoryActionsCatWorldBox::OnRemoveFromInventoryToPosition(engine::GameObject*, std::function<void()> executeOnComplete) {
    if (auto* cat = CatBox.Get()) cat->SetActive(false);
    if (auto* stroke = BoxStrok.Get()) stroke->SetActive(false);
    engine::GameObject* final = FinalCrowBox.Get();
    // Without a FinalCrowBox the target is the current position, so TravelTo is still called and
    // the completion still handed over.
    engine::Vec3 to = final ? final->transform().position() : transform().position();
    engine::Ref<Level4InventoryActionsCatWorldBox> self(this);
    TravelTo(to, [self, done = std::move(executeOnComplete)] {
        if (auto* s = self.Get()) {
            // The final box appears before the carried copy is hidden, and only in the completion,
            // so the crow world is not left without a box in between.
            if (auto* f = s->FinalCrowBox.Get()) f->SetActive(true);
            if (auto* crow = s->CrowBox.Get()) crow->SetActive(false);
        }
        if (done) done();
    });
}

void Level4InventoryActionsCatWorldBox::Reflect(engine::Reflector<Level4InventoryActionsCatWorldBox>& r) {
    using C = Level4InventoryActionsCatWorldBox;
    r.Field("FinalCrowBox", &C::FinalCrowBox)
        .Field("CrowBox", &C::CrowBox)
        .Field("CatBox", &C::CatBox)
        .Field("BoxStrok", &C::BoxStrok)
        .Field("InitialCatSortingLayerName", &C::InitialCatSortingLayerName)
        .Field("InitialCrowSortingLayerName", &C::InitialCrowSortingLayerName);
}

}  // namespace game
