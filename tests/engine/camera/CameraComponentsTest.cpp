/*
 * Runs a camera rig inside a full Engine: an animator state selects a virtual camera, the rig cuts
 * or blends to it, and the output camera takes over the resulting pose, with a shake added only
 * for drawing. The fixture loads the rig from a template and steps once, so each test begins with
 * "Wide" live and already shown. Tests fire animator triggers or change components, step whole
 * frames of 1/60 s, and compare the output's transform and lens. A change made through a trigger
 * becomes visible only after the next Step.
 */
#include "engine/camera/CameraComponents.h"

#include "engine/anim/AnimControllerCache.h"
#include "engine/content/AssetRoots.h"
#include "engine/content/ObjectDesc.h"
#include "engine/content/SceneBuilder.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace engine {
namespace {

constexpr float kFrame = 1.f / 60;

// A rig from tests/fixtures/camera: an animator with states "Wide" and "Close" (triggers
// cameraTrigger and lastCameraTrigger), the virtual cameras of the same names, a linear
// Wide -> Close blend of 1.5 s, a cut back, and an output camera shaken as "crow_camera".
class CameraComponentsTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine;
    // These raw pointers belong to objects in the engine's world. They are valid until the engine
    // is reset, or until a test destroys the object itself.
    GameObject* rigObject = nullptr;
    StateDrivenCameraComponent* rig = nullptr;
    AnimatorComponent* shots = nullptr;
    GameObject* wide = nullptr;
    GameObject* close = nullptr;
    GameObject* output = nullptr;
    Camera* camera = nullptr;

    void SetUp() override {
        Log::ClearRecord();
        AssetRoots::Set({std::string(ZERI_SOURCE_DIR) + "/tests/fixtures/camera"});
        // The registry is global to the process, so it is emptied first and then given just the
        // types registered here.
        TypeRegistry::Get().Clear();
        RegisterAnimTypes();
        RegisterRenderTypes();
        RegisterCameraTypes();
        engine = std::make_unique<Engine>();
        std::string error;
        auto desc = LoadTemplateDesc("CameraRig", error);
        ASSERT_TRUE(desc) << error;
        rigObject = SceneBuilder::Instantiate(engine->world(), *desc, nullptr, error);
        ASSERT_TRUE(rigObject) << error;
        rig = rigObject->GetComponent<StateDrivenCameraComponent>();
        shots = rigObject->GetComponent<AnimatorComponent>();
        wide = rigObject->FindChild("Wide");
        close = rigObject->FindChild("Close");
        output = rigObject->FindChild("Output");
        // Checked before anything uses the pointers, since a renamed child or a missing component
        // in the template would give null.
        ASSERT_TRUE(rig && shots && wide && close && output);
        camera = output->GetComponent<Camera>();
        ASSERT_TRUE(camera);
        // The first frame makes "Wide" live and moves the output to it; the tests rely on this
        // starting pose.
        Step();
    }
    void TearDown() override {
        // The engine goes first, so no live object is left when the caches and registered types
        // are cleared. The asset roots are global too and are set back for other tests in the same
        // process.
        engine.reset();
        ClearAnimControllerCache();
        ClearTemplateCache();
        TypeRegistry::Get().Clear();
        AssetRoots::Set({ZERI_ASSET_DIR, ZERI_GENERATED_DIR});
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step(kFrame);
    }
    // What the output camera shows: its transform and lens.
    CameraPose Shown() const { return {output->transform().position(), camera->orthographicSize()}; }
    static void ExpectPose(const CameraPose& got, Vec3 position, float size) {
        EXPECT_NEAR(got.position.x, position.x, 1e-4f);
        EXPECT_NEAR(got.position.y, position.y, 1e-4f);
        EXPECT_NEAR(got.position.z, position.z, 1e-4f);
        EXPECT_NEAR(got.orthographicSize, size, 1e-4f);
    }
    static int Count(std::string_view text) {
        int n = 0;
        // Compares the whole text, so a message that merely contains the wanted one is not
        // counted.
        for (const auto& e : Log::Record()) n += e.text == text;
        return n;
    }
};

