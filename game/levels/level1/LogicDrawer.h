#pragma once
// The drawer that hides a piece of the crow drawing: a left click with empty hands plays its
// opening ("open drawer") and refuses further clicks for the length of the state then current;
// after that it can be opened again. Authored: drawerOpenSound, DrawerAnimator (its own).

#include "engine/anim/AnimatorComponent.h"
#include "engine/audio/AudioEmitter.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class LogicDrawer : public ExtendedBehavior, public IMouseClickActions {
public:
    static constexpr const char* openDrawer = "open drawer";

    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::AudioEmitter> drawerOpenSound;
    /// Found when it starts.
    engine::Ref<InventoryManager> inventory;
    engine::Ref<engine::AnimatorComponent> DrawerAnimator;
    bool InteractionIsCompleted = true;

    static void Reflect(engine::Reflector<LogicDrawer>& r);
};

}  // namespace game
