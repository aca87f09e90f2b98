#pragma once
// Once both the kites and the pencils are solved (whichever comes second asks): the camera moves
// onto Zeri's dark half, the crow comes to life, the dark half shows 2 s later, and the camera
// goes back to the player's view and hands control back.
// Authored: Level8CameraDirectorInstance, CrowAanimator (off until now), darkZeri (inactive).

#include "engine/anim/AnimatorComponent.h"
#include "game/levels/level8/Level8CameraDirector.h"
#include "game/world/ExtendedBehavior.h"

namespace game {

class Level8CrowConclusionPuzzle : public ExtendedBehavior {
public:
    static constexpr float kDarkZeriAfter = 2;

    void CheckCrowConclusion();

    engine::Ref<Level8CameraDirector> Level8CameraDirectorInstance;
    engine::Ref<engine::AnimatorComponent> CrowAanimator;
    engine::Ref<engine::GameObject> darkZeri;

    static void Reflect(engine::Reflector<Level8CrowConclusionPuzzle>& r);

private:
    void ShowDarkZeri();
};

}  // namespace game
