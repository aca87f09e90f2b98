/*
 * Checks how TrackTargets brings a sprite into view. The sprite's bounds become a box, the box
 * gives a camera centre and an orthographic size, and the centre is then held inside the region
 * that CameraPan computes from its background sprites. lockCameraToFrame moves the camera towards
 * that view over many frames, then releases its lock and calls back once. The first two tests
 * check the separate calculations, the next two the whole movement, and the last one the clamp
 * alone.
 */
#include "engine/content/AssetRoots.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Screen.h"
#include "game/camera/CameraPan.h"
#include "game/camera/TrackTargets.h"
#include "game/core/AuthoringError.h"
#include "tests/game/support/GameFixture.h"

namespace game::test {
namespace {

using engine::Vec3;

// The main camera at the origin, size 5, on a 16:9 screen, with CameraPan and TrackTargets.
class FramingTest : public GameFixture {
protected:
    engine::Camera* cam = nullptr;
    CameraPan* pan = nullptr;
    TrackTargets* track = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        engine::AssetRoots::Set({std::string(ZERI_SOURCE_DIR) + "/assets", std::string(ZERI_SOURCE_DIR) + "/tests/fixtures/game"});
        // The screen's 16:9 shape sets the camera's aspect, on which the expected sizes and
        // horizontal limits below depend.
        engine::Screen::SetResolution(1600, 900, engine::FullScreenMode::Windowed);
        auto* obj = Make("Main Camera");
        obj->tag("MainCamera");
        obj->transform().position({0, 0, -10});
        cam = obj->AddComponent<engine::Camera>();
        cam->orthographicSize(5);
        pan = obj->AddComponent<CameraPan>();
        track = obj->AddComponent<TrackTargets>();
        // One frame lets the new components run before a test uses them.
        StepFrames(1);
    }
    /// A one-unit square stretched to width × height world units, centred at `centre`.
    engine::GameObject* Sprite(const std::string& name, Vec3 centre, float width, float height) {
        auto* obj = Make(name);
        auto* r = obj->AddComponent<engine::SpriteRenderer>();
        r->sprite("art/square");
        obj->transform().localScale({width, height, 1});
        obj->transform().position(centre);
        return obj;
    }
};

TEST_F(FramingTest, BoxHasItsTopEdgeAsYAndANegativeHeight) {
    // The last argument pads each side. The sprite spans 2 to 4 across and 1 to 3 up, so with a
    // padding of 1 the box starts at x 1 and y 4 and measures 4 by -4. Its centre comes out as 1 +
    // 4/2 = 3 and 4 - 4/2 = 2.
    engine::Rect box = track->CalculateTargetsBoundingBox(Sprite("S", {3, 2, 0}, 2, 2), 1);
    EXPECT_NEAR(box.x, 1, 1e-4);
    EXPECT_NEAR(box.y, 4, 1e-4);
    EXPECT_NEAR(box.width, 4, 1e-4);
    EXPECT_NEAR(box.height, -4, 1e-4);
    Vec3 centre = track->CalculateCameraPosition(box);
    EXPECT_NEAR(centre.x, 3, 1e-4);
    EXPECT_NEAR(centre.y, 2, 1e-4);
    EXPECT_FLOAT_EQ(centre.z, -10) << "the camera's own depth";
    EXPECT_THROW(track->CalculateTargetsBoundingBox(Make("No sprite"), 0), AuthoringError);
}

TEST_F(FramingTest, SizeFollowsTheSidesThatReachFurthestInTheView) {
    struct Case {
        const char* name;
        float width, height, want;
    };
    const float aspect = 16.f / 9;
    // The size is half the visible height. A width of 20 needs 20 / 1.78 / 2 = 5.63, more than the
    // 2 that its height needs. The square needs 3.38 for its width and 6 for its height, so the
    // height decides. Results are kept between 3 and 14.5.
    const Case cases[] = {
        {"wide", 20, 4, 20 / aspect / 2},
        {"tall", 2, 16, 8},
        {"tiny: the smallest size", 1, 1, 3},
        {"huge: the largest size", 100, 10, 14.5f},
        // Square in the world but the view is wider than tall: the corner is further up.
        {"square", 12, 12, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Rect box = track->CalculateTargetsBoundingBox(Sprite(c.name, {0, 0, 0}, c.width, c.height), 0);
        EXPECT_NEAR(track->CalculateOrthographicSize(box), c.want, 1e-3);
    }
}

TEST_F(FramingTest, FramingNearTheEdgeStopsAtTheBorderAndStillCallsBack) {
    pan->objectBounds = {Sprite("Background", {0, 0, 1}, 40, 20)->GetComponent<engine::SpriteRenderer>()};
    // CameraPan needs a frame to turn the new background into bounds of 20 by 10 each way from the
    // centre.
    StepFrames(1);
    ASSERT_NEAR(pan->unionOfBounds.max.x, 20, 1e-3);
    int calls = 0;
    track->lockCameraToFrame(Sprite("Window", {19, 9, 0}, 2, 2), 1, [&] { ++calls; });
    EXPECT_TRUE(track->lockOnTargetScene);
    // The wait ends at the first callback, or after twenty seconds if none comes. The two seconds
    // that follow would reveal a second call.
    for (int i = 0; i < 20 * 60 && !calls; ++i) StepFrames(1);
    StepSeconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(track->lockOnTargetScene);
    // The 2 by 2 window needs only size 1 and is raised to the smallest size, 3. That puts the
    // limits for the centre at 20 - 5.33 = 14.67 and 10 - 3 = 7.
    EXPECT_NEAR(cam->orthographicSize(), 3, 0.1);
    Vec3 p = cam->transform().position();
    EXPECT_NEAR(p.x, 20 - 16.f / 9 * 3, 0.2) << "the view's right edge on the region's";
    EXPECT_NEAR(p.y, 10 - 3, 0.1);
    EXPECT_FLOAT_EQ(p.z, -10);
}

TEST_F(FramingTest, TrackingFollowsAMovingSprite) {
    pan->useCameraClamping = false;
    int calls = 0;
    auto* target = Sprite("Girl", {2, 0, 0}, 2, 8);
    track->lockCameraToFrame(target, 1, [&] { ++calls; });
    StepSeconds(0.5f);
    // The target moves half a second into the tracking. Ending at the new place shows that the box
    // is measured again as it goes. Size 4 is half of the sprite's height of 8, with no padding
    // added.
    target->transform().position({-3, 1, 0});
    for (int i = 0; i < 20 * 60 && !calls; ++i) StepFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(cam->transform().position().x, -3, 0.1);
    EXPECT_NEAR(cam->transform().position().y, 1, 0.1);
    EXPECT_NEAR(cam->orthographicSize(), 4, 0.1);
}

TEST(FramingClamp, ViewStaysInTheRegionAndTheLowBoundWinsWhenItCannot) {
    struct Case {
        const char* name;
        Vec3 centre;
        Vec3 want;
    };
    const engine::Bounds region{{-10, -5, -1}, {10, 5, 1}};
    const Case cases[] = {
        {"inside", {1, 1, -10}, {1, 1, -10}},
        {"beyond the top right", {15, 9, -10}, {6, 3, -10}},
        {"beyond the bottom left", {-15, -9, -10}, {-6, -3, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Half the view is 2 × 2 = 4 wide and 2 high, so the centre may go to 6 across and 3 up or
        // down. Depth is not clamped.
        Vec3 v = TrackTargets::ClampToRegion(c.centre, region, 2, 2);
        EXPECT_FLOAT_EQ(v.x, c.want.x);
        EXPECT_FLOAT_EQ(v.y, c.want.y);
        EXPECT_FLOAT_EQ(v.z, c.want.z);
    }
    // A view taller than the region: the bounds cross, a centre below the low one gets it, any
    // other the high one.
    EXPECT_FLOAT_EQ(TrackTargets::ClampToRegion({0, 0, 0}, region, 1, 8).y, 3);
    // With half height 8 the low limit is -5 + 8 = 3 and the high one 5 - 8 = -3. A centre at 0 is
    // below 3 and gets 3, while 4 passes the low test and is then cut to -3.
    EXPECT_FLOAT_EQ(TrackTargets::ClampToRegion({0, 4, 0}, region, 1, 8).y, -3);
}

}  // namespace
}  // namespace game::test
