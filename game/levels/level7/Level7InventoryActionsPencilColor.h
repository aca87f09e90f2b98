#pragma once
// A colour as it is carried. It hides itself when the level starts, its home and size recorded
// then, once and for all. Handed out it grows to 0.8 of that size and draws on "UI"; put back (or
// refused by the monster) it returns home on the cat world's layer while shrinking to nothing;
// used on the monster it does not move at all.

#include "engine/render/SpriteRenderer.h"
#include "game/inventory/CarriedItemActions.h"

namespace game {

class Level7InventoryActionsPencilColor : public CarriedItemActions {
public:
    void OnFirstEnabled() override;
    /// The home was recorded when first enabled, before the colour hid itself.
    void OnStarted() override {}

    void OnAddToInventory() override;
    void OnRemoveFromInventory(std::function<void()> executeOnComplete) override;
    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) override;
    /// Records the colour's home: position, scale and sorting layer.
    void CheckInitialState() { RecordInitialState(); }

    /// Its own sprite, fetched when first enabled.
    engine::Ref<engine::SpriteRenderer> PencilSpriteRenderer;

    static void Reflect(engine::Reflector<Level7InventoryActionsPencilColor>&) {}
};

}  // namespace game
