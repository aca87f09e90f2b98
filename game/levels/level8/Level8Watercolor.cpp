/*
 * Hands a carried item to its receiver and packs what follows into one closure, run by the item's
 * own removal action or, when it has none, directly.
 */
#include "game/levels/level8/Level8Watercolor.h"

#include "engine/camera/CameraComponents.h"
#include "game/inventory/IInventoryActions.h"

namespace game {

void Level8Watercolor::GiveMeter(InventoryManager& inventory, engine::GameObject& meter, engine::GameObject& receiver,
                                 engine::GameObject* watercolor, void (Level8SFXFunctions::*sound)(), void (*resolved)(bool)) {
    // The closure holds handles, so an object destroyed before it runs is skipped, while the
    // sound, the shake and resolved(true) still happen.
    engine::Ref<engine::GameObject> who(&receiver);
    engine::Ref<engine::GameObject> paint(watercolor);
    auto dissolve = [who, paint, sound, resolved] {
        if (auto* r = who.Get()) r->SetActive(false);
        if (auto* w = paint.Get()) w->SetActive(true);
        Level8SFXFunctions::PlayOne(sound);
        (void)engine::CameraShakeComponent::ShakeOnce("crow_camera", 0.7f, 20, 0, 0.5f);
        resolved(true);
    };
    // The meter is given first and leaves the inventory after: it vanishes in the slot.
    if (auto* actions = meter.GetComponent<IInventoryActions>()) actions->OnRemoveFromInventoryToPosition(&receiver, dissolve);
    else dissolve();
    (void)inventory.RemoveObjectFromInventory();
}

}  // namespace game
