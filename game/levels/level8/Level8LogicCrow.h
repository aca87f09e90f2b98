#pragma once
// The crow, clickable once the mother's painting is whole: clicked while the white half's meter
// is held, it takes the meter and dissolves into watercolour (the crow's resolution). Without the
// meter a click does nothing. Authored: inventory, whiteMagicMeter, watercolorCrow (inactive).

#include "engine/physics/Physics2D.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level8LogicCrow : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D) override {}

    engine::Ref<InventoryManager> inventory;
    engine::Ref<engine::GameObject> whiteMagicMeter;
    engine::Ref<engine::GameObject> watercolorCrow;

    static void Reflect(engine::Reflector<Level8LogicCrow>& r);
};

}  // namespace game
