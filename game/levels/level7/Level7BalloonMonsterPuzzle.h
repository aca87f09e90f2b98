#pragma once
// The balloon-monster puzzle and the level's end: the third pencil given starts the ending, and
// the progress is saved at once. The camera zooms on the train doors; the cat world's balloon
// monster vanishes with a shake; the view goes to the crow world, where the standing Zeri, the
// balloon monster and the smoke go, then the two inks; the red lights come on, and 5 s later Zeri
// stands at the doors, at 7 s they open, at 10 s the level ends. Control never comes back.
// Authored: Level7CameraDirectorInstance, CrowBalloonMonsterAnimator, CatBalloonMonsterAnimator
// (disabled until they play), SmokyMonsterAnimator, ZeriFinalStandCrowWorld (inactive until
// shown), ZeriFinalStandCatWorld (reference only), StandingZeriCrowWorld, the four door objects,
// CrowWorldIn1ksAnimator, CrowWorldIn2ksAnimator, CrowWorldRedLights (inactive), LevelEndEvent.

#include "engine/anim/AnimatorComponent.h"
#include "game/levels/level7/Level7CameraDirector.h"
#include "game/world/EndOfLevelEvent.h"
#include "game/world/ExtendedBehavior.h"

namespace game {

class Level7BalloonMonsterPuzzle : public ExtendedBehavior {
public:
    static constexpr int kPencils = 3;
    /// After a vanishing clip, before the next step.
    static constexpr float kAfterVanishing = 2;
    /// From the switch to the crow world to its part of the ending.
    static constexpr float kCrowWorldDelay = 5;
    /// Counted from the red lights: Zeri at the doors, the doors open, the level ends.
    static constexpr float kZeriAtDoorsDelay = 5;
    static constexpr float kDoorsOpenDelay = 7;
    static constexpr float kLevelEndDelay = 10;

    void OnFirstEnabled() override { NumberOfColorsAppliedOnMonster = 0; }

    /// A pencil was given: counted, and the third starts the ending.
    void CheckBalloonsState();

    engine::Ref<Level7CameraDirector> Level7CameraDirectorInstance;
    engine::Ref<engine::AnimatorComponent> CrowBalloonMonsterAnimator;
    engine::Ref<engine::AnimatorComponent> CatBalloonMonsterAnimator;
    engine::Ref<engine::AnimatorComponent> SmokyMonsterAnimator;
    engine::Ref<engine::GameObject> ZeriFinalStandCrowWorld;
    engine::Ref<engine::GameObject> ZeriFinalStandCatWorld;
    engine::Ref<engine::GameObject> StandingZeriCrowWorld;
    engine::Ref<engine::GameObject> TrainRightDoorReflection;
    engine::Ref<engine::GameObject> TrainLeftDoorReflection;
    engine::Ref<engine::GameObject> TrainRightDoor;
    engine::Ref<engine::GameObject> TrainLeftDoor;
    engine::Ref<engine::AnimatorComponent> CrowWorldIn1ksAnimator;
    engine::Ref<engine::AnimatorComponent> CrowWorldIn2ksAnimator;
    engine::Ref<engine::GameObject> CrowWorldRedLights;
    engine::Ref<EndOfLevelEvent> LevelEndEvent;
    /// Pencils given so far (the name is the one content knows it by).
    int NumberOfColorsAppliedOnMonster = 0;

    static void Reflect(engine::Reflector<Level7BalloonMonsterPuzzle>& r);

private:
    void CatMonsterVanishes();
    void CrowWorldsTurn();
    void InksVanish();
    void DoorsOpen();
};

}  // namespace game