TEST_F(CameraComponentsTest, TriggerBlendsToTheSecondCameraOverTheCustomBlendTimeAsLastSetByIndex) {
    ExpectPose(Shown(), {0, 0, -10}, 5.4f);
    EXPECT_EQ(rig->liveChildName(), "Wide");
    EXPECT_EQ(rig->IndexOfBlend("Wide", "Close"), 0);
    EXPECT_EQ(rig->IndexOfBlend("Close", "Wide"), 1);
    EXPECT_EQ(rig->IndexOfBlend("wide", "Close"), -1);  // exact text only
    // The wildcard is matched as plain text like any other name; it does not find the Wide to
    // Close entry.
    EXPECT_EQ(rig->IndexOfBlend(kAnyCamera, "Close"), -1);

    struct Case {
        const char* what;
        float setTime;  // < 0 keeps the authored 1.5 s
        int framesToArrive;
    };
    // Arrival is the blend time times 60 frames: 1.5 s is 90, 0.5 s is 30 and 1 s is 60. A time
    // once set stays for later rows, so the row using the authored time has to come first.
    const Case cases[] = {{"authored", -1, 90}, {"overwritten", 0.5f, 30}, {"overwritten again", 1.f, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.setTime >= 0) ASSERT_TRUE(rig->SetBlendTime(rig->IndexOfBlend("Wide", "Close"), c.setTime));
        shots->SetTrigger("cameraTrigger");
        Step();  // the state changes: the blend starts where the output was
        EXPECT_EQ(rig->liveChildName(), "Close");
        EXPECT_TRUE(rig->isBlending());
        ExpectPose(Shown(), {0, 0, -10}, 5.4f);
        // One frame short of the end. For the 90-frame blend the size is then 2 + 3.4 / 90, about
        // 2.038, still above the limit checked below.
        Step(c.framesToArrive - 1);
        EXPECT_TRUE(rig->isBlending());
        EXPECT_GT(Shown().orthographicSize, 2.f + 1e-3f);
        Step();
        EXPECT_FALSE(rig->isBlending());
        ExpectPose(Shown(), {4, 2, -10}, 2.f);

        shots->SetTrigger("lastCameraTrigger");
        Step();  // authored as a cut
        EXPECT_FALSE(rig->isBlending());
        ExpectPose(Shown(), {0, 0, -10}, 5.4f);
    }
    // The rig has two custom blends, with indices 0 and 1, so index 2 is refused. The first blend
    // keeps the 1 s set by the last row.
    EXPECT_FALSE(rig->SetBlendTime(2, 1.f));
    EXPECT_EQ(rig->customBlends()[0].time, 1.f);
}

TEST_F(CameraComponentsTest, CamerasMovedRightBeforeTheTriggerFrameTheBlend) {
    // As a director does: the live camera takes the player's view, the other one a new framing.
    wide->transform().position({1, -1, -10});
    wide->GetComponent<VirtualCameraComponent>()->orthographicSize = 4.f;
    close->transform().position({-3, 1, -10});
    close->GetComponent<VirtualCameraComponent>()->orthographicSize = 3.f;
    shots->SetTrigger("cameraTrigger");
    Step();
    // The output stood at (0, 0, -10) with size 5.4 before this frame, so the blend must start
    // from the moved "Wide" camera and not from the pose last shown.
    ExpectPose(Shown(), {1, -1, -10}, 4.f);
    // 45 of 90 frames is half of the authored 1.5 s: x is (1 - 3) / 2 = -1, y is (-1 + 1) / 2 = 0
    // and the size is (4 + 3) / 2 = 3.5.
    Step(45);
    ExpectPose(Shown(), {-1, 0, -10}, 3.5f);  // linear: half way at 0.75 s
    Step(45);
    ExpectPose(Shown(), {-3, 1, -10}, 3.f);
}

TEST_F(CameraComponentsTest, ADestroyedOrDisabledCameraIsNeverMadeLive) {
    // The order matters: once destroyed, the camera behind the pointer may not be touched again,
    // so that case comes last.
    const char* how[] = {"disabled", "destroyed"};
    for (const char* h : how) {
        SCOPED_TRACE(h);
        if (std::string_view(h) == "disabled") close->GetComponent<VirtualCameraComponent>()->enabled(false);
        else engine->world().Destroy(close);
        shots->SetTrigger("cameraTrigger");
        // Longer than the 90-frame blend, so a switch that merely started late would also be
        // caught.
        Step(100);
        EXPECT_EQ(rig->liveChildName(), "Wide");
        ExpectPose(Shown(), {0, 0, -10}, 5.4f);
        // Takes the animator back to its "Wide" state, so the next pass can fire the same trigger
        // afresh.
        shots->SetTrigger("lastCameraTrigger");
        Step();
        // Enabled again so that in the next pass only the destruction can keep the camera from
        // going live.
        if (std::string_view(h) == "disabled") close->GetComponent<VirtualCameraComponent>()->enabled(true);
    }
}

TEST_F(CameraComponentsTest, AShakeMovesOnlyThePictureAndEndsAtZeroAfterItsFadeOut) {
    const Vec3 screenBefore = camera->WorldToScreenPoint({2, 1, 0});
    ASSERT_TRUE(CameraShakeComponent::ShakeOnce("crow_camera", 0.7f, 20.f, 0.f, 0.5f));
    float largest = 0;
    // 29 frames stay within the 0.5 s fade-out, which is 30 frames long; the two steps after the
    // loop go past its end.
    for (int i = 0; i < 29; ++i) {
        Step();
        const CameraRenderOffset& o = camera->renderOffset;
        // The shake may be close to zero in any one frame, so the largest value over the whole run
        // is what shows that it moved.
        largest = std::max({largest, std::abs(o.position.x), std::abs(o.position.y), std::abs(o.rotation)});
        EXPECT_EQ(output->transform().position(), (Vec3{0, 0, -10}));
        EXPECT_EQ(camera->WorldToScreenPoint({2, 1, 0}), screenBefore);  // clicks ignore the shake
        const Vec3 drawnAt = camera->Sync().position;
        // The output stands at x = y = 0, so the drawn position equals the offset itself.
        EXPECT_FLOAT_EQ(drawnAt.x, o.position.x);
        EXPECT_FLOAT_EQ(drawnAt.y, o.position.y);
    }
    EXPECT_GT(largest, 0.01f);
    Step(2);  // past 0.5 s
    EXPECT_EQ(camera->renderOffset.position, (Vec3{}));
    EXPECT_EQ(camera->renderOffset.rotation, 0.f);
    EXPECT_EQ(camera->Sync().position, (Vec3{0, 0, -10}));
    EXPECT_FALSE(camera->Sync().HasProjectionOverride());  // the rotation left with the shake
}

