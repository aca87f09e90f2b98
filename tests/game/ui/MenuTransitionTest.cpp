/*
 * Tests two ways of moving between menu screens: a cross-fade between two canvas groups and a
 * camera slide to a point of the viewport. The tests build the objects by hand, set the
 * component's fields, start a transition and step the test's time past its duration. They then
 * read the alpha, the input flags or the camera position.
 */
#include "engine/render/Camera.h"
#include "engine/script/EngineTypes.h"
#include "engine/ui/Canvas.h"
#include "game/ui/CanvasTransition.h"
#include "game/ui/UISlideTransition.h"
#include "tests/game/support/GameFixture.h"

#include <memory>

namespace game::test {
namespace {

class MenuTransitionTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::RegisterEngineTypes();
        // The slide's end point depends on the aspect ratio: 1920 by 1080 with an orthographic
        // size of 5.4 gives a view 10.8 units high and 19.2 wide.
        engine::Screen::SetResolution(1920, 1080, engine::FullScreenMode::Windowed);
    }
};

TEST_F(MenuTransitionTest, PanelsChangeOverTwiceTheFadeAndNeitherTakesInputMeanwhile) {
    auto* main = Make("Main")->AddComponent<engine::ui::CanvasGroup>();
    auto* target = Make("Target")->AddComponent<engine::ui::CanvasGroup>();
    target->alpha = 0;
    target->interactable = target->blocksRaycasts = false;
    auto* t = Make("Menu")->AddComponent<CanvasTransition>();
    t->mainMenu = main;
    t->targetMenu = target;
    t->fadeDuration = 0.5f;
    t->OnTransitionMainToTarget();
    EXPECT_FALSE(main->interactable);
    EXPECT_FALSE(main->blocksRaycasts);
    // Just past the 0.5 s fade-out, so the target has had only about 0.05 s of its own fade-in and
    // must still refuse input.
    StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(main->alpha, 0.f);
    EXPECT_LT(target->alpha, 0.2f);
    EXPECT_FALSE(target->interactable);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(target->alpha, 1.f);
    EXPECT_TRUE(target->interactable);
    EXPECT_TRUE(target->blocksRaycasts);
    t->OnTransitionTargetToMain();
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(main->alpha, 1.f);
    EXPECT_TRUE(main->interactable);
    EXPECT_FALSE(target->interactable);
}

TEST_F(MenuTransitionTest, TheCameraSlidesToTheViewportPointAndBackOnlyAfterAForwardSlide) {
    // The test owns the effect and hands the slide a bare pointer, so it must stay alive while
    // frames are stepped.
    auto fx = std::make_unique<UITransitionEffect>();
    fx->transitionDuration = 1;
    auto* camObject = Make("Main Camera");
    camObject->transform().position({0, 0, -10});
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographicSize(5.4f);
    auto* slide = Make("Menu")->AddComponent<UISlideTransition>();
    slide->effect = fx.get();
    slide->mainCamera = cam;
    slide->TransitionBackward();  // nothing to play back yet
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(camObject->transform().position().x, 0.f);
    slide->TransitionForward();
    StepSeconds(0.5f);
    const float midway = camObject->transform().position().x;
    EXPECT_GT(midway, 0.5f);
    StepSeconds(0.6f);
    // The viewport's 0.8 lies 0.3 of the view's 19.2 units to the right.
    EXPECT_NEAR(camObject->transform().position().x, 5.76f, 0.01f);
    EXPECT_FLOAT_EQ(camObject->transform().position().z, -10.f);
    slide->TransitionBackward();
    StepSeconds(1.1f);
    EXPECT_NEAR(camObject->transform().position().x, 0.f, 0.01f);
}

}  // namespace
}  // namespace game::test
