/*
 * Plays level 2's camera sequences as chains of timed callbacks, each step setting an animator
 * trigger and starting the wait for the next. The beats that call StartFrom use the camera named
 * after the end of the beat before, which shows the order they expect: intro, cat, fourth flame,
 * crow, monster. StartFrom takes control from the player, and the last step of a chain gives it
 * back through Staging. The waits run on even if a camera, a character or the animator is missing,
 * so a chain still reaches that last step.
 */
#include "game/levels/level2/Level2CameraDirector.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/Camera.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level2/Level2BalloonsPuzzle.h"
#include "game/levels/level2/Level2Cat.h"
#include "game/levels/level2/Level2Crow.h"
#include "game/levels/level2/Level2MonsterDisappear.h"

namespace game {

void Level2CameraDirector::OnCreated() { Instance = this; }

void Level2CameraDirector::Trigger(std::string_view trigger) {
    if (auto* controller = Level2StateController.Get()) controller->SetTrigger(trigger);
}

void Level2CameraDirector::StartFrom(engine::VirtualCameraComponent* from) {
    // Comes before the null check, so the beat takes control even when there is no camera to
    // place; the caller's chain hands it back either way.
    Staging::StartDirection();
    engine::Camera* main = engine::Camera::main();
    if (!from || !main) return;
    from->transform().position(main->transform().position());
    // Size has to match as well as position, or the blend would open with a change of zoom.
    from->orthographicSize = main->orthographicSize();
}

void Level2CameraDirector::EndDirectionAfter(float seconds) { WaitAndThenDo(seconds, Staging::EndDirection); }

void Level2CameraDirector::ZoomBackToZeriAndMonster() {
    // There is no StartFrom here: this step places no camera and does not take control, it only
    // allows interaction again after its 10 s.
    Trigger("ZoomBackToZeriAndMonster");
    WaitAndThenDo(kZoomBackSeconds, [this] {
        Staging::AllowInteraction(true);
        if (auto* zeri = LogicLevel2IntroInteractionInstance.Get()) zeri->enabled(true);
    });
}

void Level2CameraDirector::IntroInteractionCompleted() {
    // The waits are nested, so direction ends 2 + 10 = 12 s after the call.
    WaitAndThenDo(kIntroCompletedDelay, [this] {
        Trigger("IntroInteractionCompleted");
        EndDirectionAfter(kIntroCompletedSeconds);
    });
}

void Level2CameraDirector::CatAppearance() {
    StartFrom(IntroInteractionCompletedVirtualCamera.Get());
    Trigger("CatAppearance");
    WaitAndThenDo(kAppearanceDelay, [this] {
        auto* cat = Level2Cat::Instance.Get();
        // The length is known only once the cat is shown, so the second wait starts inside the
        // first. With a 3 s clip the completed step comes at 7 + 3 + 4 = 14 s and direction ends
        // at 19 s; with no cat the length is 0 and these fall at 11 s and 16 s.
        const float appearance = cat ? cat->MakeCatVisibleAndReturnEndTime() : 0;
        WaitAndThenDo(appearance + kAppearanceHold, [this] { CatAppearanceCompleted(); });
    });
}

void Level2CameraDirector::CatAppearanceCompleted() {
    Trigger("CatAppearanceCompleted");
    EndDirectionAfter(kAppearanceCompletedSeconds);
}

void Level2CameraDirector::ForthFlameAppearance() {
    StartFrom(CatAppearanceCompletedVirtualCamera.Get());
    Trigger("ForthFlameAppearance");
    WaitAndThenDo(kForthFlameSeconds, [this] { ForthFlameAppearanceCompleted(); });
}

void Level2CameraDirector::ForthFlameAppearanceCompleted() {
    Trigger("ForthFlameAppearanceCompleted");
    EndDirectionAfter(kForthFlameCompletedSeconds);
}

void Level2CameraDirector::CrowAppearance() {
    StartFrom(ForthFlameAppearanceCompletedVirtualCamera.Get());
    Trigger("CrowAppearance");
    WaitAndThenDo(kAppearanceDelay, [this] {
        auto* crow = Level2Crow::Instance.Get();
        // Timed like the cat's beat, but this call also shakes the cat camera, so the shake falls
        // 7 s into the beat.
        const float appearance = crow ? crow->MakeCrowVisibleAndReturnEndTime() : 0;
        WaitAndThenDo(appearance + kAppearanceHold, [this] { CrowAppearanceCompleted(); });
    });
}

void Level2CameraDirector::CrowAppearanceCompleted() {
    Trigger("CrowAppearanceCompleted");
    EndDirectionAfter(kAppearanceCompletedSeconds);
}

void Level2CameraDirector::MonsterDisappear() {
    StartFrom(CrowAppearanceCompletedVirtualCamera.Get());
    if (auto* monster = Level2MonsterDisappear::Instance.Get()) monster->MonsterDisappearStart();
    Trigger("MonsterDisappear");
    // This wait and the next both count from the start of the beat, not from each other, so the
    // animator is enabled 8 s before the monster's end.
    WaitAndThenDo(kBalloonsAnimatorDelay, [] {
        if (auto* puzzle = Level2BalloonsPuzzle::Instance.Get())
            if (auto* balloons = puzzle->BalloonsAnimator.Get()) balloons->enabled(true);
    });
    WaitAndThenDo(kMonsterDisappearSeconds, [this] {
        // Starts the closing chain: full view at 23 s, zoom at 23 + 6 = 29 s, interaction at 29 +
        // 6 = 35 s.
        FullScreenAfterMonsterDefeat();
        if (auto* monster = Level2MonsterDisappear::Instance.Get()) monster->MonsterDisappearEnd();
    });
}

void Level2CameraDirector::FullScreenAfterMonsterDefeat() {
    Trigger("FullScreenAfterMonsterDefeat");
    WaitAndThenDo(kFullScreenSeconds, [this] { ZoomOnZeriAndBalloon(); });
}

void Level2CameraDirector::ZoomOnZeriAndBalloon() {
    Trigger("ZoomOnZeriAndBalloon");
    WaitAndThenDo(kZoomOnZeriAndBalloonSeconds, [] { Staging::AllowInteraction(true); });
}

void Level2CameraDirector::Reflect(engine::Reflector<Level2CameraDirector>& r) {
    using C = Level2CameraDirector;
    // Later steps are bound by name along with the beats, so a bound call can enter a chain part
    // way, and then only what follows that step runs.
    r.Field("LogicLevel2IntroInteractionInstance", &C::LogicLevel2IntroInteractionInstance)
        .Field("Level2StateController", &C::Level2StateController)
        .Field("IntroInteractionCompletedVirtualCamera", &C::IntroInteractionCompletedVirtualCamera)
        .Field("CatAppearanceCompletedVirtualCamera", &C::CatAppearanceCompletedVirtualCamera)
        .Field("CrowAppearanceCompletedVirtualCamera", &C::CrowAppearanceCompletedVirtualCamera)
        .Field("ForthFlameAppearanceCompletedVirtualCamera", &C::ForthFlameAppearanceCompletedVirtualCamera)
        .Method("ZoomBackToZeriAndMonster", &C::ZoomBackToZeriAndMonster)
        .Method("IntroInteractionCompleted", &C::IntroInteractionCompleted)
        .Method("CatAppearance", &C::CatAppearance)
        .Method("CatAppearanceCompleted", &C::CatAppearanceCompleted)
        .Method("ForthFlameAppearance", &C::ForthFlameAppearance)
        .Method("ForthFlameAppearanceCompleted", &C::ForthFlameAppearanceCompleted)
        .Method("CrowAppearance", &C::CrowAppearance)
        .Method("CrowAppearanceCompleted", &C::CrowAppearanceCompleted)
        .Method("MonsterDisappear", &C::MonsterDisappear)
        .Method("FullScreenAfterMonsterDefeat", &C::FullScreenAfterMonsterDefeat)
        .Method("ZoomOnZeriAndBalloon", &C::ZoomOnZeriAndBalloon);
}

}  // namespace game
