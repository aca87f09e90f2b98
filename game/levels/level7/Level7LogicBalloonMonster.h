#pragma once
// The balloon monster of the cat world (clickable once the stinky monster is solved). A click
// while one of its crow-world pencils is carried uses the pencil up and lets go of the balloon of
// the same index, which bursts free and rises to its top place; a click without one does nothing.
// Authored: Pencils, BalloonAnimator and BalloonTopPosition (index-matched with Pencils),
// Inventory, Level7BalloonMonsterPuzzleInstance.

#include "engine/anim/AnimatorComponent.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/IMouseClickActions.h"

#include <vector>

namespace game {

class Level7BalloonMonsterPuzzle;

class Level7LogicBalloonMonster : public engine::Component, public IMouseClickActions {
public:
    /// Seconds of a released balloon's rise.
    static constexpr float kRiseSeconds = 3;

    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    /// Lets balloon `BalloonIndex` go: it rises to its top place and idles there.
    void ReleaseBalloon(int BalloonIndex);

    std::vector<engine::Ref<engine::GameObject>> Pencils;
    std::vector<engine::Ref<engine::AnimatorComponent>> BalloonAnimator;
    std::vector<engine::Ref<engine::GameObject>> BalloonTopPosition;
    engine::Ref<InventoryManager> Inventory;
    engine::Ref<Level7BalloonMonsterPuzzle> Level7BalloonMonsterPuzzleInstance;

    static void Reflect(engine::Reflector<Level7LogicBalloonMonster>& r);
};

}  // namespace game
