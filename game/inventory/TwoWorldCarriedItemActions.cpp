/*
 * Extends the base carrying behaviour to an item drawn by two child copies. Start-up and each
 * pick-up record the copies' sorting layers, and the travel back or onto a target restores them
 * from those names when it completes. In between, a listener on the crow switch event brings the
 * crow copy into view while the item is in the slot.
 */
#include "game/inventory/TwoWorldCarriedItemActions.h"

#include "engine/object/Layers.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "game/inventory/CarriedItemProtocol.h"

namespace game {

namespace {
// An unset copy and a copy without a sprite both give null, so callers need a single test.
engine::SpriteRenderer* SpriteOf(const engine::Ref<engine::GameObject>& copy) {
    auto* go = copy.Get();
    return go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

void TwoWorldCarriedItemActions::OnStarted() {
    CarriedItemActions::OnStarted();
    RecordCopies();
}

void TwoWorldCarriedItemActions::OnEnabled() {
    // Listens only while enabled; OnDisabled removes the same pair, so enabling the item again
    // does not leave it subscribed twice.
    if (auto* e = sceneSwitchToCrow.Get()) e->AddListener(this, &TwoWorldCarriedItemActions::CarriedIntoCrowWorld);
}

void TwoWorldCarriedItemActions::OnDisabled() {
    if (auto* e = sceneSwitchToCrow.Get()) e->RemoveListener(this, &TwoWorldCarriedItemActions::CarriedIntoCrowWorld);
}

void TwoWorldCarriedItemActions::RecordCopies() {
    if (auto* s = SpriteOf(CatCopy)) InitialCatSortingLayerName = s->sortingLayerName();
    if (auto* s = SpriteOf(CrowCopy)) InitialCrowSortingLayerName = s->sortingLayerName();
}

bool TwoWorldCarriedItemActions::IsCarried() const {
    auto* inv = CarriedItemProtocol::Inventory();
    // The full flag has to hold as well, so an object still referenced by a slot that is not full
    // does not count as carried.
    return inv && inv->inventoryIsFull && inv->inventoryObject.Get() == &gameObject();
}

void TwoWorldCarriedItemActions::CarriedIntoCrowWorld() {
    // The event also reaches items that are not in the slot; without this test their crow copies
    // would leave the parking layer and appear in the crow world.
    if (!IsCarried()) return;
    // The copy alone: its children keep their layers.
    if (auto* crow = CrowCopy.Get()) crow->layer(engine::Layers::NameToLayer("CROW"));
}

void TwoWorldCarriedItemActions::SetCopiesMaskInteraction(engine::SpriteMaskInteraction interaction) {
    for (const auto* copy : {&CatCopy, &CrowCopy})
        if (auto* s = SpriteOf(*copy)) s->maskInteraction(interaction);
}

void TwoWorldCarriedItemActions::RestoreCopiesSortingLayers() {
    if (auto* cat = CatCopy.Get()) setObjectAndChildsSortingLayer(cat, InitialCatSortingLayerName);
    if (auto* crow = CrowCopy.Get()) setObjectAndChildsSortingLayer(crow, InitialCrowSortingLayerName);
}

void TwoWorldCarriedItemActions::OnAddToInventory() {
    // Must come before the base pick-up, so that the names stored are the layers the copies had
    // beforehand. A copy without a sprite keeps its earlier name.
    RecordCopies();
    SetCopiesMaskInteraction(engine::SpriteMaskInteraction::None);
    CarriedItemActions::OnAddToInventory();
}

void TwoWorldCarriedItemActions::OnRemoveFromInventory(std::function<void()> executeOnComplete) {
    // The crow copy is parked before the travel starts, so it does not accompany the item on its
    // way back.
    if (auto* crow = CrowCopy.Get()) crow->layer(engine::Layers::NameToLayer(kParkingLayer));
    SetCopiesMaskInteraction(engine::SpriteMaskInteraction::VisibleOutsideMask);
    engine::Ref<TwoWorldCarriedItemActions> self(this);
    TravelTo(initialPosition, [self, done = std::move(executeOnComplete)] {
        if (auto* s = self.Get()) {
            s->RestoreCopiesSortingLayers();
            if (auto* c = s->paperCollider.Get()) c->enabled(true);
        }
        // Called outside the check on the item, so the caller's completion still runs if the item
        // is gone when this callback is reached.
        if (done) done();
    });
}

void TwoWorldCarriedItemActions::OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) {
    // Hidden at the start of the move, not at its end, so the cat copy is not seen travelling to
    // the target.
    if (auto* cat = CatCopy.Get()) cat->SetActive(false);
    SetCopiesMaskInteraction(engine::SpriteMaskInteraction::VisibleOutsideMask);
    // Without a target the item travels to where it already is, so completion still goes through
    // the same callback.
    engine::Vec3 to = target ? target->transform().position() : transform().position();
    engine::Ref<TwoWorldCarriedItemActions> self(this);
    TravelTo(to, [self, done = std::move(executeOnComplete)] {
        if (auto* s = self.Get()) {
            s->RestoreCopiesSortingLayers();
            // Unlike the put-back, which enables the collider again, a placement leaves it off, so
            // the placed item no longer catches clicks through it.
            if (auto* c = s->paperCollider.Get()) c->enabled(false);
        }
        if (done) done();
    });
}

void TwoWorldCarriedItemActions::Reflect(engine::Reflector<TwoWorldCarriedItemActions>& r) {
    using C = TwoWorldCarriedItemActions;
    r.Field("CatCopy", &C::CatCopy)
        .Field("CrowCopy", &C::CrowCopy)
        .Field("InitialCatSortingLayerName", &C::InitialCatSortingLayerName)
        .Field("InitialCrowSortingLayerName", &C::InitialCrowSortingLayerName)
        .Field("sceneSwitchToCrow", &C::sceneSwitchToCrow);
}

}  // namespace game
