/*
 * Handles clicks on a grave piece: it picks the piece up, puts it back, or swaps it with the one
 * in the inventory. A swap empties the inventory, exchanges the parents of the two pieces and
 * starts a move kept in Level2GravesPuzzle::LastPositionTween. When the move ends, both pieces
 * record their new home and the puzzle is checked. A piece's parent says which place it is on and
 * its recorded position says where it returns to, so the two must change together.
 */
#include "game/levels/level2/Level2LogicGrave.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/Reflector.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/levels/level2/Level2GravesPuzzle.h"
#include "game/levels/level2/Level2SFXFunctions.h"

namespace game {

namespace {
// Accepts a null piece and a piece without a collider, so the end of a move can call it for pieces
// that are gone.
void EnableCollider(Level2InventoryActionsGrave* piece, bool on) {
    if (auto* c = piece ? piece->paperCollider.Get() : nullptr) c->enabled(on);
}
}  // namespace

void Level2LogicGrave::OnFirstEnabled() { Inventory = CarriedItemProtocol::Inventory(); }

void Level2LogicGrave::OnMouseClickObject(engine::RaycastHit2D hit) {
    auto* puzzle = Level2GravesPuzzle::Instance.Get();
    auto* inventory = Inventory.Get();
    auto* carriedObject = inventory && inventory->inventoryIsFull ? inventory->inventoryObject.Get() : nullptr;
    auto* carried = carriedObject ? carriedObject->GetComponent<Level2LogicGrave>() : nullptr;
    // These cases share one route: PickUp itself turns a solved puzzle away, and the carry
    // protocol receives the inventory along with the piece.
    if (Level2GravesPuzzle::GaravesPuzzleSolved || Level2GravesPuzzle::Moving() || !carriedObject) {
        PickUp(hit);
        return;
    }
    // Something carried that is not a grave piece cannot be swapped, nor can a piece with itself.
    // The puzzle is tested here because SwapWith uses it without a test.
    if (!carried || carried == this || !puzzle) return;
    SwapWith(*carried);
}

void Level2LogicGrave::PickUp(const engine::RaycastHit2D& hit) {
    if (Level2GravesPuzzle::GaravesPuzzleSolved) return;
    auto* puzzle = Level2GravesPuzzle::Instance.Get();
    if (puzzle && puzzle->EmptyFlame.Get() == &gameObject()) return;  // the empty flame is never carried
    CarriedItemProtocol::PickUp(gameObject(), hit, Inventory.Get(), Actions(),
                                [] { Level2SFXFunctions::PlaySound(&Level2SFXFunctions::PlayColorPick); });
}

void Level2LogicGrave::OnMouseRightClickObject(engine::RaycastHit2D hit) {
    CarriedItemProtocol::PutBack(gameObject(), hit, Inventory.Get(), Actions(),
                                 [] { Level2SFXFunctions::PlaySound(&Level2SFXFunctions::PlayColorPut); });
}

void Level2LogicGrave::SwapWith(Level2LogicGrave& carried) {
    auto* puzzle = Level2GravesPuzzle::Instance.Get();
    auto* inventory = Inventory.Get();
    Level2InventoryActionsGrave* c = carried.Actions();
    Level2InventoryActionsGrave* s = Actions();
    // The removal stands last in the condition, so a missing component ends the swap while the
    // piece is still in the inventory.
    if (!inventory || !c || !s || !inventory->RemoveObjectFromInventory()) return;
    engine::GameObject& cObj = carried.gameObject();
    engine::GameObject& sObj = gameObject();

    c->SetSortingLayer(s->initialSortingLayerName);
    StartRoutine(PutAtEndOfFrame(&cObj, s->initialPosition));
    c->UpdatePosition = false;
    c->scaleTween.Rewind();
    Level2SFXFunctions::PlaySound(&Level2SFXFunctions::PlayColorPut);
    engine::Cursor::visible(true);

    engine::GameObject* hand = puzzle->FlameHand.Get();
    engine::GameObject* empty = puzzle->EmptyFlame.Get();
    engine::GameObject* cPlace = cObj.parent();
    engine::GameObject* sPlace = sObj.parent();
    // This is the home C recorded when it was picked up. It is copied now because RecordState
    // replaces it once the move ends.
    engine::Vec3 sTo = c->initialPosition;
    bool sStaysClickable = true;
    // A plain exchange, used when there is no empty flame, when it is already in the hand, or when
    // C did not come from the hand. For example, with C taken from grave A and S on grave B, C
    // goes under B and S under A.
    if (!empty || empty->parent() == hand || cPlace != hand) {
        sObj.SetParent(cPlace);
        cObj.SetParent(sPlace);
    } else {
        // The hand's flame goes onto a grave and the empty flame, standing where S goes, counts as
        // the hand's: the hand is left empty for good.
        sTo = empty->transform().position();
        // Read before the empty flame is given to the hand, or S would follow it there. For
        // example, with C from the hand, S on grave B and the empty flame on grave A, C goes under
        // B, S under A and the empty flame under the hand. If S is itself the empty flame, its
        // last parent must be the hand, so that call comes after S's own, and S stays unclickable.
        engine::GameObject* emptyPlace = empty->parent();
        cObj.SetParent(sPlace);
        sObj.SetParent(emptyPlace);
        if (auto* e = empty->GetComponent<engine::BoxCollider2D>()) e->enabled(false);
        empty->SetParent(hand);
        sStaysClickable = &sObj != empty;
    }

    // S takes no click while it moves: picked up mid-way it would record a home in mid-air.
    EnableCollider(s, false);
    // The move outlasts this call, so its callback holds Refs and tests each piece separately.
    engine::Ref<Level2InventoryActionsGrave> cRef(c), sRef(s);
    Level2GravesPuzzle::LastPositionTween = engine::Tweens::Move(sObj, sTo, kMoveSeconds)
                                                .SetEase(engine::Ease::OutExpo)
                                                .OnComplete([cRef, sRef, sTo, sStaysClickable] {
                                                    auto* cp = cRef.Get();
                                                    auto* sp = sRef.Get();
                                                    if (sp) sp->transform().position(sTo);
                                                    EnableCollider(cp, true);
                                                    EnableCollider(sp, sStaysClickable);
                                                    // Recorded only once both pieces stand at their
                                                    // final positions, and before the check, so the next
                                                    // pick-up or swap starts from the new homes.
                                                    if (cp) cp->RecordState();
                                                    if (sp) sp->RecordState();
                                                    if (auto* pz = Level2GravesPuzzle::Instance.Get()) pz->CheckGraves();
                                                });
}

// The parameters are taken by value because the coroutine goes on after its caller has returned.
// The wait lets this position be written after the frame's ordinary updates, so a move of the
// piece during the same frame does not override it.
engine::Routine Level2LogicGrave::PutAtEndOfFrame(engine::Ref<engine::GameObject> piece, engine::Vec3 at) {
    co_await engine::EndOfFrame{};
    if (auto* p = piece.Get()) p->transform().position(at);
}

void Level2LogicGrave::Reflect(engine::Reflector<Level2LogicGrave>& r) {
    r.Field("TargetGrave", &Level2LogicGrave::TargetGrave).Field("Inventory", &Level2LogicGrave::Inventory);
}

}  // namespace game
