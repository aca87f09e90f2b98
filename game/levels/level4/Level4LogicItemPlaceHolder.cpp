/*
 * Takes the carried furniture on a click and stages its arrival. One index links everything: the
 * click finds the item's position in Items, Placed invokes the event at that position, and the
 * bound Execute method hands the index to PlacementSequence with its own pair of camera moves. The
 * sequence then runs through callbacks: zoom in, ink, wait, furniture, zoom out, end of the
 * direction.
 */
#include "game/levels/level4/Level4LogicItemPlaceHolder.h"

#include "engine/camera/CameraComponents.h"
#include "game/core/AuthoringError.h"
#include "game/inventory/IInventoryActions.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level4/Level4MovingPuzzle.h"
#include "game/levels/level4/Level4SFXFunctions.h"

namespace game {

namespace {
// A list that is too short and an empty entry both give nullptr, so an item may lack an animator,
// ink or a final object.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}
}  // namespace

void Level4LogicItemPlaceHolder::OnStarted() { Inventory = Staging::Find<InventoryManager>(); }

void Level4LogicItemPlaceHolder::OnMouseClickObject(engine::RaycastHit2D) {
    auto* inventory = Inventory.Get();
    // The inventory's object counts only while inventoryIsFull is set; otherwise the click does
    // nothing.
    engine::GameObject* carried = inventory && inventory->inventoryIsFull ? inventory->inventoryObject.Get() : nullptr;
    if (!carried) return;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        if (Items[i].Get() != carried) continue;
        // The item is hidden and leaves the inventory before its own actions run, so those already
        // find the inventory without it.
        carried->SetActive(false);
        (void)inventory->RemoveObjectFromInventory();
        // Counted as soon as the item is taken, not when the furniture appears at the end of the
        // sequence.
        Level4MovingPuzzle::AddToPlacedFurnitures();
        engine::Ref<Level4LogicItemPlaceHolder> self(this);
        // The actions may call this later, so the placeholder is held by reference and the index
        // by value.
        auto done = [self, i] {
            if (auto* s = self.Get()) s->Placed(i);
        };
        // An item with no inventory actions has nothing to wait for and is placed at once.
        if (auto* actions = carried->GetComponent<IInventoryActions>()) actions->OnRemoveFromInventoryToPosition(At(ItemsInPlace, i), done);
        else done();
        // A click places one item; if the same object were listed twice, the first index would
        // win.
        return;
    }
}

// Runs once the item's own actions are done. An index past the end of InkDisappearanceEvent starts
// no sequence.
void Level4LogicItemPlaceHolder::Placed(std::size_t index) {
    if (auto* animator = At(ItemsAnimator, index)) animator->enabled(false);
    if (index < InkDisappearanceEvent.size()) InkDisappearanceEvent[index].Invoke(static_cast<int>(index));
}

// The camera moves come as member pointers, so the four placements share this one sequence and
// differ only in where the camera goes.
void Level4LogicItemPlaceHolder::PlacementSequence(int index, Move zoomIn, Move zoomOut) {
    // The index is typed in by hand in the editor, so a bad one throws: with four Items, 0 to 3
    // pass, while -1 and 4 do not. The sign is tested before the cast to an unsigned type.
    if (index < 0 || static_cast<std::size_t>(index) >= Items.size())
        throw AuthoringError("furniture placement " + std::to_string(index) + " has no item");
    auto* director = cameraDirector.Get();
    if (!director) throw AuthoringError("no cameraDirector for the furniture placements");
    auto i = static_cast<std::size_t>(index);
    engine::Ref<Level4LogicItemPlaceHolder> self(this);
    (director->*zoomIn)([self, i, zoomOut] {
        // The zoom takes time, so the placeholder is looked up again once it has ended.
        auto* s = self.Get();
        if (!s) return;
        engine::CameraShakeComponent::ShakeOnce("crow_camera", 0.7f, 20, 0, 0.5f);
        if (auto* ink = At(s->InkAnimator, i)) ink->SetTrigger("End");
        Level4SFXFunctions::PlayOne(&Level4SFXFunctions::DarknessVanish);
        s->WaitAndThenDo(kFurnitureDelay, [s, i, zoomOut] {
            if (auto* furniture = At(s->ItemsInPlace, i)) furniture->SetActive(true);
            // The direction ends only when the zoom-out reports that it is done.
            if (auto* d = s->cameraDirector.Get()) (d->*zoomOut)([] { Staging::EndDirection(); });
        });
    });
}

void Level4LogicItemPlaceHolder::ExecuteLampPlacementActions(int index) {
    PlacementSequence(index, &Level4CameraDirector::ZoomOnLampAndInk, &Level4CameraDirector::ZoomOutFromLamp);
}
void Level4LogicItemPlaceHolder::ExecutePenAndPapersPlacementActions(int index) {
    PlacementSequence(index, &Level4CameraDirector::ZoomOnInkAndPapersOnDesk, &Level4CameraDirector::ZoomOutFromDesk);
}
void Level4LogicItemPlaceHolder::ExecutePianoPlacementActions(int index) {
    PlacementSequence(index, &Level4CameraDirector::ZoomOnTheWall, &Level4CameraDirector::ZoomOutFromPiano);
}
void Level4LogicItemPlaceHolder::ExecuteBedPlacementActions(int index) {
    PlacementSequence(index, &Level4CameraDirector::ZoomOnTheBed, &Level4CameraDirector::ZoomOutFromTheBed);
}

void Level4LogicItemPlaceHolder::Reflect(engine::Reflector<Level4LogicItemPlaceHolder>& r) {
    using C = Level4LogicItemPlaceHolder;
    // The four methods are registered by name so that the InkDisappearanceEvent entries can be
    // bound to them.
    r.Field("cameraDirector", &C::cameraDirector)
        .Field("Items", &C::Items)
        .Field("ItemsInPlace", &C::ItemsInPlace)
        .Field("ItemsAnimator", &C::ItemsAnimator)
        .Field("InkAnimator", &C::InkAnimator)
        .Field("InkDisappearanceEvent", &C::InkDisappearanceEvent)
        .Field("Inventory", &C::Inventory)
        .Method("ExecuteLampPlacementActions", &C::ExecuteLampPlacementActions)
        .Method("ExecutePenAndPapersPlacementActions", &C::ExecutePenAndPapersPlacementActions)
        .Method("ExecutePianoPlacementActions", &C::ExecutePianoPlacementActions)
        .Method("ExecuteBedPlacementActions", &C::ExecuteBedPlacementActions);
}

}  // namespace game
