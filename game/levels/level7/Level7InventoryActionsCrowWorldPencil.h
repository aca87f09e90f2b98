#pragma once
// A crow-world pencil as it is carried. It is drawn twice: CrowPencil in the crow world and
// CatPencil, parked out of sight while the pencil lies, for the cat world, where it is given to
// the balloon monster. Picked up, CatPencil joins the cat world, both draw on "UI" and it shrinks
// to 0.8; put back, CatPencil is parked again and the pencil travels home; given, it vanishes.
// Authored: CrowPencil, CatPencil.

#include "game/inventory/CarriedItemActions.h"

namespace game {

class Level7InventoryActionsCrowWorldPencil : public CarriedItemActions {
public:
    void OnStarted() override;

    void OnAddToInventory() override;
    void OnRemoveFromInventory(std::function<void()> executeOnComplete) override;
    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) override;
    /// Records the pencil's home: position, scale and both sprites' sorting layers.
    void CheckInitialState();

    engine::Ref<engine::GameObject> CrowPencil;
    engine::Ref<engine::GameObject> CatPencil;
    std::string InitialCatSortingLayerName;
    std::string InitialCrowSortingLayerName;

    static void Reflect(engine::Reflector<Level7InventoryActionsCrowWorldPencil>& r);
};

}  // namespace game