TEST_F(CameraComponentsTest, ShakingAnUnknownOrDisabledShakerIsRefused) {
    auto* shaker = output->GetComponent<CameraShakeComponent>();
    // The 2 s fade-out makes sure that the shake is still running when the shaker is disabled 5
    // frames later.
    ASSERT_TRUE(CameraShakeComponent::ShakeOnce("crow_camera", 1.f, 10.f, 0.f, 2.f));
    Step(5);
    shaker->enabled(false);  // mid-shake: the picture goes back at once
    // No Step in between: disabling has to clear the offset by itself.
    EXPECT_EQ(camera->renderOffset.position, (Vec3{}));

    // An unknown name, the existing shaker while it is disabled, and an empty name are all refused
    // in the same way, each with one log entry.
    const char* names[] = {"cat_camera", "crow_camera", ""};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(CameraShakeComponent::ShakeOnce(name, 0.7f, 20.f, 0.f, 0.5f));
        EXPECT_EQ(Count(std::string("No camera shaker named ") + name), 1);
    }
    shaker->enabled(true);
    EXPECT_TRUE(CameraShakeComponent::ShakeOnce("crow_camera", 0.7f, 20.f, 0.f, 0.5f));
}

TEST_F(CameraComponentsTest, ARotatedOffsetTurnsTheDrawnViewAndGivesBackAnyProjectionOverride) {
    // The view turned a quarter counter-clockwise: a point right of the centre is drawn below it.
    struct Case {
        const char* what;
        bool withOverride;
    };
    const Case cases[] = {{"orthographic", false}, {"someone's override", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mat4 mine = camera->OrthographicMatrix();
        // Halving the horizontal scale makes this matrix differ from the camera's own, so the
        // check after the shake can tell which one came back.
        mine(0, 0) *= 0.5f;
        if (c.withOverride) camera->projectionMatrix(mine);
        else camera->ResetProjectionMatrix();
        // Taken before the offset is set, as the reference for clicks during the rotation and for
        // drawing after it.
        const Vec3 clickAt = camera->WorldToViewportPoint({1, 0, 0});
        camera->renderOffset = {{}, 90.f};
        const Vec3 drawnAt = camera->Sync().WorldToViewportPoint({1, 0, 0});
        EXPECT_NEAR(drawnAt.x, 0.5f, 1e-4f);
        // The half height is 5.4 units and covers 0.5 of the viewport, so one unit down is 0.5 /
        // 5.4, giving about 0.407. The turned point lies on the vertical axis, which is why the
        // halved horizontal scale does not change the result.
        EXPECT_NEAR(drawnAt.y, 0.5f - 0.5f / 5.4f, 1e-4f);
        EXPECT_EQ(camera->WorldToViewportPoint({1, 0, 0}), clickAt);
        camera->renderOffset = {};
        // The cleared offset reaches the drawn camera through this Sync; only then is the earlier
        // projection, overridden or not, back in place.
        Camera2D& core = camera->Sync();
        EXPECT_EQ(core.HasProjectionOverride(), c.withOverride);
        if (c.withOverride) EXPECT_EQ(core.projectionMatrix()(0, 0), mine(0, 0));
        EXPECT_EQ(core.WorldToViewportPoint({1, 0, 0}), clickAt);
    }
}

TEST_F(CameraComponentsTest, InstructionsBindStatesToCamerasInsteadOfChildNames) {
    auto* wideCam = wide->GetComponent<VirtualCameraComponent>();
    auto* closeCam = close->GetComponent<VirtualCameraComponent>();
    // Bound crosswise on purpose: state "Close" shows the "Wide" camera and the other way round,
    // so a lookup by child name would give the opposite picture.
    rig->instructions = {{"Close", Ref<VirtualCameraComponent>(wideCam)}, {"Wide", Ref<VirtualCameraComponent>(closeCam)}};
    // The list is changed after the rig has already run, so the states must be bound again before
    // the next Step.
    rig->Rebind();
    Step();  // state "Wide": the first live child is cut to
    EXPECT_EQ(rig->liveChildName(), "Close");
    ExpectPose(Shown(), {4, 2, -10}, 2.f);
    shots->SetTrigger("cameraTrigger");
    Step();
    EXPECT_EQ(rig->liveChildName(), "Wide");
    // Blends go by camera names, not states: Close -> Wide is authored as a cut.
    EXPECT_FALSE(rig->isBlending());
    ExpectPose(Shown(), {0, 0, -10}, 5.4f);
}

}  // namespace
}  // namespace engine
