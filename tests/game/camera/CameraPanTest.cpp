/*
 * Checks how the level camera is confined, zoomed, dragged and handed over to a follower camera.
 * The static calculations of CameraPan are called directly with tables of numbers and need no
 * engine. The remaining tests run the component in a level rig, where input and zoom steps take
 * effect over stepped frames. Most of those switch clamping off first, as it would otherwise
 * change sizes and positions too.
 */
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "game/camera/CameraPan.h"
#include "game/world/SceneSelectionManager.h"
#include "tests/game/support/LevelRigFixture.h"

namespace game::test {
namespace {

using engine::Bounds;
using engine::Vec3;

// Only x and y vary between the cases; z is a fixed slab from -1 to 1.
Bounds Box(float minX, float minY, float maxX, float maxY) { return {{minX, minY, -1}, {maxX, maxY, 1}}; }

TEST(CameraPanClamp, RegionIsTheIntersectionOfTheListedBoundsInOrder) {
    Bounds none = CameraPan::IntersectBounds({});
    EXPECT_FLOAT_EQ(none.min.x, -9999);
    EXPECT_FLOAT_EQ(none.max.y, 9999);
    // The larger of the two minimums and the smaller of the two maximums win: x runs from -4 to 10
    // and y from -5 to 3.
    Bounds r = CameraPan::IntersectBounds({Box(-10, -5, 10, 5), Box(-4, -8, 20, 3)});
    EXPECT_FLOAT_EQ(r.min.x, -4);
    EXPECT_FLOAT_EQ(r.max.x, 10);
    EXPECT_FLOAT_EQ(r.min.y, -5);
    EXPECT_FLOAT_EQ(r.max.y, 3);
}

TEST(CameraPanClamp, ViewIsShrunkToTheRegionWidthThenKeptInside) {
    struct Case {
        const char* name;
        Bounds region;
        float aspect, size;
        Vec3 camera;
        // wantSize is limited by the width alone, wantMax by both sides: it is the smaller of half
        // the region's height and half its width divided by the aspect. In the second case these
        // are 5 and 10, giving 5. Size 2 then keeps the centre 2 units from the edges, so x stops
        // at 10 - 2 = 8 and y at -5 + 2 = -3.
        float wantSize, wantMax;
        Vec3 want;
    };
    const Case cases[] = {
        // 2 x 4 x 2 = 16 units wide in a region 10 wide: first 2.5, then the only x left is the centre.
        {"wider than the region", Box(-5, -10, 5, 10), 2, 4, {3, 9, -10}, 2.5f, 2.5f, {0, 7.5f, -10}},
        {"fits, pushed back from the right and bottom", Box(-10, -5, 10, 5), 1, 2, {9.5f, -4, -10}, 2, 5, {8, -3, -10}},
        {"fits, inside already", Box(-10, -5, 10, 5), 1, 2, {1, 1, -10}, 2, 5, {1, 1, -10}},
        {"no bounds: the 9999 box", CameraPan::IntersectBounds({}), 16.f / 9, 5.4f, {3, 2, -10}, 5.4f, 9999 * 9 / 16.f, {3, 2, -10}},
        // Only the width shrinks a view; a view taller than the region has its bottom edge on the region's.
        {"taller than the region", Box(-10, -2, 10, 2), 1, 3, {0, 0, -10}, 3, 2, {0, 1, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraPan::ClampedView v = CameraPan::ClampView(c.region, c.aspect, c.size, c.camera);
        EXPECT_FLOAT_EQ(v.orthographicSize, c.wantSize);
        EXPECT_NEAR(v.maxOrthographicSize, c.wantMax, 1e-3);
        EXPECT_FLOAT_EQ(v.position.x, c.want.x);
        EXPECT_FLOAT_EQ(v.position.y, c.want.y);
        EXPECT_FLOAT_EQ(v.position.z, c.want.z);
    }
}

TEST(CameraPanDrag, HorizontalLevelsDragVerticallyOnlyWhenZoomedIn) {
    struct Case {
        LevelLayout layout;
        float size, max;
        bool both;
    };
    // A horizontal level drags on both axes only while the size is strictly below a whole-number
    // threshold taken from the maximum: 13 for 14.5 and 4 for 5.4. So 13.0 fails where 12.9
    // passes. A vertical level does so even at full size.
    const Case cases[] = {
        {LevelLayout::Horizontal, 13.0f, 14.5f, false}, {LevelLayout::Horizontal, 12.9f, 14.5f, true},
        {LevelLayout::Horizontal, 14.5f, 14.5f, false}, {LevelLayout::Horizontal, 4.0f, 5.4f, false},
        {LevelLayout::Horizontal, 3.99f, 5.4f, true},   {LevelLayout::Vertical, 14.5f, 14.5f, true},
        // The floor of a threshold below 1 is 0: a tiny region never drags vertically.
        {LevelLayout::Horizontal, 0.5f, 0.8f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " max " << c.max);
        EXPECT_EQ(CameraPan::DragMovesBothAxes(c.layout, c.size, c.max), c.both);
    }
}

class CameraPanTest : public LevelRigFixture {
protected:
    LevelRigDef RigDef() const override { return {.cameraPan = true}; }
};

TEST_F(CameraPanTest, DirectionEndRestoresTheCopiesTakenAtCreationHoweverOftenItStarted) {
    auto* follower = Make("Follower")->AddComponent<engine::Camera>();
    // Disabled first, so that finding it enabled later can only be the work of the direction
    // start.
    follower->enabled(false);
    pan->rigFollower = follower;
    EXPECT_FALSE(pan->useMousePanWithEdges) << "edge pan starts off whatever was authored";
    pan->useMousePanWithEdges = true;  // the player pressed P
    pan->CameraDirectionStarted();
    // By the second start the flags are already off. If the copies were taken here rather than at
    // creation, the end would restore false everywhere.
    pan->CameraDirectionStarted();
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    EXPECT_FALSE(engine::Cursor::visible());
    EXPECT_TRUE(follower->enabled());
    for (bool on : {pan->useCameraClamping, pan->useMousePanWithEdges, pan->ManualZoomIsActive, pan->useMouseZoom, pan->useMouseDrag})
        EXPECT_FALSE(on);
    // A single end undoes both starts: there is no nesting count to balance.
    pan->CameraDirectionEnded();
    EXPECT_TRUE(ssm->PlayerInteractionAllowed());
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_FALSE(follower->enabled());
    EXPECT_FALSE(pan->rigFollowerActive);
    EXPECT_FALSE(pan->useMousePanWithEdges) << "back to the copy, not to what the player had";
    for (bool on : {pan->useCameraClamping, pan->ManualZoomIsActive, pan->useMouseZoom, pan->useMouseDrag}) EXPECT_TRUE(on);
}

TEST_F(CameraPanTest, ZoomStepsStayWithinTheSizeLimits) {
    // Clamping derives maxOrthographicSize from the region, so with it on the 6 set next would be
    // overwritten.
    pan->useCameraClamping = false;
    pan->maxOrthographicSize = 6;
    pan->ZoomIn();
    // Long enough for one zoom step to finish before the size is read or the next step begins.
    StepSeconds(0.6f);
    EXPECT_NEAR(cam->orthographicSize(), 5 * 0.65f, 1e-4);
    // From 3.25 the steps give about 2.11 and 1.37; the next would be 0.89 and is held at 1. The
    // remaining ones press against the limit.
    for (int i = 0; i < 6; ++i) {
        pan->ZoomIn();
        StepSeconds(0.6f);
    }
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 1) << "never below minOrthogonalSize";
    for (int i = 0; i < 8; ++i) {
        pan->ZoomOut();
        StepSeconds(0.6f);
    }
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 6) << "never above maxOrthographicSize";
}

TEST_F(CameraPanTest, AWheelNotchIsAGentleStepAndNoneWhileTheSketchIsUp) {
    engine::InputSystem& input = engine::InstallInputSystem(*engine);
    pan->useCameraClamping = false;
    engine::GameObject* sketch = Make("IntroSketch");
    pan->holdZoomWhileActive = {sketch};
    auto notch = [&] {
        // Queued for the coming frame, as the current one has already been processed.
        input.scripted().Queue(input.state().Frame() + 1, engine::InputAction::Wheel({0, 1}));
        StepSeconds(0.6f);
    };
    notch();
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 5) << "the sketch is not zoomed";
    sketch->SetActive(false);
    notch();
    EXPECT_NEAR(cam->orthographicSize(), 5 * 0.85f, 1e-4) << "gentler than a pinch step";
    notch();
    notch();
    // Three notches leave 5 x 0.85 x 0.85 x 0.85, about 3.07. Three ZoomIn steps of 0.65 would end
    // near 1.37.
    EXPECT_GT(cam->orthographicSize(), 2.5f) << "three notches still show the room";
}

TEST_F(CameraPanTest, ADragPansAsFarAsThePointerWentHoweverItsMovesShareFrames) {
    // In a slow window the press and the first moves come in one frame, and the last move and
    // the release in another; those moves are the drag's too (a drag with a frame for each is
    // the measure).
    engine::InputSystem& input = engine::InstallInputSystem(*engine);
    pan->useCameraClamping = false;
    enum Frames { OneEach, LastMoveWithTheRelease, FirstMoveWithThePress };
    auto drag = [&](Frames frames) {
        // Each drag begins at the same place, so the returned x is the distance moved and the
        // three runs can be compared.
        pan->transform().position({0, 0, -10});
        StepSeconds(0.1f);
        const auto f = input.state().Frame();
        input.scripted().Queue(f + 1, engine::InputAction::PointerMove({300, 360}));
        input.scripted().Queue(f + 1, engine::InputAction::MouseDown(0));
        // In the measuring run the press, the two moves and the release fall in frames f + 1 to f
        // + 4. The other two runs pull either the first move or the release one frame earlier,
        // with the same pointer path from 300 to 900.
        input.scripted().Queue(frames == FirstMoveWithThePress ? f + 1 : f + 2, engine::InputAction::PointerMove({500, 360}));
        input.scripted().Queue(f + 3, engine::InputAction::PointerMove({900, 360}));
        input.scripted().Queue(frames == LastMoveWithTheRelease ? f + 3 : f + 4, engine::InputAction::MouseUp(0));
        StepSeconds(0.2f);
        return pan->transform().position().x;
    };
    const float measure = drag(OneEach);
    EXPECT_LT(measure, -1) << "the view follows the pointer to the right";
    EXPECT_FLOAT_EQ(drag(LastMoveWithTheRelease), measure);
    EXPECT_FLOAT_EQ(drag(FirstMoveWithThePress), measure);
}

TEST_F(CameraPanTest, ClampMovesThePanObjectAndKeepsWorldCamerasAtTheMainSize) {
    auto* crow = engine->world().CreateObject("CrowCamera", &pan->gameObject())->AddComponent<engine::Camera>();
    crow->orthographicSize(2);
    pan->crowCamera = crow;
    pan->gameObject().transform().position({50, -50, 0});
    // The crow camera starts at size 2 and must take the main camera's 5 within this one frame.
    StepFrames(1);
    // No bounds: the region is the 9999 box, so only the sizes change.
    EXPECT_FLOAT_EQ(crow->orthographicSize(), 5);
    EXPECT_NEAR(pan->maxOrthographicSize, 9999 * 9 / 16.f, 1e-2);
    pan->gameObject().transform().position({9998, 0, 0});
    StepFrames(1);
    // At size 5 and aspect 16:9 half the view is about 8.89 wide, so the centre may go no further
    // right than about 9990.11. The object was placed at 9998 and has to be pushed back.
    EXPECT_NEAR(cam->transform().position().x, 9999 - 5 * 16 / 9.f, 1e-2) << "the camera, not its parent, is clamped";
    EXPECT_FLOAT_EQ(cam->transform().position().z, -10);
}

}  // namespace
}  // namespace game::test
