/*
 * Counts lit kites across the instances of this class and turns the last one into the end of the
 * puzzle. A click that finds the brush in the inventory starts the lit sprite's fade, raises the
 * shared static count, lets CheckLightenKites react to the new total, and then swaps this kite's
 * object for the lit one. At the final kite the brush leaves the inventory, and the puzzle is told
 * through a callback handed to the brush's own inventory actions.
 */
#include "game/levels/level8/Level8LogicKite.h"

#include "engine/reflect/Reflector.h"
#include "engine/tween/TweenSystem.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/inventory/IInventoryActions.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level8/Level8KitesPuzzle.h"
#include "game/levels/level8/Level8SFXFunctions.h"

namespace game {

void Level8LogicKite::OnMouseClickObject(engine::RaycastHit2D) {
    auto* inv = Inventory ? Inventory.Get() : CarriedItemProtocol::Inventory();
    if (!inv || !inv->Holds(LightBrush.Get())) return;
    auto* lit = LightenKite.Get();
    if (auto fade = Staging::FadeSpriteAlpha(lit, 0, 1, kLitFadeSeconds)) fade.SetEase(engine::Ease::OutCirc).SetAutoKill(false);
    // Raised before the check, which compares the new total with kKites.
    ++LightenKites;
    CheckLightenKites();
    if (auto* kite = KiteSpriteRenderer.Get()) kite->sortingOrder(kLitSortingOrder);
    if (lit) lit->gameObject().SetActive(true);
    Level8SFXFunctions::PlayOne(&Level8SFXFunctions::PlayKiteLit);
    gameObject().SetActive(false);
}

void Level8LogicKite::CheckLightenKites() {
    auto* light = LightOnScreen.Get();
    // Multiplies the scale the light has at this moment, so growth compounds: from 1, finished
    // growths give 1.7, 2.89 and 4.913.
    if (light) engine::Tweens::Scale(*light, light->transform().localScale() * kLightGrowth, kLightSeconds).SetEase(engine::Ease::OutExpo);
    if (LightenKites != kKites) return;

    if (light) {
        engine::Ref<engine::GameObject> lightRef(light);
        auto* sprite = light->GetComponent<engine::SpriteRenderer>();
        auto fade = Staging::FadeSpriteAlpha(sprite, 1, 0, kLightFadeSeconds);
        if (fade) fade.SetEase(engine::Ease::OutCirc).OnComplete([lightRef] {
            if (auto* l = lightRef.Get()) l->SetActive(false);
        });
        else light->SetActive(false);
    }
    auto* inv = Inventory ? Inventory.Get() : CarriedItemProtocol::Inventory();
    if (inv) (void)inv->RemoveObjectFromInventory();
    auto* brush = LightBrush.Get();
    if (!brush) return;
    brush->SetActive(false);
    engine::Ref<Level8KitesPuzzle> puzzle = Level8KitesPuzzleScript;
    // Holds the puzzle through its own Ref and not through this kite, whose object the click
    // handler deactivates right after this call.
    auto solved = [puzzle] {
        if (auto* p = puzzle.Get()) p->ShowKitesPuzzleSolved();
    };
    if (auto* actions = brush->GetComponent<IInventoryActions>()) actions->OnRemoveFromInventoryToPosition(&gameObject(), solved);
    else solved();
}

void Level8LogicKite::Reflect(engine::Reflector<Level8LogicKite>& r) {
    using C = Level8LogicKite;
    r.Field("Level8KitesPuzzleScript", &C::Level8KitesPuzzleScript)
        .Field("LightOnScreen", &C::LightOnScreen)
        .Field("LightBrush", &C::LightBrush)
        .Field("LightenKite", &C::LightenKite)
        .Field("KiteSpriteRenderer", &C::KiteSpriteRenderer)
        .Field("Inventory", &C::Inventory)
        .ReadOnly<int>("LightenKites", &C::litRead);
}

}  // namespace game
