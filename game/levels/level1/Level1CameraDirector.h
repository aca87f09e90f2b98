#pragma once
// Level 1's camera moves: the intro's zoom-out plays a direction style, every other move flips one
// of the state controller's booleans so that its state picks the next child camera, and the moves
// that start from the player's view first place their from-camera where the main camera is.
// Authored: Level1StateController, LevelEndEvent, the styles, StateDrivenCamera, zeriLogo and the
// four from-cameras. The conclusion records the level as solved, shows the logo, ends the level.

#include "game/camera/CameraDirector.h"
#include "game/levels/level1/ILevel1CameraDirector.h"
#include "game/world/EndOfLevelEvent.h"

namespace game {

class Level1CameraDirector : public CameraDirector, public ILevel1CameraDirector {
public:
    /// Seconds from each move to its next step.
    static constexpr float kIntroFreeMoveSeconds = 10;
    static constexpr float kZoomOutFromCrowSeconds = 5;
    static constexpr float kZoomOnZeriSeconds = 10;
    static constexpr float kCrowWorldZoomOutSeconds = 5;
    static constexpr float kFrameOnCatAndDoorSeconds = 6;
    static constexpr float kHandsDisappearanceSeconds = 7;
    static constexpr float kLogoSeconds = 10;
    static constexpr float kLevelEndSeconds = 18;

    Level1CameraDirector() : CameraDirector(DirectionVariant::Level1) {}

    /// Set when created.
    static inline engine::Ref<Level1CameraDirector> Instance;

    engine::Ref<EndOfLevelEvent> LevelEndEvent;
    engine::Ref<engine::GameObject> zeriLogo;
    engine::Ref<engine::VirtualCameraComponent> IntroZoonOutVirtualCamera;
    engine::Ref<engine::VirtualCameraComponent> ZoomOUtFromCrowVirtualCamera;
    engine::Ref<engine::VirtualCameraComponent> CrowWorldZoomOutVirtualCamera;
    engine::Ref<engine::VirtualCameraComponent> FrameOnCatAndDoorVirtualCamera;

    void OnCreated() override;

    void ZoomOUtFromLevel1Intro(std::function<void()> actionOnComplete) override;
    /// Boolean "Level1StartToFreemovemnet"; control back 10 s later.
    void ZoomOUtFromLevel1Intro();
    void SketchDissolved() override;
    /// Takes control and keeps it until ZoomOutFromCrow.
    void CrowIntroZoomIn() override;
    void ZoomOutFromCrow() override;
    /// CrowWorldZoomOut follows 10 s later.
    void CrowWorldZoomOnZeri() override;
    void CrowWorldZoomOut();
    void FrameOnCatAndDoor() override;
    /// ConclusionZoomIn follows 7 s later.
    void ZoomOnHandsDisappearance() override;
    /// Saves the active scene as the last solved level at once; logo after 10 s, level end after 18 s.
    void ConclusionZoomIn();

    static void Reflect(engine::Reflector<Level1CameraDirector>& r);

private:
    void Flip(const char* boolean);
    /// The move starts from what the player sees: position first, then size.
    static void Place(engine::VirtualCameraComponent* camera);
    void EndDirectionAfter(float seconds);
};

}  // namespace game
