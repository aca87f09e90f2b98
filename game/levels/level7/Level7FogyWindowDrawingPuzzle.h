#pragma once
// The garden-of-eyes puzzle: 2 s after Zeri has drawn on the fogged window the garden of eyes
// falls asleep, the puzzle is solved, and Zeri gets up: the sitting Zeri fades out (3 s), 3 s
// later the standing one fades in (3 s) to the sound of a monster appearing, while the camera
// zooms on her and back out.
// Authored: Level7CameraDirectorInstance, GaardenOfEyesMonsterAnimator, SittingZeriSpriteRenderer,
// StandingZeriSpriteRenderers (inactive until shown).

#include "engine/anim/AnimatorComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/level7/Level7CameraDirector.h"
#include "game/world/ExtendedBehavior.h"

#include <vector>

namespace game {

class Level7FogyWindowDrawingPuzzle : public ExtendedBehavior {
public:
    static constexpr float kSleepDelay = 2;
    static constexpr float kFadeSeconds = 3;
    static constexpr float kStandUpDelay = 3;

    /// False when a puzzle is created: each load of the level starts unsolved.
    static inline bool FogyWindowPuzzleIsSolved = false;

    void OnCreated() override { FogyWindowPuzzleIsSolved = false; }

    /// Zeri has drawn on the fog: the garden of eyes sleeps and she stands up.
    void GaardenOfEyesPuzzleIsSolved();

    engine::Ref<Level7CameraDirector> Level7CameraDirectorInstance;
    engine::Ref<engine::AnimatorComponent> GaardenOfEyesMonsterAnimator;
    engine::Ref<engine::SpriteRenderer> SittingZeriSpriteRenderer;
    std::vector<engine::Ref<engine::SpriteRenderer>> StandingZeriSpriteRenderers;

    /// The static, for play scripts.
    bool solved() const { return FogyWindowPuzzleIsSolved; }

    static void Reflect(engine::Reflector<Level7FogyWindowDrawingPuzzle>& r);

private:
    void Solve();
    void StandUp();
};

}  // namespace game
