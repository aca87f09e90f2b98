/*
 * Runs a CameraDirector on the rig scene and checks when a camera move takes control from the
 * player, where the view ends and what a failed request leaves behind. A request names a style,
 * and the director waits out the style's delay, lets the rig blend between two child cameras and
 * then calls back. While pan->rigFollowerActive is set, the main camera copies the rig's view
 * within CameraPan's limits. Control stays with the rig until CameraDirectionEnded is called. The
 * director's fields must be filled before its object is first activated, because its lookup tables
 * are built then.
 */
#include "engine/content/AssetRoots.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/script/EngineTypes.h"
#include "game/camera/CameraDirector.h"
#include "game/camera/CameraPan.h"
#include "game/camera/CameraPositionFromRig.h"
#include "game/core/AuthoringError.h"
#include "game/world/SceneSelectionManager.h"
#include "tests/game/support/DirectionRigFixture.h"

namespace game::test {
namespace {

using engine::Bounds;
using engine::Vec3;

// The rig scene (DirectionRigFixture) with its director.
class DirectionTest : public DirectionRigFixture {
protected:
    // Belongs to the scene. It is looked up again in each SetUp, so a pointer kept from before a
    // TearDown must not be used.
    CameraDirector* director = nullptr;

    void SetUp() override {
        DirectionRigFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function. Without this check
        // the code below would go on to use a scene that was never completed.
        if (HasFatalFailure()) return;
        director = engine->world().FindObjectOfType<CameraDirector>(true);
        ASSERT_NE(director, nullptr);
        StepFrames(1);
    }
    void StartDirector(DirectionVariant variant) {
        // The variant is set before activation, so the director already has it when it is first
        // enabled.
        director->directionVariant = variant;
        director->gameObject().SetActive(true);
        StepFrames(1);
    }
    /// As level code does, from inside a frame: the animator then takes the from-camera's trigger
    /// in that frame, before the to-camera's is set.
    void PerformInFrame(FrameIndex index, std::function<void()> done) {
        // A delay of 0 defers the call into the next stepped frame. An exception thrown there
        // reaches the engine and not the test, so tests that expect one to be thrown call
        // PerformCameraDirection directly. The index and callback are captured by value because
        // the action outlives the call that queued it.
        director->WaitAndThenDo(0, [this, index, done] { director->PerformCameraDirection(index, done); });
        StepFrames(1);
    }
    engine::VirtualCameraComponent& Child(const char* name) { return director->ChildCamera(name); }
};

TEST_F(DirectionTest, ControlGoesAndTheCallbackComesOnTheVariantsClock) {
    struct Case {
        DirectionVariant variant;
        FrameIndex style;
        // Both times are in seconds from the request. For Base the callback is due at 0.5 + 1.5 +
        // 1 = 3.0, and for Level1 at 0.5 + 1 = 1.5.
        float startedAt, completedAt;
    };
    // Delay 0.5, blend 1.5, hold 1: level 1 takes control at once and does not wait out the blend.
    const Case cases[] = {
        {DirectionVariant::Base, FrameIndex::DIRECTION_3, 0.5f, 3.0f},
        {DirectionVariant::AuthoredFraming, FrameIndex::DIRECTION_3, 0.5f, 3.0f},
        {DirectionVariant::Level1, FrameIndex::DIRECTION_4, 0.0f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.variant));
        // Each case needs a new scene, because the move leaves the rig in control and the cursor
        // hidden. The test framework's own SetUp comes before the first of these calls and its
        // TearDown after the last, so the pairs still match.
        TearDown();
        SetUp();
        StartDirector(c.variant);
        int completions = 0;
        float startedAt = -1, completedAt = -1;
        director->PerformCameraDirection(c.style, [&] { ++completions; });
        // Level1 takes control inside the request itself, before a frame is stepped, so the loop
        // could only report it one frame late.
        if (pan->rigFollowerActive) startedAt = 0;
        // Four seconds run past the latest expected callback at 3.0, which leaves time for a
        // wrongly repeated callback to show in the count. The value -1 means "not yet", so only
        // the first frame of each event is recorded.
        for (int frame = 1; frame <= 4 * 60; ++frame) {
            StepFrames(1);
            if (startedAt < 0 && pan->rigFollowerActive) startedAt = frame / 60.f;
            if (completedAt < 0 && completions) completedAt = frame / 60.f;
        }
        // One and a half frames, 0.025 s, allow for the event falling in the frame next to the
        // exact time.
        EXPECT_NEAR(startedAt, c.startedAt, 1.5f / 60);
        EXPECT_NEAR(completedAt, c.completedAt, 1.5f / 60);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(pan->rigFollowerActive) << "giving control back is the caller's job";
        EXPECT_FALSE(engine::Cursor::visible());
    }
}

TEST_F(DirectionTest, ZoomOutEndsOnThePlayersViewOrOnTheAuthoredFraming) {
    struct Case {
        DirectionVariant variant;
        Vec3 end;
        float endSize;
    };
    const Case cases[] = {
        {DirectionVariant::Base, {1, 0.5f, -10}, 4},             // where the player was
        {DirectionVariant::AuthoredFraming, {0, 0, -10}, 5},     // the wide camera as authored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.variant));
        TearDown();
        SetUp();
        StartDirector(c.variant);
        bool zoomedIn = false, zoomedOut = false;
        PerformInFrame(FrameIndex::DIRECTION_1, [&] { zoomedIn = true; });
        StepSeconds(2);
        ASSERT_TRUE(zoomedIn);
        // Both variants must first arrive at the same close view. Otherwise the end position
        // checked below could simply be the view they had never left.
        EXPECT_NEAR(main->transform().position().x, 4, 1e-3);
        EXPECT_NEAR(main->orthographicSize(), 2, 1e-3);
        // Handing control back in the callback is the caller's part of the contract. It clears
        // rigFollowerActive and turns mouse dragging on again, and the view must stay where the
        // move ended.
        PerformInFrame(FrameIndex::DIRECTION_2, [&] {
            zoomedOut = true;
            pan->CameraDirectionEnded();
        });
        StepSeconds(2);
        ASSERT_TRUE(zoomedOut);
        Vec3 p = main->transform().position();
        EXPECT_NEAR(p.x, c.end.x, 1e-3);
        EXPECT_NEAR(p.y, c.end.y, 1e-3);
        EXPECT_NEAR(p.z, c.end.z, 1e-3);
        EXPECT_NEAR(main->orthographicSize(), c.endSize, 1e-3);
        EXPECT_FALSE(pan->rigFollowerActive);
        EXPECT_TRUE(pan->useMouseDrag);
    }
}

TEST_F(DirectionTest, MissingBlendLogsAndLeavesThePlayerInControl) {
    // DIRECTION_5 is a known style, but its camera pair has no blend. The first request fails
    // inside a frame and shows up in the log, while the second is made directly so that the exact
    // text can be compared.
    StartDirector(DirectionVariant::Base);
    bool completed = false;
    // The engine logs what the move raised in the frame.
    PerformInFrame(FrameIndex::DIRECTION_5, [&] { completed = true; });
    StepSeconds(3);
    EXPECT_EQ(CountLogged(CameraDirector::kMissingBlendError), 1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(pan->rigFollowerActive);
    EXPECT_TRUE(pan->useMouseDrag);
    EXPECT_TRUE(engine::Cursor::visible());
    // The wide camera is authored at size 5 and the player's view has 4, so a from-camera already
    // set to the player's view would be noticed here.
    EXPECT_FLOAT_EQ(Child("Wide").orthographicSize, 5) << "the from-camera is not touched either";
    try {
        director->PerformCameraDirection(director->Direction(FrameIndex::DIRECTION_5), {});
        ADD_FAILURE() << "no error";
    } catch (const AuthoringError& e) {
        EXPECT_STREQ(e.what(),
                     "Could not find any camera matching the blend settings. Check your fromCamera and toCamera names "
                     "in CameraDirectionStyle settings.");
    }
}

// Between the request and the end of startDirectionDelay a click could start the chain that asked
// for the move a second time, or a world switch under it.
TEST_F(DirectionTest, CloseGateOnRequestTakesTheClicksAtOnceUnlessTheMoveFails) {
    struct Case {
        bool closeGateOnRequest;
        FrameIndex style;
        bool openAtRequest, openDuringMove;
    };
    // In the first case the gate is still open at the request and closes with the move. In the
    // second it closes at once. In the third the request throws, and the gate has to be open both
    // times although closeGateOnRequest is set.
    const Case cases[] = {
        {false, FrameIndex::DIRECTION_3, true, false},
        {true, FrameIndex::DIRECTION_3, false, false},
        {true, FrameIndex::DIRECTION_5, true, true},  // no blend: nothing is taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.closeGateOnRequest) + " " + ToString(c.style));
        TearDown();
        SetUp();
        auto* ssm = Make("SceneSelection")->AddComponent<SceneSelectionManager>();
        StartDirector(DirectionVariant::Base);
        director->closeGateOnRequest = c.closeGateOnRequest;
        // The style without a blend throws here. The exception is swallowed because the test is
        // about the state it leaves behind.
        try {
            director->PerformCameraDirection(c.style, {});
        } catch (const AuthoringError&) {
        }
        EXPECT_EQ(ssm->PlayerInteractionAllowed(), c.openAtRequest);
        EXPECT_EQ(engine::Cursor::visible(), c.openAtRequest);
        EXPECT_FALSE(pan->rigFollowerActive) << "the camera itself goes only after the delay";
        // 0.6 s lies after the delay of 0.5 and well before the end of the move at 3.0, so this
        // reads the gate while the move is running.
        StepSeconds(0.6f);
        EXPECT_EQ(ssm->PlayerInteractionAllowed(), c.openDuringMove);
    }
}

TEST_F(DirectionTest, AuthoredFramingSwitchesEdgePanAndZoomOffEvenWhenTheBlendIsMissing) {
    StartDirector(DirectionVariant::AuthoredFraming);
    // Switched on by hand so that the later false must come from the request. This variant turns
    // edge panning and zoom off before it looks for the blend, and the exception does not undo
    // that.
    pan->useMousePanWithEdges = true;
    EXPECT_THROW(director->PerformCameraDirection(FrameIndex::DIRECTION_5, {}), AuthoringError);
    EXPECT_FALSE(pan->useMousePanWithEdges);
    EXPECT_FALSE(pan->ManualZoomIsActive);
    EXPECT_TRUE(pan->useMouseDrag);
    EXPECT_FALSE(pan->rigFollowerActive);
}

TEST_F(DirectionTest, BlendIndexMatchesBothNamesExactly) {
    StartDirector(DirectionVariant::Base);
    struct Case {
        const char* from;
        const char* to;
        int index;
    };
    // The result is the position in the rig's list of blends, or -1 for no match. Case and
    // direction both matter: Wide to Close is entry 0, the way back is entry 1, and "wide" finds
    // nothing.
    const Case cases[] = {{"Wide", "Close", 0}, {"Close", "Wide", 1}, {"wide", "Close", -1}, {"Wide", "Wide", -1}, {"", "", -1}};
    CameraDirectionStyle style;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        style.fromCamera = c.from;
        style.toCamera = c.to;
        EXPECT_EQ(CameraDirector::GetIndexOfBlendSettings(*director->StateDrivenCamera.Get(), style), c.index);
    }
}

// Both lookups throw at once. The three seconds afterwards make sure that no delayed move or
// callback was scheduled before the failure.
TEST_F(DirectionTest, UnknownFrameIndexOrCameraPlaysNothing) {
    StartDirector(DirectionVariant::Base);
    bool completed = false;
    EXPECT_THROW(director->PerformCameraDirection(FrameIndex::DIRECTION_17, [&] { completed = true; }), AuthoringError);
    EXPECT_THROW(director->ChildCamera("Nowhere"), AuthoringError);
    StepSeconds(3);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(pan->rigFollowerActive);
}

TEST_F(DirectionTest, DictionariesAreBuiltOnFirstEnableAndStopAtADuplicate) {
    struct Case {
        const char* name;
        std::vector<FrameIndex> styles;
        std::vector<const char*> cameras;
        std::vector<FrameIndex> wantStyles;
        std::vector<std::string> wantCameras;
    };
    using F = FrameIndex;
    // Building stops at the first repeated key and keeps what came before it. Styles 1, 2, 1, 3
    // leave 1 and 2, so the distinct 3 is lost as well, and the cameras, which are filled after
    // the styles, stay empty. Cameras A, B, A, C leave A and B, with the styles complete.
    const Case cases[] = {
        {"all distinct", {F::DIRECTION_1, F::DIRECTION_2}, {"A", "B"}, {F::DIRECTION_1, F::DIRECTION_2}, {"A", "B"}},
        {"duplicate style", {F::DIRECTION_1, F::DIRECTION_2, F::DIRECTION_1, F::DIRECTION_3}, {"A", "B"},
         {F::DIRECTION_1, F::DIRECTION_2}, {}},
        {"duplicate camera", {F::DIRECTION_1}, {"A", "B", "A", "C"}, {F::DIRECTION_1}, {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one engine, so the record is cleared to give each its own count of
        // messages.
        engine::Log::ClearRecord();
        auto* rigObj = Make(std::string("Rig ") + c.name);
        auto* rig = rigObj->AddComponent<engine::StateDrivenCameraComponent>();
        for (const char* cam : c.cameras) {
            auto* child = engine->world().CreateObject(cam, rigObj);
            child->AddComponent<engine::VirtualCameraComponent>()->orthographicSize = 3;
        }
        auto* holder = Make(std::string("Director ") + c.name);
        // The director is inactive while its fields are filled, so the tables are built from the
        // finished lists.
        holder->SetActive(false);
        auto* d = holder->AddComponent<CameraDirector>();
        d->directionVariant = DirectionVariant::AuthoredFraming;
        d->StateDrivenCamera = rig;
        for (FrameIndex f : c.styles) {
            auto style = std::make_unique<CameraDirectionStyle>();
            style->frameIndex = f;
            // Adopt takes over ownership of the style, and the director's list only refers to the
            // adopted object.
            d->CameraDirectionStyles.emplace_back(static_cast<CameraDirectionStyle*>(
                engine::AssetDatabase::Get().Adopt(std::move(style))));
        }
        holder->SetActive(true);
        StepFrames(1);
        std::vector<FrameIndex> styles;
        // The vectors are compared element by element, so the order of iteration matters. The
        // expected lists are in both insertion order and key order.
        for (auto& [k, v] : d->CameraDirections) styles.push_back(k);
        std::vector<std::string> cameras, recorded;
        for (auto& [k, v] : d->VirtualCameras) cameras.push_back(k);
        for (auto& [k, v] : d->VirtualCamerasProperties) recorded.push_back(k);
        EXPECT_EQ(styles, c.wantStyles);
        EXPECT_EQ(cameras, c.wantCameras);
        EXPECT_EQ(recorded, c.wantCameras);
        // The comparison turns the condition into 0 or 1. With a duplicate style both tables come
        // out short, yet a single message is expected.
        EXPECT_EQ(CountLogged("left out"), c.wantStyles.size() < c.styles.size() || c.wantCameras.size() < c.cameras.size());
    }
}

// How a level's director is declared: its variant and its own name for the state controller.
struct Level9CameraDirector : CameraDirector {
    // The variant is fixed by the constructor, so a component of this type has it without any
    // field being set.
    Level9CameraDirector() : CameraDirector(DirectionVariant::AuthoredFraming) {}
    static void Reflect(engine::Reflector<Level9CameraDirector>& r) { ReflectController(r, "Level9StateController"); }
};

TEST_F(DirectionTest, LevelDirectorsKeepTheSharedFieldsUnderTheirOwnControllerName) {
    auto& registry = engine::TypeRegistry::Get();
    // Naming CameraDirector as the base is what lets the shared fields be found through the
    // derived type. The registry is global, so this entry is not tied to the fixture's engine.
    registry.Component<Level9CameraDirector, CameraDirector>("Level9CameraDirector");
    const engine::TypeInfo* info = registry.Find("Level9CameraDirector");
    ASSERT_NE(info, nullptr);
    for (const char* field : {"Level9StateController", "StateController", "CameraDirectionStyles", "StateDrivenCamera"}) {
        SCOPED_TRACE(field);
        EXPECT_NE(info->FindField(field), nullptr);
    }
    auto* d = Make("Level 9")->AddComponent<Level9CameraDirector>();
    EXPECT_EQ(d->directionVariant, DirectionVariant::AuthoredFraming);
}

TEST(RigFollow, SizeStopsAtTheLargestAndTheViewStaysInTheRegion) {
    struct Case {
        const char* name;
        float currentSize, rigSize, maxSize;
        Vec3 rig;
        float wantSize;
        Vec3 want;
    };
    // The region is 20 by 10 and the view is twice as wide as high. With half width 2 × 2 = 4 and
    // half height 3, the centre may reach 10 - 4 = 6 across and 5 - 3 = 2 up. Depth is passed
    // through, as the -7 shows, and a size below zero becomes 0.
    const Bounds region{{-10, -5, -100}, {10, 5, 100}};
    const Case cases[] = {
        {"inside", 2, 2, 14.5f, {1, 1, -10}, 2, {1, 1, -10}},
        {"rig wider than allowed", 2, 20, 4, {0, 0, -10}, 4, {0, 0, -10}},
        // The width uses the size before this step (2 × 2 = 4), the height the new one (3).
        {"pushed in from the top right", 2, 3, 14.5f, {9, 4.5f, -7}, 3, {6, 2, -7}},
        {"pushed in from the bottom left", 2, 3, 14.5f, {-9, -4.5f, -10}, 3, {-6, -2, -10}},
        {"negative rig size", 2, -1, 14.5f, {0, 0, -10}, 0, {0, 0, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = CameraPositionFromRig::FollowRig(region, 2, c.currentSize, c.rigSize, c.maxSize, c.rig);
        EXPECT_FLOAT_EQ(f.orthographicSize, c.wantSize);
        EXPECT_FLOAT_EQ(f.position.x, c.want.x);
        EXPECT_FLOAT_EQ(f.position.y, c.want.y);
        EXPECT_FLOAT_EQ(f.position.z, c.want.z);
    }
}

TEST_F(DirectionTest, FollowerOnlyFollowsDuringADirectionAndKeepsToTheLimits) {
    Vec3 before = main->transform().position();
    StepFrames(5);
    EXPECT_EQ(main->transform().position(), before) << "not following outside a direction";
    pan->CameraDirectionStarted();
    // Set after the start: during a direction CameraPan no longer recomputes them.
    pan->maxOrthographicSize = 3;
    pan->unionOfBounds = {{-4, -1, -100}, {20, 10, 100}};
    // More than one frame is needed: the horizontal limit uses the size from before each step, so
    // the first frame still works with the old size and a later one settles at 3.
    StepFrames(5);
    EXPECT_FLOAT_EQ(main->orthographicSize(), 3) << "the wide camera's 5 stops at the largest size";
    Vec3 p = main->transform().position();
    // Half the width is 16/9 × 3 = 5.33, so x stops at -4 + 5.33 = 1.33, and y stops at -1 + 3 =
    // 2. The wide camera's centre at 0, 0 lies below both limits.
    EXPECT_NEAR(p.x, -4 + 16.f / 9 * 3, 1e-4);
    EXPECT_NEAR(p.y, -1 + 3, 1e-4);
    EXPECT_FLOAT_EQ(p.z, -10);
    EXPECT_EQ(CameraPositionFromRig::Instance.Get(), engine->world().FindObjectOfType<CameraPositionFromRig>());
}

}  // namespace
}  // namespace game::test
