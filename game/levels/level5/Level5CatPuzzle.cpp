/*
 * Polls the monsters' current animation states on request and keeps no tally, so a mouth that has
 * opened again counts against the cat.
 */
#include "game/levels/level5/Level5CatPuzzle.h"

#include "game/levels/level5/Level5LogicCat.h"

namespace game {

void Level5CatPuzzle::CheckAllStonrMonsters() {
    for (const auto& ref : StoneMonstersAnimator) {
        auto* monster = ref.Get();
        // A missing monster counts as not shut, so an unset reference keeps the cat hidden.
        if (!monster || !monster->GetCurrentAnimatorStateInfo(0).IsName("CloseMouth")) return;
    }
    if (auto* cat = Level5LogicCatInstance.Get()) cat->CatAppearance();
}

void Level5CatPuzzle::Reflect(engine::Reflector<Level5CatPuzzle>& r) {
    r.Field("Level5LogicCatInstance", &Level5CatPuzzle::Level5LogicCatInstance)
        .Field("StoneMonstersAnimator", &Level5CatPuzzle::StoneMonstersAnimator)
        .Method("CheckAllStonrMonsters", &Level5CatPuzzle::CheckAllStonrMonsters);
}

}  // namespace game
