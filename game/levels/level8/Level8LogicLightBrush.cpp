#include "game/levels/level8/Level8LogicLightBrush.h"

#include "engine/reflect/Reflector.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/inventory/IInventoryActions.h"

namespace game {

namespace {
InventoryManager* InventoryOr(const engine::Ref<InventoryManager>& inventory) {
    auto* inv = inventory.Get();
    return inv ? inv : CarriedItemProtocol::Inventory();
}
}  // namespace

void Level8LogicLightBrush::OnMouseClickObject(engine::RaycastHit2D hit) {
    if (!CarriedItemProtocol::PickUp(gameObject(), hit, InventoryOr(Inventory), GetComponent<IInventoryActions>())) return;
    if (auto* a = HandAnimator.Get()) a->enabled(false);
}

void Level8LogicLightBrush::OnMouseRightClickObject(engine::RaycastHit2D hit) {
    engine::Ref<engine::AnimatorComponent> animator = HandAnimator;
    (void)CarriedItemProtocol::PutBack(gameObject(), hit, InventoryOr(Inventory), GetComponent<IInventoryActions>(), {}, [animator] {
        if (auto* a = animator.Get()) {
            a->enabled(true);
            a->Play("BrushIdle");
        }
    });
}

void Level8LogicLightBrush::Reflect(engine::Reflector<Level8LogicLightBrush>& r) {
    r.Field("HandAnimator", &Level8LogicLightBrush::HandAnimator);
}

}  // namespace game
