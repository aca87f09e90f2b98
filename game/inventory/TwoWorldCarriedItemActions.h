#pragma once
// A carried item drawn once per world: its cat copy (on "CAT") and its crow copy, two child
// objects with a sprite each. The copies share the item's collider and moves; each keeps its own
// sorting layer. While it is carried, every switch to the crow world puts the crow copy on
// "CROW", so the item is seen in the slot of whichever world it is carried into; put back, the
// crow copy is parked out of sight again. Placed, the cat copy goes and the crow copy stays.
// Authored: CatCopy, CrowCopy, sceneSwitchToCrow (the switch event it follows), carriedScale,
// carriedSortingLayerName.

#include "engine/render/SpriteBatcher.h"
#include "game/inventory/CarriedItemActions.h"
#include "game/world/ZeriGameEvent.h"

#include <string>

namespace game {

class TwoWorldCarriedItemActions : public CarriedItemActions {
public:
    /// Where a crow copy waits while its item is not in the crow world. The world cameras both
    /// draw the engine's "Default" layer, so a copy left there would show in the crow world too.
    static constexpr const char* kParkingLayer = "HIDDEN";

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnAddToInventory() override;
    void OnRemoveFromInventory(std::function<void()> executeOnComplete) override;
    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) override;

    /// A switch to the crow world has begun: a carried item shows its crow copy there.
    void CarriedIntoCrowWorld();
    /// Whether this item is in the scene inventory's slot now.
    bool IsCarried() const;

    engine::Ref<engine::GameObject> CatCopy;
    engine::Ref<engine::GameObject> CrowCopy;
    std::string InitialCatSortingLayerName;
    std::string InitialCrowSortingLayerName;
    engine::Ref<ZeriGameEvent> sceneSwitchToCrow;

    static void Reflect(engine::Reflector<TwoWorldCarriedItemActions>& r);

protected:
    /// Both copies' own sprites take `interaction`.
    void SetCopiesMaskInteraction(engine::SpriteMaskInteraction interaction);
    /// Both copies (with children) back on their recorded sorting layers.
    void RestoreCopiesSortingLayers();

private:
    void RecordCopies();
};

}  // namespace game
