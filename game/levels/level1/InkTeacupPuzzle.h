#pragma once
// The puzzle that ends level 1: once the ink and the tea are both spilled in the cat world, the
// next switch to the crow world makes the monster hands disappear (6 s later, "crow monsters
// disappear") while the camera director zooms on them towards the conclusion.
// Authored: crowMonsters (with LogicMonsters), cameraLockOnZeriFrame. Editor-bound: cameraLockOnZeri.

#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"
#include "game/world/INextStep.h"

namespace game {

class InkTeacupPuzzle : public ExtendedBehavior, public ISceneSwitchActions, public INextStep {
public:
    /// For the stuck player's hint, once back in the cat world: the ink, then the teacup, then
    /// the crow that ends the level.
    engine::GameObject* NextNeededObject() override;
    void OnCatToCrowSwitch() override;
    void OnCrowToCatSwitch() override {}
    /// Frames cameraLockOnZeriFrame over 2 s, then "crow monster appear" on crowMonsters.
    void cameraLockOnZeri();

    bool inkSolved = false;
    bool teacupSolved = false;
    engine::Ref<engine::GameObject> crowMonsters;
    engine::Ref<engine::GameObject> cameraLockOnZeriFrame;

    static void Reflect(engine::Reflector<InkTeacupPuzzle>& r);
};

}  // namespace game
