#pragma once
// The benches hung in the crow world, cut loose with the wooden knife: the third cut uses the
// knife up and frees the crow. The camera goes to the crow on its bench in the cat world (a
// scripted switch there), follows its flight, shows the post card it brings and comes back, and
// the stone clocks' hands appear. The count resets when first enabled; the inventory is the
// scene's, found then. Authored: WoodenKnif, ZeriBenchAnimator, Level5LogicCrowInstance,
// Level5StoneClocksPuzzleInstance, Level5CameraDirectorInstance.

#include "engine/anim/AnimatorComponent.h"
#include "game/inventory/InventoryManager.h"
#include "game/levels/level5/Level5CameraDirector.h"
#include "game/world/ExtendedBehavior.h"

namespace game {

class Level5LogicCrow;
class Level5StoneClocksPuzzle;

class Level5WoodenKnifePuzzle : public ExtendedBehavior {
public:
    /// Benches to cut.
    static constexpr int kBenches = 3;
    /// Seconds from the knife's placement to the switch to the cat world; from the zoom on the
    /// crow to its flight.
    static constexpr float kToCatWorld = 2, kBeforeFlight = 1;
    /// The wait before the post card, as a part of the first clip of Zeri's bench.
    static constexpr float kPostCardWaitPart = 0.2f;

    void OnFirstEnabled() override;

    /// Counts a cut bench; the third uses the knife up and frees the crow.
    void CheckCutBench();

    engine::Ref<engine::GameObject> WoodenKnif;
    engine::Ref<engine::AnimatorComponent> ZeriBenchAnimator;
    engine::Ref<Level5LogicCrow> Level5LogicCrowInstance;
    engine::Ref<Level5StoneClocksPuzzle> Level5StoneClocksPuzzleInstance;
    engine::Ref<Level5CameraDirector> Level5CameraDirectorInstance;
    int NumberOfCutBenches = 0;
    engine::Ref<InventoryManager> Inventory;

    static void Reflect(engine::Reflector<Level5WoodenKnifePuzzle>& r);

private:
    void CrowIsFreed();
    void FollowTheCrow();
    void ShowThePostCard();
};

}  // namespace game
