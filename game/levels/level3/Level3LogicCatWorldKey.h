#pragma once
// The click handler of the cat-world key in the opened flower: picked up with the key sound, put
// back by a right click. The petals over it (KeyMaska) go at every left click and come back at
// every right click, whether or not the inventory took or gave back the key.
// Authored: KeyMaska. Its carried behaviour is Level3InventoryActionsCatWorldKey on the same object.

#include "game/inventory/CarriedItemPickUp.h"

#include <vector>

namespace game {

class Level3LogicCatWorldKey : public CarriedItemPickUp {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D hit) override;

    std::vector<engine::Ref<engine::GameObject>> KeyMaska;

    static void Reflect(engine::Reflector<Level3LogicCatWorldKey>& r);

protected:
    void PlayPickUpSound() override;

private:
    void ShowMasks(bool shown);
};

}  // namespace game
