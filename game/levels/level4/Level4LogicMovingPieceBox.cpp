/*
 * Collects the required pieces through its trigger and, once full, becomes a closed box that can
 * be carried. RequiredItems stays the full authored set, while RequiredItemsList holds what is
 * still missing. Each entering object either shortens that list or, while the box is open, empties
 * the box and restores the list. BoxIsClosed separates the two phases: clicks are ignored before
 * it is set.
 */
#include "game/levels/level4/Level4LogicMovingPieceBox.h"

#include "engine/tween/TweenSystem.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level4/Level4LogicMovingPuzzlePiece.h"
#include "game/levels/level4/Level4SFXFunctions.h"

#include <algorithm>

namespace game {

void Level4LogicMovingPieceBox::OnStarted() {
    BoxIsClosed = false;
    // A working copy, so that pieces can be struck off without losing the full set.
    RequiredItemsList = RequiredItems;
    Inventory = Staging::Find<InventoryManager>();
}

void Level4LogicMovingPieceBox::OnTriggerEntered(engine::Component& otherCollider) {
    engine::GameObject& other = otherCollider.gameObject();
    auto* piece = other.GetComponent<Level4LogicMovingPuzzlePiece>();
    // What an emptied box lets fall is on its way out, through this box's own trigger: taking it
    // back at once would undo the emptying.
    if (piece && piece->state() == Level4LogicMovingPuzzlePiece::PieceState::Spilled) return;
    // Compared by identity: a piece that only looks like a required one does not count.
    auto it = std::find_if(RequiredItemsList.begin(), RequiredItemsList.end(), [&](const auto& ref) { return ref.Get() == &other; });
    if (it != RequiredItemsList.end()) {
        // Struck off before the fullness test, which looks only at this list.
        RequiredItemsList.erase(it);
        FillWith(other);
        CloseIfFull();
    } else if (!BoxIsClosed) {
        Empty();
    }
}

void Level4LogicMovingPieceBox::FillWith(engine::GameObject& piece) {
    auto* logic = piece.GetComponent<Level4LogicMovingPuzzlePiece>();
    if (logic) logic->Pack();
    setObjectAndChildsSortingLayer(&piece, "playground");
    // Only pieces that have a spline walker get their sprite's order reset.
    if (auto* walker = logic ? logic->ThisObjectSplineWalker.Get() : nullptr)
        if (auto* sprite = walker->thisSpriteRenderer.Get()) sprite->sortingOrder(0);
    // Both tweens start together and last equally long, so the piece shrinks while it glides to
    // the box's centre.
    engine::Tweens::Move(piece, transform().position(), kPackSeconds).SetEase(engine::Ease::OutExpo);
    engine::Tweens::Scale(piece, {kPackedScale, kPackedScale, kPackedScale}, kPackSeconds).SetEase(engine::Ease::OutExpo);
}

void Level4LogicMovingPieceBox::CloseIfFull() {
    // With three required pieces, the first two leave two and then one missing, and the third
    // closes the box. Tested only after a piece went in, so a box with no required pieces never
    // closes.
    if (!RequiredItemsList.empty()) return;
    Level4SFXFunctions::PlayOne(&Level4SFXFunctions::BoxClose);
    BoxIsClosed = true;
    // The collider stays but is no longer a trigger: the closed box is there to be clicked, not to
    // collect.
    if (auto* c = BoxCollider.Get()) c->isTrigger(false);
    if (auto* sprite = BoxSprite.Get()) sprite->sortingOrder(3);
    if (auto* stroke = BoxStrokAnimator.Get()) stroke->SetTrigger("Close");
    if (auto* closed = ClosedBoxSprite.Get()) closed->SetActive(true);
    // The closed sprite now stands for the contents, so the pieces are hidden at once, even the
    // last one, still gliding in.
    for (const auto& ref : RequiredItems)
        if (auto* piece = ref.Get()) piece->SetActive(false);
}

void Level4LogicMovingPieceBox::Empty() {
    // All pieces are missing again: with two of three packed, one wrong object means collecting
    // all three anew.
    RequiredItemsList = RequiredItems;
    if (auto* animator = BoxAnimator.Get()) {
        animator->enabled(true);
        engine::Ref<engine::AnimatorComponent> ref(animator);
        // The animator is stopped after the length of its clip, so that enabling it can start the
        // next emptying.
        WaitAndThenDo(animator->ClipLength(0), [ref] {
            if (auto* a = ref.Get()) a->enabled(false);
        });
    }
    // Every required piece is told to spill, packed or not; the object that caused the emptying is
    // not touched unless it is one of them.
    for (const auto& ref : RequiredItems)
        if (auto* piece = ref.Get())
            if (auto* logic = piece->GetComponent<Level4LogicMovingPuzzlePiece>()) logic->Spill();
}

void Level4LogicMovingPieceBox::OnMouseClickObject(engine::RaycastHit2D hit) {
    if (!BoxIsClosed) return;
    // The pick-up sound answers a pick-up that happened: with something else carried the
    // inventory refuses, and nothing may sound as if the box had been taken.
    if (!CarriedItemProtocol::PickUp(gameObject(), hit, [] { Level4SFXFunctions::PlayOne(&Level4SFXFunctions::Pickup); })) return;
    // Reached only after a successful pick-up, so a refused one leaves the outline visible.
    if (auto* stroke = BoxStrokAnimator.Get()) stroke->gameObject().SetActive(false);
}

void Level4LogicMovingPieceBox::OnMouseRightClickObject(engine::RaycastHit2D hit) {
    if (!BoxIsClosed) return;
    // The callback keeps its own reference to the outline and does not need the box itself.
    engine::Ref<engine::AnimatorComponent> stroke = BoxStrokAnimator;
    auto putBack = [stroke] {
        Level4SFXFunctions::PlayOne(&Level4SFXFunctions::Put);
        if (auto* s = stroke.Get()) {
            // Picking up hid the outline, so it is shown again before its animator gets the
            // trigger.
            s->gameObject().SetActive(true);
            s->SetTrigger("Close");
        }
    };
    CarriedItemProtocol::PutBack(gameObject(), hit, putBack);
}

void Level4LogicMovingPieceBox::Reflect(engine::Reflector<Level4LogicMovingPieceBox>& r) {
    using C = Level4LogicMovingPieceBox;
    r.Field("BoxAnimator", &C::BoxAnimator)
        .Field("BoxStrokAnimator", &C::BoxStrokAnimator)
        .Field("ClosedBoxSprite", &C::ClosedBoxSprite)
        .Field("BoxCollider", &C::BoxCollider)
        .Field("BoxSprite", &C::BoxSprite)
        .Field("RequiredItems", &C::RequiredItems)
        .Field("BoxIsClosed", &C::BoxIsClosed)
        .Field("RequiredItemsList", &C::RequiredItemsList)
        .Field("Inventory", &C::Inventory);
}

}  // namespace game
