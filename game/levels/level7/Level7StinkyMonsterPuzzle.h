#pragma once
// The stinky-monster puzzle: the third required colour solves it. The balloon monster becomes
// clickable and the camera zooms on the monster; it vanishes from the cat world, the cat-world
// pencils vanish with a shake of the cat camera, the standing Zeri and the crow on the window
// appear and the floor's eyes close; 5 s later the view goes to the crow world, at 10 s the dark
// Zeri fades, at 12 s the crow-world pencils appear, the crow-world monster vanishes and the
// camera zooms out to the whole train, giving control back.
// Authored: Level7CameraDirectorInstance, CrowOnWindow, StandingZeri, CrowWorldPencils (inactive
// until shown), PencilsAnimator, DarkZeriAnimator, FloorEyesAnimator, CatStinkyMonsterAnimator,
// CrowStinkyMonsterAnimator (disabled until they play), BalloonMonsterCollider (disabled until solved).

#include "engine/anim/AnimatorComponent.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/levels/level7/Level7CameraDirector.h"
#include "game/world/ExtendedBehavior.h"

namespace game {

class Level7StinkyMonsterPuzzle : public ExtendedBehavior {
public:
    static constexpr int kColors = 3;
    /// After the vanishing clips, before the next step.
    static constexpr float kAfterVanishing = 2;
    /// Added to the pencils' vanishing for the shake's fade-out.
    static constexpr float kShakeAfterPencils = 3;
    /// Seconds from the standing Zeri's appearance to the switch, the dark Zeri and the crow world's turn.
    static constexpr float kSwitchDelay = 5;
    static constexpr float kDarkZeriDelay = 10;
    static constexpr float kCrowWorldDelay = 12;

    /// Colours applied so far; 0 when a puzzle is first enabled (each load of the level starts fresh).
    static inline int NumberOfColorsAppliedOnMonster = 0;

    void OnFirstEnabled() override { NumberOfColorsAppliedOnMonster = 0; }

    /// A required colour was applied: counted, and the third solves the puzzle.
    void CheckMonsterColor();

    engine::Ref<Level7CameraDirector> Level7CameraDirectorInstance;
    engine::Ref<engine::GameObject> CrowOnWindow;
    engine::Ref<engine::GameObject> StandingZeri;
    engine::Ref<engine::GameObject> CrowWorldPencils;
    engine::Ref<engine::AnimatorComponent> PencilsAnimator;
    engine::Ref<engine::AnimatorComponent> DarkZeriAnimator;
    engine::Ref<engine::AnimatorComponent> FloorEyesAnimator;
    engine::Ref<engine::AnimatorComponent> CatStinkyMonsterAnimator;
    engine::Ref<engine::AnimatorComponent> CrowStinkyMonsterAnimator;
    engine::Ref<engine::BoxCollider2D> BalloonMonsterCollider;

    /// The static, for play scripts.
    int colorsApplied() const { return NumberOfColorsAppliedOnMonster; }

    static void Reflect(engine::Reflector<Level7StinkyMonsterPuzzle>& r);

private:
    void CatMonsterVanishes();
    void PencilsVanish();
    void ZeriStands();
    void CrowWorldsTurn();
};

}  // namespace game
