#pragma once
// The end of the last level, started once both the mother and the crow have dissolved: Zeri's two
// halves drift together (5 s), merge and give way to the released Zeri (3 s), the ending's black
// closes in around her (1 s), the camera moves in, and 2 s later she is released; 5 s after the
// move the progress is saved and the level ends. It runs unattended and keeps the camera.
// Authored: Level8CameraDirectorInstance, blackZeri, whiteZeri, mergedZeri, releasedZeri,
// EndingBlackEffect, releasedZeriAnimator ("ReleaseZeri"), levelEndEvent. Editor-bound: ShowOutro.

#include "engine/anim/AnimatorComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/level8/Level8CameraDirector.h"
#include "game/world/EndOfLevelEvent.h"
#include "game/world/ExtendedBehavior.h"

namespace game {

class Level8Outro : public ExtendedBehavior {
public:
    static constexpr float kGatherSeconds = 5;
    static constexpr float kMergeSeconds = 3;
    static constexpr float kBlackSeconds = 1;
    static constexpr float kReleaseAfter = 2;
    static constexpr float kEndAfter = 5;

    static inline engine::Ref<Level8Outro> Instance;

    void OnCreated() override { Instance = this; }

    /// Starts the outro (the game starts it through Level8FinalPuzzle::GameResolved).
    void ShowOutro();

    engine::Ref<Level8CameraDirector> Level8CameraDirectorInstance;
    engine::Ref<engine::GameObject> blackZeri;
    engine::Ref<engine::GameObject> whiteZeri;
    engine::Ref<engine::SpriteRenderer> mergedZeri;
    engine::Ref<engine::SpriteRenderer> releasedZeri;
    engine::Ref<engine::SpriteRenderer> EndingBlackEffect;
    engine::Ref<engine::AnimatorComponent> releasedZeriAnimator;
    engine::Ref<EndOfLevelEvent> levelEndEvent;

    static void Reflect(engine::Reflector<Level8Outro>& r);

private:
    void MergeHalves();
    void CloseInBlack();
    void ZoomOnEnding();
    void ReleaseZeri();
};

}  // namespace game
