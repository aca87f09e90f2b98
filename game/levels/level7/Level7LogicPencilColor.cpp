#include "game/levels/level7/Level7LogicPencilColor.h"

#include "engine/reflect/Reflector.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/inventory/IInventoryActions.h"

namespace game {

void Level7LogicPencilColor::OnMouseRightClickObject(engine::RaycastHit2D hit) {
    engine::Ref<engine::GameObject> self(&gameObject());
    (void)CarriedItemProtocol::PutBack(gameObject(), hit, Inventory.Get(), GetComponent<IInventoryActions>(), {}, [self] {
        if (auto* go = self.Get()) go->SetActive(false);
    });
}

void Level7LogicPencilColor::Reflect(engine::Reflector<Level7LogicPencilColor>& r) {
    r.Field("Inventory", &Level7LogicPencilColor::Inventory);
}

}  // namespace game
