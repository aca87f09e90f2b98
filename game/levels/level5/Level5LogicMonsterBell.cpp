/*
 * Rings a bell on a click and, while the stone clocks are unsolved, runs two timed steps after it.
 * The shared solved flag is read at the click, so a sequence already under way finishes even if
 * the clocks are solved meanwhile.
 */
#include "game/levels/level5/Level5LogicMonsterBell.h"

#include "game/levels/kit/Staging.h"
#include "game/levels/level5/Level5CatPuzzle.h"
#include "game/levels/level5/Level5SFXFunctions.h"
#include "game/levels/level5/Level5StoneClocksPuzzle.h"

namespace game {

void Level5LogicMonsterBell::OnMouseClickObject(engine::RaycastHit2D) {
    Staging::SetTrigger(BellAnimator, "Ring");
    Level5SFXFunctions::PlayOne(&Level5SFXFunctions::Bells);
    if (Level5StoneClocksPuzzle::StoneClocksPuzzleIsSolved) return;
    // The wait follows the animator's clip: with a ring of 1.5 s the mouth shuts at 1.5 s and the
    // puzzle checks at 2 s.
    WaitAndThenDo(Staging::FirstClipLength(BellAnimator), [this] {
        Staging::SetTrigger(MonsterAnimator, "CloseMouth");
        WaitAndThenDo(kCheckDelay, [this] {
            if (auto* puzzle = Level5CatPuzzleInstance.Get()) puzzle->CheckAllStonrMonsters();
        });
    });
}

void Level5LogicMonsterBell::Reflect(engine::Reflector<Level5LogicMonsterBell>& r) {
    r.Field("BellAnimator", &Level5LogicMonsterBell::BellAnimator)
        .Field("MonsterAnimator", &Level5LogicMonsterBell::MonsterAnimator)
        .Field("Level5CatPuzzleInstance", &Level5LogicMonsterBell::Level5CatPuzzleInstance);
}

}  // namespace game
