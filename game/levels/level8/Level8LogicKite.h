#pragma once
// A kite in the night sky, lit by the light brush: clicked while the brush is carried, its lit
// drawing fades in (2 s), the light over the view grows 1.7-fold, and the kite takes no more
// clicks. The third lit kite uses the brush up, fades the light away and solves the kites.
// Clicked without the brush it does nothing. The lit count is the puzzle's: Level8KitesPuzzle
// clears it when it is created, so a kite enabled late never forgets the kites already lit.
// Authored: Level8KitesPuzzleScript, LightOnScreen, LightBrush, LightenKite (inactive until lit),
// KiteSpriteRenderer, Inventory.

#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/IMouseClickActions.h"

#include <cstdint>

namespace game {

class Level8KitesPuzzle;

class Level8LogicKite : public engine::Component, public IMouseClickActions {
public:
    static constexpr int kKites = 3;
    static constexpr float kLightGrowth = 1.7f;
    static constexpr float kLightSeconds = 2;
    static constexpr float kLightFadeSeconds = 1;
    static constexpr float kLitFadeSeconds = 2;
    static constexpr int kLitSortingOrder = 3;

    /// Kites lit so far in this level.
    static inline std::int32_t LightenKites = 0;

    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D) override {}

    /// Grows the light for the kite just lit; the third one ends the puzzle.
    void CheckLightenKites();

    engine::Ref<Level8KitesPuzzle> Level8KitesPuzzleScript;
    engine::Ref<engine::GameObject> LightOnScreen;
    engine::Ref<engine::GameObject> LightBrush;
    engine::Ref<engine::SpriteRenderer> LightenKite;
    engine::Ref<engine::SpriteRenderer> KiteSpriteRenderer;
    engine::Ref<InventoryManager> Inventory;

    static void Reflect(engine::Reflector<Level8LogicKite>& r);

private:
    int litRead() const { return LightenKites; }
};

}  // namespace game
