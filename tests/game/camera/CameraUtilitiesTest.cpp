// The small camera components: the render-to-texture camera following the screen, the corner
// camera, the frame capture's files and failures, and the shake key.
#include "engine/camera/CameraComponents.h"
#include "engine/input/InputSystem.h"
#include "engine/persist/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Dropdown.h"
#include "game/camera/CameraCapture.h"
#include "game/camera/CameraRectSize.h"
#include "game/camera/CameraShake.h"
#include "game/camera/RTTCamera.h"
#include "tests/game/support/GameFixture.h"

#include <filesystem>

namespace game::test {
namespace {

// Every test gets its own input and render systems, attached to the engine that the base fixture
// has set up. Both pointers refer to objects that the install calls return by reference, so the
// tests use them without owning them.
class CameraUtilitiesTest : public GameFixture {
protected:
    engine::InputSystem* input = nullptr;
    engine::RenderSystem* render = nullptr;

    // The base setup has to come first, because both install calls dereference the engine pointer.
    void SetUp() override {
        GameFixture::SetUp();
        input = &engine::InstallInputSystem(*engine);
        render = &engine::InstallRenderSystem(*engine, nullptr);
    }
    /// Presses and releases a key over the next two frames.
    void Tap(engine::Key key) {
        // Queued events carry absolute frame numbers. With the current frame at 100, the key goes
        // down in frame 101 and up in 102. Both frames have run when Tap returns, so the caller
        // can check the result directly.
        const auto f = input->state().Frame();
        input->scripted().Queue(f + 1, engine::InputAction::KeyDown(key));
        input->scripted().Queue(f + 2, engine::InputAction::KeyUp(key));
        StepFrames(2);
    }
};

TEST_F(CameraUtilitiesTest, RenderTargetFollowsEachScreenChangeOnceWithItsAspect) {
    engine::Screen::SetResolution(1280, 720, engine::FullScreenMode::Windowed);
    auto* go = Make("CrowCamera");
    go->SetActive(false);  // fields set before it starts, as content sets them
    auto* cam = go->AddComponent<engine::Camera>();
    cam->targetTexture("CrowWorld");
    auto* rtt = go->AddComponent<RTTCamera>();
    rtt->renderTexture = "CrowWorld";
    go->SetActive(true);
    StepFrames(3);
    EXPECT_EQ(CountLogged("res change!"), 0) << "made at the screen's size: nothing to change";

    struct Step { int w, h; int changes; };
    // The change counts are running totals, since the log is not cleared between steps. A repeated
    // size must leave the total alone. The last step returns to the starting 1280x720 and still
    // counts as a third change, so the comparison has to be with the previous size and not with
    // the first.
    const Step steps[] = {{1600, 900, 1}, {1600, 900, 1}, {1024, 768, 2}, {1024, 768, 2}, {1280, 720, 3}};
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        engine::Screen::SetResolution(s.w, s.h, engine::FullScreenMode::Windowed);
        StepFrames(1);
        EXPECT_EQ(CountLogged("res change!"), s.changes) << "in the next frame, once per change";
        auto target = render->FindTarget("CrowWorld");
        ASSERT_TRUE(target);
        EXPECT_EQ(target->Width(), s.w);
        EXPECT_EQ(target->Height(), s.h);
        EXPECT_EQ(rtt->width, s.w);
        EXPECT_EQ(rtt->heigth, s.h);
        EXPECT_NEAR(cam->aspect(), float(s.w) / float(s.h), 1e-5f);
        StepFrames(2);
        EXPECT_EQ(CountLogged("res change!"), s.changes) << "and not again while the screen stays";
    }
}

TEST_F(CameraUtilitiesTest, TargetAuthoredAtAnotherSizeIsMadeAgainAtTheScreensOnTheFirstFrame) {
    engine::Screen::SetResolution(1600, 900, engine::FullScreenMode::Windowed);
    auto* go = Make("Cam");
    go->SetActive(false);
    auto* cam = go->AddComponent<engine::Camera>();
    cam->targetTexture("Small");
    // The square 256 target differs from the screen in both size and aspect. Activating the object
    // must already replace it, before a frame has been stepped, and the two later frames must not
    // add a second log entry.
    cam->targetSize = {256, 256};
    go->AddComponent<RTTCamera>()->renderTexture = "Small";
    go->SetActive(true);
    EXPECT_EQ(render->FindTarget("Small")->Width(), 1600) << "resized to the screen at once";
    StepFrames(2);
    EXPECT_EQ(CountLogged("res change!"), 1);
    EXPECT_EQ(render->FindTarget("Small")->Width(), 1600);
    EXPECT_EQ(render->FindTarget("Small")->Height(), 900);
}

TEST_F(CameraUtilitiesTest, CornerCameraIsSwitchedOnInTheLowerLeftFortyPercent) {
    auto* camObject = Make("Corner");
    auto* cam = camObject->AddComponent<engine::Camera>();
    // The camera starts switched off and at size 2, so the later checks for enabled and size 5 can
    // only pass if the component has written both.
    cam->enabled(false);
    cam->orthographicSize(2);
    auto* holder = Make("Holder");
    // The holder stays inactive until its camera reference is set, because the component does its
    // work when it is activated.
    holder->SetActive(false);
    auto* corner = holder->AddComponent<CameraRectSize>();
    corner->m_OrthographicCamera = cam;
    holder->SetActive(true);
    EXPECT_TRUE(cam->enabled());
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 5);
    // The rect is in fractions of the screen: on a 1600x900 screen, 0.4 by 0.4 is a view of
    // 640x360 pixels from the origin corner.
    EXPECT_EQ(cam->rect(), (engine::Rect{0, 0, 0.4f, 0.4f}));
    Make("Alone")->AddComponent<CameraRectSize>();  // no camera: nothing to do, no fault
    EXPECT_FLOAT_EQ(corner->m_ViewWidth, 0.4f);
}

