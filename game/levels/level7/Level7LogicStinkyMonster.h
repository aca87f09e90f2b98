#pragma once
// The stinky monster of the cat world, to be given three colours. A click while a colour is
// carried finds the colour in AllPencils (the first entry holding it): a required colour tints
// the monster's glow towards the colour's hue over 2 s, is used up on the monster, takes its cat-
// world pencil's collider away, sounds and is counted; any other colour flies home and shrinks
// away, uncounted. Without a listed colour a click does nothing.
// Authored: Inventory, colorBlender, glowEffect, Level7StinkyMonsterPuzzleInstance, AllPencils.

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/inventory/InventoryManager.h"
#include "game/presentation/GlowEffects.h"
#include "game/world/IMouseClickActions.h"

#include <vector>

namespace game {

class Level7StinkyMonsterPuzzle;

class Level7LogicStinkyMonster : public engine::Component, public IMouseClickActions {
public:
    /// Seconds of the glow's blend to an applied colour.
    static constexpr float kGlowBlendSeconds = 2;

    /// One colour of the cat-world pencils.
    struct PencilProperties {
        /// This colour belongs on the monster.
        bool IsRequired = false;
        /// The colour item.
        engine::Ref<engine::GameObject> PencilColor;
        /// The collider of the cat-world pencil that gives this colour.
        engine::Ref<engine::BoxCollider2D> PencilCollider;
        /// Whose colour is the colour's hue.
        engine::Ref<engine::SpriteRenderer> ColorSpriteRenderer;

        static void Reflect(engine::Reflector<PencilProperties>& r);
    };

    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<InventoryManager> Inventory;
    engine::Ref<ColorBlender> colorBlender;
    engine::Ref<engine::SpriteGlowComponent> glowEffect;
    engine::Ref<Level7StinkyMonsterPuzzle> Level7StinkyMonsterPuzzleInstance;
    std::vector<PencilProperties> AllPencils;

    static void Reflect(engine::Reflector<Level7LogicStinkyMonster>& r);

private:
    void ApplyColor(const PencilProperties& pencil);
};

}  // namespace game
