#pragma once
// A packing box under the carousel. Open, its collider is a trigger: a piece it needs that falls
// in is packed (it slides onto the rim and shrinks), anything else falling in empties it (it
// shakes, and the pieces it held fall out). With all its pieces it closes: solid, its closed
// sprite and outline shown; then it is a carried item (click: pick up; right click: put back).
// Authored: BoxAnimator (disabled; its first clip the emptying), BoxStrokAnimator ("Close"),
// ClosedBoxSprite, BoxCollider, BoxSprite, RequiredItems.

#include "engine/anim/AnimatorComponent.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

#include <vector>

namespace game {

class Level4LogicMovingPieceBox : public ExtendedBehavior, public IMouseClickActions {
public:
    /// Seconds of a piece's slide onto the rim, and the scale it ends at.
    static constexpr float kPackSeconds = 1;
    static constexpr float kPackedScale = 0.45f;

    void OnStarted() override;
    void OnTriggerEntered(engine::Component& otherCollider) override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::AnimatorComponent> BoxAnimator;
    engine::Ref<engine::AnimatorComponent> BoxStrokAnimator;
    engine::Ref<engine::GameObject> ClosedBoxSprite;
    engine::Ref<engine::Collider2D> BoxCollider;
    engine::Ref<engine::SpriteRenderer> BoxSprite;
    std::vector<engine::Ref<engine::GameObject>> RequiredItems;
    bool BoxIsClosed = false;
    /// The pieces still missing.
    std::vector<engine::Ref<engine::GameObject>> RequiredItemsList;
    engine::Ref<InventoryManager> Inventory;

    static void Reflect(engine::Reflector<Level4LogicMovingPieceBox>& r);

private:
    void FillWith(engine::GameObject& piece);
    void CloseIfFull();
    void Empty();
};

}  // namespace game
