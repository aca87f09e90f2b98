#pragma once
// The window handle, and its own scene object the carried handle. On the right window a click
// turns it (the window opens or shuts); clicked while the wooden stick is carried, the stick
// knocks it off (the right window shuts for good). Dropped, it is picked up and put back as a
// carried item. Fitted to the left window, a click turns that window and, the first time it
// opens, lets the cat waiting there jump in.
// Authored: Cat, CatAnimator, HandleAnimator, OpenLeftWindow, ClosedLeftWindow, OpenRightWindow,
// WoodenStick, LevelInventoryManager, WoodenStickInventoryActions, WindowHandleInventoryActions.

#include "engine/anim/AnimatorComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "game/inventory/InventoryManager.h"
#include "game/levels/level4/Level4InventoryActionsWindowHandleActions.h"
#include "game/levels/level4/Level4InventoryActionsWoodenStick.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level4LoginWindowHandle : public ExtendedBehavior, public IMouseClickActions {
public:
    enum class HandleStates { OnRightWindow = 0, OnLeftWindow = 1, Dropped = 2 };
    static inline HandleStates HandleState = HandleStates::OnRightWindow;

    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::SpriteRenderer> Cat;
    engine::Ref<engine::AnimatorComponent> CatAnimator;
    engine::Ref<engine::AnimatorComponent> HandleAnimator;
    engine::Ref<engine::GameObject> OpenLeftWindow;
    engine::Ref<engine::GameObject> ClosedLeftWindow;
    engine::Ref<engine::GameObject> OpenRightWindow;
    engine::Ref<engine::GameObject> WoodenStick;
    engine::Ref<InventoryManager> LevelInventoryManager;
    engine::Ref<Level4InventoryActionsWoodenStick> WoodenStickInventoryActions;
    engine::Ref<Level4InventoryActionsWindowHandleActions> WindowHandleInventoryActions;

    /// HandleState, for play scripts.
    HandleStates handleState() const { return HandleState; }

    static void Reflect(engine::Reflector<Level4LoginWindowHandle>& r);

private:
    void OnRightWindowClicked();
    void OnLeftWindowClicked();
    void KnockedOff();
    static void Toggle(engine::GameObject* go);
};

}  // namespace game
