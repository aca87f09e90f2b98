#pragma once
// The left window, which has lost its handle: clicked while the handle is carried it fits it
// (the knob's sound, the handle turned right and sliding onto its place in 1 s); from then on
// the handle answers the clicks and this window no more.
// Authored: WindowHandle, WindowHandlePlace, WindowHandleAnimator, LeftWindowCollider,
// LevelInventoryManager, WindowHandleInventoryActions.

#include "engine/anim/AnimatorComponent.h"
#include "engine/physics/Collider2D.h"
#include "game/inventory/InventoryManager.h"
#include "game/levels/level4/Level4InventoryActionsWindowHandleActions.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level4LogicLeftWindow : public ExtendedBehavior, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::GameObject> WindowHandle;
    engine::Ref<engine::GameObject> WindowHandlePlace;
    engine::Ref<engine::AnimatorComponent> WindowHandleAnimator;
    engine::Ref<engine::Collider2D> LeftWindowCollider;
    engine::Ref<InventoryManager> LevelInventoryManager;
    engine::Ref<Level4InventoryActionsWindowHandleActions> WindowHandleInventoryActions;

    static void Reflect(engine::Reflector<Level4LogicLeftWindow>& r);
};

}  // namespace game
