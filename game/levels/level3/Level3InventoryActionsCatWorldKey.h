#pragma once
// The cat-world key while carried: 0.8 of its size on "UI"; put back it flies home and is
// clickable again; used on the cat-world door it vanishes at once and its unseen move to the door
// ends 1 s later, when the door opens. Authored: Key (the key's object, this one when left out),
// KeyCollider (its own collider when left out).

#include "game/inventory/CarriedItemActions.h"

namespace game {

class Level3InventoryActionsCatWorldKey : public CarriedItemActions {
public:
    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) override;

    engine::Ref<engine::GameObject> Key;

    static void Reflect(engine::Reflector<Level3InventoryActionsCatWorldKey>& r);
};

}  // namespace game
