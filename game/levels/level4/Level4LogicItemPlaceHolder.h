#pragma once
// Where furniture goes in the new home. Clicked while one of its Items is carried, it takes that
// item (it vanishes; the moving-house count rises) and runs the item's InkDisappearanceEvent,
// bound to one of the four placement sequences with the item's index: zoom in, shake the crow
// camera, the ink vanishes, and 2 s later the furniture stands there and the camera zooms out.
// Authored: cameraDirector, Items, ItemsInPlace, ItemsAnimator, InkAnimator, InkDisappearanceEvent
// (all in the same order). Editor-bound: Execute{Lamp,PenAndPapers,Piano,Bed}PlacementActions(int).

#include "engine/anim/AnimatorComponent.h"
#include "engine/event/EventList.h"
#include "game/inventory/InventoryManager.h"
#include "game/levels/level4/Level4CameraDirector.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

#include <vector>

namespace game {

class Level4LogicItemPlaceHolder : public ExtendedBehavior, public IMouseClickActions {
public:
    /// Seconds from the ink's end to the furniture's appearance and the zoom-out.
    static constexpr float kFurnitureDelay = 2;

    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    void ExecuteLampPlacementActions(int index);
    void ExecutePenAndPapersPlacementActions(int index);
    void ExecutePianoPlacementActions(int index);
    void ExecuteBedPlacementActions(int index);

    engine::Ref<Level4CameraDirector> cameraDirector;
    std::vector<engine::Ref<engine::GameObject>> Items;
    std::vector<engine::Ref<engine::GameObject>> ItemsInPlace;
    std::vector<engine::Ref<engine::AnimatorComponent>> ItemsAnimator;
    std::vector<engine::Ref<engine::AnimatorComponent>> InkAnimator;
    std::vector<engine::EventList<int>> InkDisappearanceEvent;
    engine::Ref<InventoryManager> Inventory;

    static void Reflect(engine::Reflector<Level4LogicItemPlaceHolder>& r);

private:
    using Move = void (Level4CameraDirector::*)(std::function<void()>);
    void PlacementSequence(int index, Move zoomIn, Move zoomOut);
    void Placed(std::size_t index);
};

}  // namespace game
