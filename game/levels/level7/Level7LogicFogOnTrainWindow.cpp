/*
 * Runs the fog's timed life and takes the drawing while the fog is up. Enabling the object starts
 * a routine that fades in, holds, fades out and deactivates the object, so the next activation
 * starts it afresh. A click with the drawing follows a separate path: the item leaves the
 * inventory, its actions finish, and DrawnOn settles the puzzle, sound and animation.
 */
#include "game/levels/level7/Level7LogicFogOnTrainWindow.h"

#include "engine/tween/Ease.h"
#include "game/inventory/IInventoryActions.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level7/Level7FogyWindowDrawingPuzzle.h"
#include "game/levels/level7/Level7SFXFunctions.h"

namespace game {

void Level7LogicFogOnTrainWindow::OnEnabled() { StartRoutine(Fog()); }

engine::Routine Level7LogicFogOnTrainWindow::Fog() {
    if (auto in = Staging::FadeSpriteAlpha(FogSpriteRenderer.Get(), 0, 1, kFogInSeconds)) in.SetEase(engine::Ease::Linear);
    // The fade runs alongside the routine, so the wait covers both it and the hold: 0.5 + 1 = 1.5
    // seconds.
    co_await engine::Seconds{kFogInSeconds + kHoldSeconds};
    engine::Ref<engine::GameObject> fog(&gameObject());
    auto hide = [fog] {
        if (auto* go = fog.Get()) go->SetActive(false);
    };
    if (auto out = Staging::FadeSpriteAlpha(FogSpriteRenderer.Get(), 1, 0, kFogOutSeconds)) {
        out.SetEase(engine::Ease::Linear).OnComplete(hide);
    } else {
        // No fade could be started, so the routine waits the same 3 seconds itself; either way the
        // fog hides about 4.5 seconds after it was shown.
        co_await engine::Seconds{kFogOutSeconds};
        hide();
    }
}

void Level7LogicFogOnTrainWindow::OnMouseClickObject(engine::RaycastHit2D) {
    auto* inventory = Inventory.Get();
    engine::GameObject* drawing = Drawing.Get();
    if (!inventory || !inventory->Holds(drawing)) return;
    (void)inventory->RemoveObjectFromInventory();
    engine::Ref<Level7LogicFogOnTrainWindow> self(this);
    auto done = [self] {
        if (auto* s = self.Get()) s->DrawnOn();
    };
    if (auto* actions = drawing->GetComponent<IInventoryActions>())
        actions->OnRemoveFromInventoryToPosition(&gameObject(), done);
    else
        done();
}

// Runs when the drawing's actions report their end, or at once if it has none. A missing animator
// or puzzle does not stop the remaining steps.
void Level7LogicFogOnTrainWindow::DrawnOn() {
    if (auto* puzzle = Level7FogyWindowDrawingPuzzleInstance.Get()) puzzle->GaardenOfEyesPuzzleIsSolved();
    Level7SFXFunctions::PlayOne(&Level7SFXFunctions::PlayGlassDraw);
    if (auto* zeri = ZeriAnimator.Get()) zeri->SetTrigger("StartDrawing");
    if (auto* drawing = Drawing.Get()) drawing->SetActive(false);
}

void Level7LogicFogOnTrainWindow::Reflect(engine::Reflector<Level7LogicFogOnTrainWindow>& r) {
    using C = Level7LogicFogOnTrainWindow;
    r.Field("Drawing", &C::Drawing)
        .Field("ZeriAnimator", &C::ZeriAnimator)
        .Field("Inventory", &C::Inventory)
        .Field("FogSpriteRenderer", &C::FogSpriteRenderer)
        .Field("Level7FogyWindowDrawingPuzzleInstance", &C::Level7FogyWindowDrawingPuzzleInstance);
}

}  // namespace game
