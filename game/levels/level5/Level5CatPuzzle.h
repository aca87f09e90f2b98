#pragma once
// The stone monsters' bells reveal the cat: when every monster has its mouth shut ("CloseMouth")
// at the same moment, the cat is shown. Each bell asks after its monster has shut its mouth.
// Authored: Level5LogicCatInstance, StoneMonstersAnimator.

#include "engine/anim/AnimatorComponent.h"
#include "engine/object/Component.h"

#include <vector>

namespace game {

class Level5LogicCat;

class Level5CatPuzzle : public engine::Component {
public:
    /// Shows the cat when every monster is in "CloseMouth"; stops at the first that is not.
    void CheckAllStonrMonsters();

    engine::Ref<Level5LogicCat> Level5LogicCatInstance;
    std::vector<engine::Ref<engine::AnimatorComponent>> StoneMonstersAnimator;

    static void Reflect(engine::Reflector<Level5CatPuzzle>& r);
};

}  // namespace game
