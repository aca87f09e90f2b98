#pragma once
// A piece of furniture carried through the new home: carried it shrinks to 0.6 and its sprites
// draw on "UI"; put back they draw on "CROW" wherever they drew before; placed it vanishes at
// once (the furniture standing in its place appears later). Authored: Item, ItemCollider.

#include "game/inventory/CarriedItemActions.h"

namespace game {

class Level4InventoryActionsCrowWorldItem : public CarriedItemActions {
public:
    Level4InventoryActionsCrowWorldItem() { carriedScale = 0.6f; }

    void OnAddToInventory() override;
    void OnRemoveFromInventory(std::function<void()> executeOnComplete) override;
    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) override;

    /// The item; its children hold its sprites.
    engine::Ref<engine::GameObject> Item;
    engine::Ref<engine::Collider2D> ItemCollider;

    static void Reflect(engine::Reflector<Level4InventoryActionsCrowWorldItem>& r);

private:
    /// Sets the sorting layer of every direct child of Item and their descendants.
    void SetChildrenSortingLayer(const std::string& name);
};

}  // namespace game
