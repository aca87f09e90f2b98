#pragma once
// A closed packing box (or Zeri's) carried to the new home. Carried, it shrinks to 0.6 and its crow
// copy is seen in the crow world; put back it flies home (the copy out of sight again); set down
// anywhere in the new home it flies to its own place there (FinalCrowBox, whatever target was
// given), which then stands in for it. Authored: FinalCrowBox, CrowBox, CatBox, BoxStrok.

#include "game/inventory/CarriedItemActions.h"

namespace game {

class Level4InventoryActionsCatWorldBox : public CarriedItemActions {
public:
    Level4InventoryActionsCatWorldBox() { carriedScale = 0.6f; }

    void OnAddToInventory() override;
    void OnRemoveFromInventory(std::function<void()> executeOnComplete) override;
    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) override;

    engine::Ref<engine::GameObject> FinalCrowBox;
    engine::Ref<engine::GameObject> CrowBox;
    engine::Ref<engine::GameObject> CatBox;
    engine::Ref<engine::GameObject> BoxStrok;
    std::string InitialCatSortingLayerName;
    std::string InitialCrowSortingLayerName;

    static void Reflect(engine::Reflector<Level4InventoryActionsCatWorldBox>& r);

private:
    void RecordSortingLayers();
};

}  // namespace game