TEST_F(CameraUtilitiesTest, CaptureWritesNumberedFilesAndAnUnwritableFileStopsItWithOneError) {
    auto* cap = Make("Capture")->AddComponent<CameraCapture>();
    engine::Image picture(8, 4);
    // One coloured pixel away from the edge lets the files read back be checked for their content
    // as well as their size.
    picture.Set(1, 1, {255, 0, 0, 255});
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(cap->WritePicture(picture));
    for (const char* f : {"output_0.png", "output_1.png", "output_2.png"}) {
        engine::Image back;
        ASSERT_TRUE(engine::Image::LoadPng(engine::DataFolder::Join(f), back)) << f;
        EXPECT_EQ(back.Width(), 8);
        EXPECT_EQ(back.At(1, 1), (engine::Rgba8{255, 0, 0, 255}));
    }
    // frameCount is both the number of pictures written and the number in the next file's name.
    // After files 0 to 2 it is 3, so the next write goes to output_3.png.
    EXPECT_EQ(cap->frameCount, 3);
    EXPECT_EQ(CountLogged("Writing to " + engine::DataFolder::Path()), 3);

    // A folder standing where the next file must go: that write fails, and so would every later one.
    std::filesystem::create_directory(engine::DataFolder::Join("output_3.png"));
    // Clearing the record here means that the count below covers the failing writes alone.
    engine::Log::ClearRecord();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(cap->WritePicture(picture));
    int errors = 0;
    // Each comparison adds 0 or 1. Warnings count as well as errors, so a capture that logged one
    // error and then warned on every later call would fail too.
    for (auto& e : engine::Log::Record()) errors += e.level == engine::LogLevel::Warning || e.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 1);
    // A failed write must not use up a number.
    EXPECT_EQ(cap->frameCount, 3);
    StepFrames(2);  // the game goes on
}

TEST_F(CameraUtilitiesTest, CaptureWithoutDrawingSaysSoOnceAndTheGameGoesOn) {
    auto* cap = Make("Capture")->AddComponent<CameraCapture>();
    cap->renderTexture = "CrowWorld";
    // The sequence is switched on for ten frames while nothing in the test creates the named
    // target. A message for each frame would give ten entries where one is expected.
    cap->enableCaptureSequence = true;
    StepFrames(10);
    EXPECT_EQ(CountLogged("no picture to capture"), 1);
    EXPECT_EQ(cap->frameCount, 0);
}

TEST_F(CameraUtilitiesTest, ShakeKeyShakesTheCrowCameraOnceUnlessAListHasTheKeyboard) {
    engine::RegisterCameraTypes();
    auto* crow = Make("CrowCamera");
    crow->AddComponent<engine::Camera>();
    auto* shaker = crow->AddComponent<engine::CameraShakeComponent>();
    shaker->shakerName = "crow_camera";
    crow->SetActive(false);
    crow->SetActive(true);  // registers under the name it has now
    auto* key = Make("Keys")->AddComponent<CameraShake>();
    key->magnitude = 0.7f;
    key->roughness = 20;
    // Half a second of fading is about thirty frames at 60 a second, far longer than the two
    // frames of a tap, so a shake started by the key is still active when it is counted.
    key->fadeOutTime = 0.5f;

    auto* list = Make("List")->AddComponent<engine::ui::Dropdown>();
    list->options = {"a", "b"};
    list->Show();
    ASSERT_TRUE(list->expanded());
    Tap(engine::Key::F);
    EXPECT_EQ(shaker->shaker().ActiveShakes(), 0) << "the open list has the keyboard";

    list->Hide();
    Tap(engine::Key::F);
    // A count of exactly one also shows that the first press was dropped: had it been held back
    // while the list was open, two shakes would be running now.
    EXPECT_EQ(shaker->shaker().ActiveShakes(), 1);
}

}  // namespace
}  // namespace game::test
