/*
 * Plays two of the level 1 director's crow shots on the camera rig and checks the animator flags
 * that choose a shot, and the pan's flag that tells whether the direction holds the camera. The
 * fixture adds the director to an existing rig, and the tests then only call a shot and step time.
 */
#include "engine/content/AssetRoots.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/script/EngineTypes.h"
#include "game/camera/CameraPan.h"
#include "game/levels/level1/Level1CameraDirector.h"
#include "tests/game/support/DirectionRigFixture.h"

namespace game::test {
namespace {

// The camera rig scene with a level 1 director added, driving the level's own state controller;
// its "Wide" child stands in for every from-camera.
class Level1CameraDirectorTest : public DirectionRigFixture {
protected:
    Level1CameraDirector* director = nullptr;
    engine::AnimatorComponent* shots = nullptr;
    engine::VirtualCameraComponent* wide = nullptr;

    void SetUp() override {
        DirectionRigFixture::SetUp();
        // An ASSERT in the base set-up returns from that function alone, so without this check the
        // code below would go on with a half-built rig.
        if (HasFatalFailure()) return;
        auto* rig = engine->world().FindObjectOfType<engine::StateDrivenCameraComponent>(true);
        ASSERT_TRUE(rig);
        wide = engine->world().FindByName("Wide")->GetComponent<engine::VirtualCameraComponent>();
        auto* holder = Make("Level1 Director");
        shots = holder->AddComponent<engine::AnimatorComponent>();
        shots->controller("level1/Level1StateController");
        director = holder->AddComponent<Level1CameraDirector>();
        director->StateController = shots;
        director->StateDrivenCamera = rig;
        director->IntroZoonOutVirtualCamera = wide;
        director->ZoomOUtFromCrowVirtualCamera = wide;
        // Lets the new components start before a test asks for a shot.
        StepFrames(1);
    }
};

TEST_F(Level1CameraDirectorTest, CrowIntroTakesControlFromThePlayersViewUntilTheZoomOut) {
    EXPECT_EQ(Level1CameraDirector::Instance.Get(), director);
    director->CrowIntroZoomIn();
    EXPECT_TRUE(shots->GetBool("CrowIntro"));
    EXPECT_FALSE(shots->GetBool("ZoomOutFromCrow"));
    EXPECT_TRUE(pan->rigFollowerActive);
    // The from-camera takes over the size and position of the player's view, so the shot begins
    // without a jump.
    EXPECT_FLOAT_EQ(wide->orthographicSize, 4) << "placed on the player's view";
    EXPECT_FLOAT_EQ(wide->transform().position().x, 1);
    StepSeconds(30);
    EXPECT_TRUE(pan->rigFollowerActive) << "the direction stays on until the zoom-out";
}

TEST_F(Level1CameraDirectorTest, ZoomOnZeriZoomsOutAfterTenSecondsAndGivesControlBackFiveLater) {
    director->CrowWorldZoomOnZeri();
    EXPECT_TRUE(shots->GetBool("CrowWorldZoomOnZeri"));
    // Stops just short of the zoom-out: 9.9 s here, 10.1 s after the next step.
    StepSeconds(9.9f);
    EXPECT_FALSE(shots->GetBool("CrowWorldZoomOut"));
    StepSeconds(0.2f);
    EXPECT_TRUE(shots->GetBool("CrowWorldZoomOut"));
    // Counted from the start of the shot this is 14.9 s, and the last step makes it 15.1 s, on
    // either side of the moment control is given back.
    StepSeconds(4.8f);
    EXPECT_TRUE(pan->rigFollowerActive);
    StepSeconds(0.2f);
    EXPECT_FALSE(pan->rigFollowerActive);
}

}  // namespace
}  // namespace game::test
