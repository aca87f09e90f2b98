#pragma once
// The end of Level 3, started by the stereo once the sol-key tape plays: the camera draws back to
// the mother and the stereo, Zeri gives way to her relief, the ink around the mother fades, the
// mother and her hair fade out while her ghost comes and goes; when the ghost has gone the level
// records itself as solved and ends (23 s after the ink's "Fade"; the mother's 30 s fade runs on).
// Nothing stops it once started, and it keeps the camera and the pointer to the end.
// Authored: Level3CameraDirectorInstance, Zeri, ZeriOutro (inactive; first clip: the relief),
// MomInkAnimator ("Fade"), MomSprite, GhostMomSprite (inactive), HairSprite, LevelEndEvent.
// Editor-bound: StartOutroCameraDirection.

#include "engine/anim/AnimatorComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/level3/Level3CameraDirector.h"
#include "game/world/EndOfLevelEvent.h"
#include "game/world/ExtendedBehavior.h"

#include <vector>

namespace game {

class Level3Outro : public ExtendedBehavior {
public:
    static constexpr float kInkSeconds = 3;
    static constexpr float kMomFadeSeconds = 30;
    static constexpr float kHairFadeSeconds = 10;
    static constexpr float kGhostInSeconds = 5;
    static constexpr float kGhostOutSeconds = 15;

    void StartOutroCameraDirection();

    engine::Ref<Level3CameraDirector> Level3CameraDirectorInstance;
    engine::Ref<engine::GameObject> Zeri;
    engine::Ref<engine::AnimatorComponent> ZeriOutro;
    engine::Ref<engine::AnimatorComponent> MomInkAnimator;
    engine::Ref<engine::SpriteRenderer> MomSprite;
    engine::Ref<engine::SpriteRenderer> GhostMomSprite;
    std::vector<engine::Ref<engine::SpriteRenderer>> HairSprite;
    engine::Ref<EndOfLevelEvent> LevelEndEvent;

    static void Reflect(engine::Reflector<Level3Outro>& r);

private:
    void ZeriRelief();
    void MomInksDisappear();
    void MakeMomDisappear();
    void MakeGhostMomAppearAndDisappear();
};

}  // namespace game
