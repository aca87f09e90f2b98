#pragma once
// Zeri's own box: it answers no click until she has packed herself into it; then a click picks
// it up (its outline hides) and a right click while it is carried puts it back (the outline
// shows again and replays "Pack"). Authored: BoxStrokAnimator. Inventory is looked up by type.

#include "engine/anim/AnimatorComponent.h"
#include "engine/object/Component.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level4LogicZeriBox : public engine::Component, public IMouseClickActions {
public:
    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::AnimatorComponent> BoxStrokAnimator;
    engine::Ref<InventoryManager> Inventory;

    static void Reflect(engine::Reflector<Level4LogicZeriBox>& r);
};

}  // namespace game
