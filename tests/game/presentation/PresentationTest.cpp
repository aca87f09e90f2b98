/*
 * Runs presentation components in a world whose time moves only when a test steps it, and checks
 * what each has done shortly before and shortly after its duration ends. Most cases start an
 * effect, interrupt or repeat it, then look at the end state together with the number of
 * callbacks. That shows whether a second call replaces the running effect, as with the bars, or is
 * turned away, as with the prompt. The glow cases also cover inputs where nothing visibly changes
 * and values drawn at random.
 */
#include "engine/render/RenderSystem.h"
#include "engine/script/EngineTypes.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/CinematicOverlays.h"
#include "game/presentation/GlowEffects.h"
#include "game/presentation/MagicMeterStateController.h"
#include "game/presentation/SceneFadeManager.h"
#include "tests/game/support/GameFixture.h"

namespace game::test {
namespace {

class PresentationTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::RegisterEngineTypes();
        engine::InstallRenderSystem(*engine, nullptr);
    }
};

TEST_F(PresentationTest, FadeInWithoutFadeOutEndsTransparentAndHidesTheCanvas) {
    auto* go = Make("Fade");
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    auto* image = go->AddComponent<engine::ui::Image>();
    // Opaque from the start, as if a fade-out had already happened, so the fade-in has a full
    // second of work to do.
    image->color = {0, 0, 0, 1};
    auto* fade = go->AddComponent<SceneFadeManager>();
    fade->fadeCanvas = canvas;
    fade->fadeImage = image;
    int callbacks = 0, events = 0;
    // The event and the callback passed to the call are counted apart, since each has to fire once
    // per fade-in.
    fade->FadeInCompleted.AddListener([&] { ++events; });
    fade->FadeIn(1, [&] { ++callbacks; });
    StepSeconds(0.5f);
    EXPECT_EQ(callbacks, 0);
    StepSeconds(0.6f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(events, 1);
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    EXPECT_FALSE(canvas->enabled());
    fade->FadeOut(1, [&] { ++callbacks; });
    // The canvas has to be back at the call itself; if it came back only at the end, the fade
    // would not be seen.
    EXPECT_TRUE(canvas->enabled());
    StepSeconds(1.1f);
    EXPECT_EQ(callbacks, 2);
    EXPECT_FLOAT_EQ(image->color.a, 1.f);
}

TEST_F(PresentationTest, BarsToldOutWhileSlidingInStopAndSlideOutFromThere) {
    auto* go = Make("Bars");
    auto* bars = go->AddComponent<CinematicBlackBarManager>();
    auto* bar = Make("Bar");
    bar->transform().position({0, -100, 0});
    auto* rect = bar->AddComponent<engine::ui::RectTransform>();
    int ins = 0, outs = 0;
    bars->TransitionInCompleted.AddListener([&] { ++ins; });
    bars->TransitionOutCompleted.AddListener([&] { ++outs; });
    bars->TransitionIn(rect, 0, 1);
    StepSeconds(0.5f);
    float midway = bar->transform().position().y;
    // Half of the way from -100 to 0.
    EXPECT_NEAR(midway, -50, 3);
    bars->TransitionOut(rect, -100, 1);
    StepSeconds(0.5f);
    // From about -50 the way out is 50 units over a full second, so half a second covers 25 and
    // ends near -75. Keeping the slide-in's speed would already have brought the bar to -100.
    EXPECT_NEAR(bar->transform().position().y, midway - 25, 3) << "slides out from where it stood, over the full time";
    StepSeconds(0.6f);
    EXPECT_EQ(ins, 0) << "the killed slide-in never completes";
    EXPECT_EQ(outs, 1);
}

TEST_F(PresentationTest, PromptBusyLineIsPrintedOnceAndTheSequenceIsNotRestarted) {
    auto* go = Make("Prompt");
    auto* rect = go->AddComponent<engine::ui::RectTransform>();
    go->transform().position({0, -80, 0});
    auto* prompt = go->AddComponent<GameCinematicPromptManager>();
    prompt->PromptCanvas = rect;
    prompt->ShowNoInteractionPrompt();
    StepSeconds(0.5f);
    prompt->ShowNoInteractionPrompt();
    EXPECT_EQ(CountLogged("========> Seq is playing!!!"), 1);
    EXPECT_EQ(prompt->timesShown(), 1);
    // About 3.1 s after the first call the prompt is back at its starting height, and the next
    // call is counted again.
    StepSeconds(2.6f);
    EXPECT_NEAR(go->transform().position().y, -80, 0.01);
    prompt->ShowNoInteractionPrompt();
    EXPECT_EQ(prompt->timesShown(), 2);
}

TEST_F(PresentationTest, MagicMeterRefusesAStateOutsideItsEnumeration) {
    auto* meter = Make("Meter")->AddComponent<MagicMeterStateController>();
    meter->MoveToState(MagicMeterStateController::States::Appear);
    EXPECT_TRUE(Logged("MM state to state Appear"));
    // The cast gets a value past the type check that no named state is expected to have.
    EXPECT_THROW(meter->MoveToState(static_cast<MagicMeterStateController::States>(7)), std::runtime_error);
}

TEST_F(PresentationTest, ColorBlendReportsEveryUpdateAndCompletesEvenWithEqualColours) {
    auto* go = Make("Monster");
    go->AddComponent<engine::SpriteRenderer>();
    auto* glow = go->AddComponent<engine::SpriteGlowComponent>();
    auto* blender = go->AddComponent<ColorBlender>();
    blender->glowEffect = glow;
    // Enables the blender again now that glowEffect is assigned; the component was added to an
    // active object before the field was set.
    go->SetActive(false);
    go->SetActive(true);
    blender->baseMaterial = glow;
    int updates = 0;
    bool done = false;
    // Start and end colour are the same, so a blend that reports only changes, or ends as soon as
    // the target is reached, would fail. The updates and the full 2 s are still required.
    blender->SetObjectGlow({1, 0, 0, 1}, {1, 0, 0, 1}, 2, [&](engine::Color) { ++updates; }, [&] { done = true; });
    StepSeconds(1);
    EXPECT_GT(updates, 50);
    EXPECT_FALSE(done);
    StepSeconds(1.1f);
    EXPECT_TRUE(done);
}

TEST_F(PresentationTest, RandomGlowDiffersBetweenEnables) {
    auto* go = Make("Glow");
    go->AddComponent<engine::SpriteRenderer>();
    auto* glow = go->AddComponent<engine::SpriteGlowComponent>();
    // Switched off before the randomizer is added, so its first enable comes with the activation
    // below.
    go->SetActive(false);
    auto* randomizer = go->AddComponent<GlowColorRandomizer>();
    go->SetActive(true);
    engine::Color first = glow->glowColor();
    float b1 = glow->glowBrightness;
    randomizer->enabled(false);
    EXPECT_FALSE(glow->enabled());
    randomizer->enabled(true);
    EXPECT_TRUE(glow->enabled());
    // Fails only if colour and brightness both repeat, so a chance match in one of them is
    // allowed. Brightness is drawn from 2 up to, but not including, 4.
    EXPECT_FALSE(first == glow->glowColor() && b1 == glow->glowBrightness);
    EXPECT_GE(glow->glowBrightness, 2.f);
    EXPECT_LT(glow->glowBrightness, 4.f);
}

}  // namespace
}  // namespace game::test
