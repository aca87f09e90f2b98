#pragma once
// Level 2's camera beats: each operation fires the trigger of its name on the camera rig's state
// controller (whose states pick the live virtual camera) and schedules what follows, at fixed
// times on the scaled clock. A beat that starts from the player's view first puts its from-camera
// where the main camera is, so the blend starts where the player stands.
// Authored: LogicLevel2IntroInteractionInstance, Level2StateController and the four from-cameras.

#include "engine/anim/AnimatorComponent.h"
#include "engine/camera/CameraComponents.h"
#include "game/levels/level2/Level2ZeriInteractions.h"
#include "game/world/ExtendedBehavior.h"

#include <string_view>

namespace game {

class Level2CameraDirector : public ExtendedBehavior {
public:
    /// Set when created.
    static inline engine::Ref<Level2CameraDirector> Instance;

    // Seconds from each beat's trigger to what follows it.
    static constexpr float kZoomBackSeconds = 10;
    static constexpr float kIntroCompletedDelay = 2;
    static constexpr float kIntroCompletedSeconds = 10;
    static constexpr float kAppearanceDelay = 7;
    static constexpr float kAppearanceHold = 4;
    static constexpr float kAppearanceCompletedSeconds = 5;
    static constexpr float kForthFlameSeconds = 7;
    static constexpr float kForthFlameCompletedSeconds = 4;
    static constexpr float kBalloonsAnimatorDelay = 15;
    static constexpr float kMonsterDisappearSeconds = 23;
    static constexpr float kFullScreenSeconds = 6;
    static constexpr float kZoomOnZeriAndBalloonSeconds = 6;

    void OnCreated() override;

    /// After the storm's first lightning: frames Zeri and the monster; the player lights Zeri 10 s later.
    void ZoomBackToZeriAndMonster();
    /// Zeri is lit: 2 s later the camera leaves her, and gives control back 10 s after that.
    void IntroInteractionCompleted();
    /// The candles are lit: the cat appears in the crow world.
    void CatAppearance();
    void CatAppearanceCompleted();
    /// The statue's fourth flame has risen.
    void ForthFlameAppearance();
    void ForthFlameAppearanceCompleted();
    /// The graves are put right: the crow appears in the cat world.
    void CrowAppearance();
    void CrowAppearanceCompleted();
    /// The third balloon is lit: the monster goes (locked about 35 s).
    void MonsterDisappear();
    void FullScreenAfterMonsterDefeat();
    void ZoomOnZeriAndBalloon();

    engine::Ref<Level2ZeriInteractions> LogicLevel2IntroInteractionInstance;
    engine::Ref<engine::AnimatorComponent> Level2StateController;
    engine::Ref<engine::VirtualCameraComponent> IntroInteractionCompletedVirtualCamera;
    engine::Ref<engine::VirtualCameraComponent> CatAppearanceCompletedVirtualCamera;
    engine::Ref<engine::VirtualCameraComponent> CrowAppearanceCompletedVirtualCamera;
    engine::Ref<engine::VirtualCameraComponent> ForthFlameAppearanceCompletedVirtualCamera;

    static void Reflect(engine::Reflector<Level2CameraDirector>& r);

private:
    void Trigger(std::string_view trigger);
    /// Takes the camera from the player and starts the next blend from the player's view at `from`.
    void StartFrom(engine::VirtualCameraComponent* from);
    void EndDirectionAfter(float seconds);
};

}  // namespace game
