/*
 * Trades a carried pencil for the balloon at the same index. A click finds the held pencil, takes
 * it out of the inventory and lets the pencil's own actions finish; their callback then tells the
 * puzzle and releases the balloon. The three lists are tied by index alone, so reordering one of
 * them pairs pencils with the wrong balloons.
 */
#include "game/levels/level7/Level7LogicBalloonMonster.h"

#include "engine/tween/TweenSystem.h"
#include "game/inventory/IInventoryActions.h"
#include "game/levels/level7/Level7BalloonMonsterPuzzle.h"
#include "game/levels/level7/Level7SFXFunctions.h"

namespace game {

void Level7LogicBalloonMonster::OnMouseClickObject(engine::RaycastHit2D) {
    auto* inventory = Inventory.Get();
    if (!inventory) return;
    for (std::size_t i = 0; i < Pencils.size(); ++i) {
        engine::GameObject* pencil = Pencils[i].Get();
        if (!inventory->Holds(pencil)) continue;
        (void)inventory->RemoveObjectFromInventory();
        engine::Ref<Level7LogicBalloonMonster> self(this);
        // Holds the index rather than the pencil: the pencil in Pencils[1] releases
        // BalloonAnimator[1] towards BalloonTopPosition[1].
        auto given = [self, index = static_cast<int>(i)] {
            auto* s = self.Get();
            if (!s) return;
            // Told before the release, so a pencil without a matching balloon still reaches the
            // puzzle.
            if (auto* puzzle = s->Level7BalloonMonsterPuzzleInstance.Get()) puzzle->CheckBalloonsState();
            s->ReleaseBalloon(index);
        };
        if (auto* actions = pencil->GetComponent<IInventoryActions>())
            actions->OnRemoveFromInventoryToPosition(&gameObject(), given);
        else
            given();
        return;
    }
}

void Level7LogicBalloonMonster::ReleaseBalloon(int BalloonIndex) {
    // With three balloons, 0 to 2 pass while -1 and 3 are ignored.
    if (BalloonIndex < 0 || static_cast<std::size_t>(BalloonIndex) >= BalloonAnimator.size()) return;
    auto* balloon = BalloonAnimator[BalloonIndex].Get();
    if (!balloon) return;
    // Off during the rise, so that no animation clip can write the position while the tween moves
    // it.
    balloon->enabled(false);
    Level7SFXFunctions::PlayOne(&Level7SFXFunctions::PlayBalloonBurst);
    // A missing top place makes the balloon's own position the target: it stays put for the 3
    // seconds and then idles as usual.
    auto* top = static_cast<std::size_t>(BalloonIndex) < BalloonTopPosition.size() ? BalloonTopPosition[BalloonIndex].Get() : nullptr;
    engine::Vec3 to = top ? top->transform().position() : balloon->transform().position();
    engine::Ref<engine::AnimatorComponent> ref(balloon);
    engine::Tweens::Move(balloon->gameObject(), to, kRiseSeconds).OnComplete([ref] {
        auto* b = ref.Get();
        if (!b) return;
        b->enabled(true);
        b->SetTrigger("Released");
        b->Play("BalloonReleasedIdle");
    });
}

void Level7LogicBalloonMonster::Reflect(engine::Reflector<Level7LogicBalloonMonster>& r) {
    using C = Level7LogicBalloonMonster;
    r.Field("Pencils", &C::Pencils)
        .Field("BalloonAnimator", &C::BalloonAnimator)
        .Field("BalloonTopPosition", &C::BalloonTopPosition)
        .Field("Inventory", &C::Inventory)
        .Field("Level7BalloonMonsterPuzzleInstance", &C::Level7BalloonMonsterPuzzleInstance)
        .Method("ReleaseBalloon", &C::ReleaseBalloon);
}

}  // namespace game
