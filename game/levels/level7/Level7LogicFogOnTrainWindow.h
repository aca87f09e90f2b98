#pragma once
// The fog on the train window beside Zeri. Each time it is shown it thickens over 0.5 s, holds
// 1 s and thins away over 3 s, then hides itself. Clicked while the drawing is carried, Zeri draws
// on it: the drawing is used up, the glass squeaks, Zeri's drawing animation plays and the window
// puzzle is solved. Any other click does nothing.
// Authored: Drawing, ZeriAnimator, Inventory, FogSpriteRenderer, Level7FogyWindowDrawingPuzzleInstance.

#include "engine/anim/AnimatorComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level7FogyWindowDrawingPuzzle;

class Level7LogicFogOnTrainWindow : public ExtendedBehavior, public IMouseClickActions {
public:
    static constexpr float kFogInSeconds = 0.5f;
    static constexpr float kHoldSeconds = 1;
    static constexpr float kFogOutSeconds = 3;

    void OnEnabled() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::GameObject> Drawing;
    engine::Ref<engine::AnimatorComponent> ZeriAnimator;
    engine::Ref<InventoryManager> Inventory;
    engine::Ref<engine::SpriteRenderer> FogSpriteRenderer;
    engine::Ref<Level7FogyWindowDrawingPuzzle> Level7FogyWindowDrawingPuzzleInstance;

    static void Reflect(engine::Reflector<Level7LogicFogOnTrainWindow>& r);

private:
    engine::Routine Fog();
    void DrawnOn();
};

}  // namespace game
