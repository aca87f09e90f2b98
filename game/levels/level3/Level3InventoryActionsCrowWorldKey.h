#pragma once
// The crow-world key while carried: 0.8 of its size on "inventory"; put back it flies home and is
// clickable again; used on its lock it vanishes at once and its unseen move to the lock ends 1 s
// later, when the lock's action runs. Authored: Key (the key's object, this one when left out),
// KeyCollider (its own collider when left out).

#include "game/inventory/CarriedItemActions.h"

namespace game {

class Level3InventoryActionsCrowWorldKey : public CarriedItemActions {
public:
    Level3InventoryActionsCrowWorldKey() { carriedSortingLayerName = "inventory"; }

    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) override;

    engine::Ref<engine::GameObject> Key;

    static void Reflect(engine::Reflector<Level3InventoryActionsCrowWorldKey>& r);
};

}  // namespace game
