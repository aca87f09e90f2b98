/*
 * Sorts a carried colour into required or not. A required one goes through ApplyColor, which
 * starts the glow blend and separately places the colour; the puzzle is told when the placing
 * ends, not when the 2-second blend does. Any other is sent home by its own actions, and the
 * puzzle never hears of it.
 */
#include "game/levels/level7/Level7LogicStinkyMonster.h"

#include "game/inventory/IInventoryActions.h"
#include "game/levels/level7/Level7SFXFunctions.h"
#include "game/levels/level7/Level7StinkyMonsterPuzzle.h"

namespace game {

void Level7LogicStinkyMonster::PencilProperties::Reflect(engine::Reflector<PencilProperties>& r) {
    r.Field("IsRequired", &PencilProperties::IsRequired)
        .Field("PencilColor", &PencilProperties::PencilColor)
        .Field("PencilCollider", &PencilProperties::PencilCollider)
        .Field("ColorSpriteRenderer", &PencilProperties::ColorSpriteRenderer);
}

void Level7LogicStinkyMonster::OnMouseClickObject(engine::RaycastHit2D) {
    auto* inventory = Inventory.Get();
    if (!inventory) return;
    for (const PencilProperties& pencil : AllPencils) {
        engine::GameObject* color = pencil.PencilColor.Get();
        if (!inventory->Holds(color)) continue;
        if (pencil.IsRequired) {
            ApplyColor(pencil);
        } else {
            (void)inventory->RemoveObjectFromInventory();
            // The empty callback means that nothing here waits for the colour to get home.
            if (auto* actions = color->GetComponent<IInventoryActions>()) actions->OnRemoveFromInventory({});
        }
        return;
    }
}

// Needs a live Inventory and a held PencilColor, both established by the click handler; neither is
// tested again here.
void Level7LogicStinkyMonster::ApplyColor(const PencilProperties& pencil) {
    if (auto* blender = colorBlender.Get()) {
        engine::Ref<engine::SpriteGlowComponent> glow = glowEffect;
        // The blend starts from the present glow, so a second colour continues from where the
        // first left it. White stands in when there is no glow.
        engine::Color from = glow ? glow->glowColor() : engine::Color{1, 1, 1, 1};
        // Without a sprite to read, the target equals the start and the glow keeps its hue.
        engine::Color to = pencil.ColorSpriteRenderer ? pencil.ColorSpriteRenderer->color() : from;
        blender->SetObjectGlow(
            from, to, kGlowBlendSeconds,
            [glow](engine::Color c) {
                if (auto* g = glow.Get()) g->glowColor(c);
            },
            {});
    }
    engine::GameObject* color = pencil.PencilColor.Get();
    (void)Inventory->RemoveObjectFromInventory();
    // Takes copies of the entry and the puzzle reference, so it depends neither on AllPencils nor
    // on the monster when it runs later.
    auto applied = [pencil, puzzle = Level7StinkyMonsterPuzzleInstance] {
        if (auto* go = pencil.PencilColor.Get()) go->SetActive(false);
        // Stops this cat-world pencil from handing out a colour that has already been used.
        if (auto* c = pencil.PencilCollider.Get()) c->enabled(false);
        Level7SFXFunctions::PlayOne(&Level7SFXFunctions::PlayColorApply);
        if (auto* p = puzzle.Get()) p->CheckMonsterColor();
    };
    if (auto* actions = color->GetComponent<IInventoryActions>())
        actions->OnRemoveFromInventoryToPosition(&gameObject(), applied);
    else
        applied();
}

void Level7LogicStinkyMonster::Reflect(engine::Reflector<Level7LogicStinkyMonster>& r) {
    using C = Level7LogicStinkyMonster;
    r.Field("Inventory", &C::Inventory)
        .Field("colorBlender", &C::colorBlender)
        .Field("glowEffect", &C::glowEffect)
        .Field("Level7StinkyMonsterPuzzleInstance", &C::Level7StinkyMonsterPuzzleInstance)
        .Field("AllPencils", &C::AllPencils);
}

}  // namespace game
