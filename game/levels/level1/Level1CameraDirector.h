#pragma once
// Level 1's camera moves: the intro's zoom-out plays a direction style, every other move flips one
// of the state controller's booleans so that its state picks the next child camera, and the moves
// that start from the player's view first place their from-camera where the main camera is.
// Authored: Level1StateController, LevelEndEvent, the styles, StateDrivenCamera, zeriLogo and the
// four from-cameras. The conclusion records the level as solved, shows the logo, ends the level.
// The level's components reach it through Instance; with none in the scene their moves are skipped.

#include "game/camera/CameraDirector.h"
#include "game/world/EndOfLevelEvent.h"

namespace game {

class Level1CameraDirector : public CameraDirector {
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

    /// The intro's zoom-out (style DIRECTION_1); `actionOnComplete` runs after its blend and hold.
    void ZoomOUtFromLevel1Intro(Then actionOnComplete);
    /// Boolean "Level1StartToFreemovemnet"; control back 10 s later.
    void ZoomOUtFromLevel1Intro();
    void SketchDissolved();
    /// Takes control and keeps it until ZoomOutFromCrow.
    void CrowIntroZoomIn();
    void ZoomOutFromCrow();
    /// CrowWorldZoomOut follows 10 s later.
    void CrowWorldZoomOnZeri();
    void CrowWorldZoomOut();
    void FrameOnCatAndDoor();
    /// Leads on to the conclusion: ConclusionZoomIn follows 7 s later.
    void ZoomOnHandsDisappearance();
    /// Saves the active scene as the last solved level at once; logo after 10 s, level end after 18 s.
    void ConclusionZoomIn();

    static void Reflect(engine::Reflector<Level1CameraDirector>& r);

private:
    /// PlayMove of one of the level's own moves, named after the operation asking for it.
    void Own(std::string_view operation, std::function<void()> play);
    void Flip(const char* boolean);
    /// The move starts from what the player sees: position first, then size.
    static void Place(engine::VirtualCameraComponent* camera);
    void EndDirectionAfter(float seconds);
};

}  // namespace game
