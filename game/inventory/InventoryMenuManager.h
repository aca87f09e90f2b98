#pragma once
// The inventory interface: opens and closes its animated panel (boolean "IsInventoryOpen", then
// trigger "ChangeInventory") and renders its canvas through the active world's camera, switching
// at the start of each world switch. Authored: inventoryManager, InventoryCanvas,
// InventoryAnimator, sceneSwitchToCat, sceneSwitchToCrow. Editor-bound: MakeInventoryEmpty.

#include "engine/anim/AnimatorComponent.h"
#include "engine/object/Component.h"
#include "engine/ui/Canvas.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/ZeriGameEvent.h"

namespace game {

class InventoryMenuManager : public engine::Component {
public:
    static inline engine::Ref<InventoryMenuManager> Instance;

    InventoryMenuManager();

    void OnCreated() override { Instance = this; }
    void OnEnabled() override;
    void OnDisabled() override;

    void OpenInventory();
    void CloseInventory();
    /// Renders InventoryCanvas through CameraPan's catCamera.
    void SetCameraToCatInCanvas();
    /// Renders InventoryCanvas through CameraPan's crowCamera.
    void SetCameraToCrowInCanvas();
    /// Puts the carried item back as a right click would; nothing when empty.
    void MakeInventoryEmpty();

    engine::Ref<InventoryManager> inventoryManager;
    engine::Ref<engine::ui::Canvas> InventoryCanvas;
    engine::Ref<engine::AnimatorComponent> InventoryAnimator;
    engine::Ref<ZeriGameEvent> sceneSwitchToCat;
    engine::Ref<ZeriGameEvent> sceneSwitchToCrow;
    int isInventoryOpen = 0;
    int changeInventory = 0;

    static void Reflect(engine::Reflector<InventoryMenuManager>& r);
};

}  // namespace game
