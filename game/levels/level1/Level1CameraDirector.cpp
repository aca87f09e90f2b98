/*
 * Plays level 1's camera moves by setting booleans on the state controller and timing the
 * follow-ups with WaitAndThenDo. Apart from the styled intro, the public moves that others ask for
 * go through Own to PlayMove, while the follow-ups CrowWorldZoomOut and ConclusionZoomIn flip
 * their boolean directly. StartDirection and EndDirection must pair up across a chain of moves,
 * not within each method.
 */
#include "game/levels/level1/Level1CameraDirector.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/Camera.h"
#include "game/levels/kit/Staging.h"

namespace game {

void Level1CameraDirector::OnCreated() {
    CameraDirector::OnCreated();
    Instance = this;
}

// Only ever sets a boolean to true; nothing in this class sets one back to false.
void Level1CameraDirector::Flip(const char* boolean) {
    if (auto* controller = StateController.Get()) controller->SetBool(boolean, true);
}

// Without a main camera or a from-camera nothing is placed and the move starts from wherever the
// from-camera stands.
void Level1CameraDirector::Place(engine::VirtualCameraComponent* camera) {
    engine::Camera* main = engine::Camera::main();
    if (!camera || !main) return;
    camera->transform().position(main->transform().position());
    camera->orthographicSize = main->orthographicSize();
}

void Level1CameraDirector::EndDirectionAfter(float seconds) { WaitAndThenDo(seconds, Staging::EndDirection); }

// The completion is left empty because these moves time their own next steps inside play.
void Level1CameraDirector::Own(std::string_view operation, std::function<void()> play) {
    PlayMove({.operation = operation, .play = std::move(play)}, {});
}

void Level1CameraDirector::ZoomOUtFromLevel1Intro(Then actionOnComplete) {
    PlayMove({.index = FrameIndex::DIRECTION_1, .operation = "ZoomOUtFromLevel1Intro"}, std::move(actionOnComplete));
}

void Level1CameraDirector::ZoomOUtFromLevel1Intro() {
    Flip("Level1StartToFreemovemnet");
    EndDirectionAfter(kIntroFreeMoveSeconds);
}

void Level1CameraDirector::SketchDissolved() {
    Own("SketchDissolved", [this] { Flip("SketchDissolved"); });
}

void Level1CameraDirector::CrowIntroZoomIn() {
    Own("CrowIntroZoomIn", [this] {
        Staging::StartDirection();
        Place(IntroZoonOutVirtualCamera.Get());
        Flip("CrowIntro");
    });
}

// Has no StartDirection of its own: it ends the direction that CrowIntroZoomIn began, 5 s after
// the flip.
void Level1CameraDirector::ZoomOutFromCrow() {
    Own("ZoomOutFromCrow", [this] {
        Flip("ZoomOutFromCrow");
        EndDirectionAfter(kZoomOutFromCrowSeconds);
    });
}

void Level1CameraDirector::CrowWorldZoomOnZeri() {
    Own("CrowWorldZoomOnZeri", [this] {
        Staging::StartDirection();
        Place(ZoomOUtFromCrowVirtualCamera.Get());
        Flip("CrowWorldZoomOnZeri");
        // Control stays taken through both halves: 10 s here, then 5 s in CrowWorldZoomOut, so it
        // returns after 15 s.
        WaitAndThenDo(kZoomOnZeriSeconds, [this] { CrowWorldZoomOut(); });
    });
}

void Level1CameraDirector::CrowWorldZoomOut() {
    Flip("CrowWorldZoomOut");
    EndDirectionAfter(kCrowWorldZoomOutSeconds);
}

void Level1CameraDirector::FrameOnCatAndDoor() {
    Own("FrameOnCatAndDoor", [this] {
        Staging::StartDirection();
        Place(CrowWorldZoomOutVirtualCamera.Get());
        Flip("FrameOnCatAndDoor");
        EndDirectionAfter(kFrameOnCatAndDoorSeconds);
    });
}

void Level1CameraDirector::ZoomOnHandsDisappearance() {
    Own("ZoomOnHandsDisappearance", [this] {
        Staging::StartDirection();
        Place(FrameOnCatAndDoorVirtualCamera.Get());
        Flip("ZoomOnHandsDisappearance");
        // Counted from this move, the conclusion starts at 7 s, the logo shows at 17 s and the
        // level ends at 25 s.
        WaitAndThenDo(kHandsDisappearanceSeconds, [this] { ConclusionZoomIn(); });
    });
}

// Also registered as a method of its own, so it takes the direction and places the from-camera
// itself rather than relying on ZoomOnHandsDisappearance. It never ends the direction; the
// sequence runs out in LevelEndEvent.
void Level1CameraDirector::ConclusionZoomIn() {
    Staging::StartDirection();
    Place(FrameOnCatAndDoorVirtualCamera.Get());
    Flip("ConclusionZoomIn");
    // Saved before the waits, so progress does not depend on the 18 s being played to the end.
    Staging::SaveProgress();
    // Both waits start together, which leaves the logo 8 s on screen before the level ends.
    WaitAndThenDo(kLogoSeconds, [this] {
        if (auto* logo = zeriLogo.Get()) logo->SetActive(true);
    });
    WaitAndThenDo(kLevelEndSeconds, [this] {
        if (auto* end = LevelEndEvent.Get()) end->RaiseEvent();
    });
}

void Level1CameraDirector::Reflect(engine::Reflector<Level1CameraDirector>& r) {
    using C = Level1CameraDirector;
    ReflectController(r, "Level1StateController");
    // The cast picks the overload without parameters, since the name alone is ambiguous.
    r.Field("LevelEndEvent", &C::LevelEndEvent)
        .Field("zeriLogo", &C::zeriLogo)
        .Field("IntroZoonOutVirtualCamera", &C::IntroZoonOutVirtualCamera)
        .Field("ZoomOUtFromCrowVirtualCamera", &C::ZoomOUtFromCrowVirtualCamera)
        .Field("CrowWorldZoomOutVirtualCamera", &C::CrowWorldZoomOutVirtualCamera)
        .Field("FrameOnCatAndDoorVirtualCamera", &C::FrameOnCatAndDoorVirtualCamera)
        .Method("ZoomOUtFromLevel1Intro", static_cast<void (C::*)()>(&C::ZoomOUtFromLevel1Intro))
        .Method("SketchDissolved", &C::SketchDissolved)
        .Method("CrowIntroZoomIn", &C::CrowIntroZoomIn)
        .Method("ZoomOutFromCrow", &C::ZoomOutFromCrow)
        .Method("CrowWorldZoomOnZeri", &C::CrowWorldZoomOnZeri)
        .Method("CrowWorldZoomOut", &C::CrowWorldZoomOut)
        .Method("FrameOnCatAndDoor", &C::FrameOnCatAndDoor)
        .Method("ZoomOnHandsDisappearance", &C::ZoomOnHandsDisappearance)
        .Method("ConclusionZoomIn", &C::ConclusionZoomIn);
}

}  // namespace game
