/*
 * Plays page hiding and showing against a real engine stepped at a fixed 60 frames a second, and
 * reads the result from the mask's sprite and the page's active flag. A page made by the fixture
 * borrows the one shared mask as its hide animation, so a hide lasts as long as the mask's frames.
 * The tests cover normal timing, a second call arriving mid-animation, a view without animation
 * and frames that cannot play.
 */
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/script/EngineTypes.h"
#include "game/presentation/AnimatedSpriteMask.h"
#include "game/presentation/SpriteAnimationFrames.h"
#include "game/presentation/SpriteView.h"
#include "game/presentation/SpriteViewManager.h"
#include "tests/game/support/GameFixture.h"

#include <memory>

namespace game::test {
namespace {

// A page that wipes with a shared mask of three frames at 2 frames a second.
class SpriteViewTest : public GameFixture {
protected:
    // The mask component gets a raw pointer to these frames. The fixture's members are destroyed
    // after TearDown has reset the engine, so the frames outlive their user.
    std::unique_ptr<SpriteAnimationFrames> frames = std::make_unique<SpriteAnimationFrames>();
    engine::SpriteMask* mask = nullptr;
    AnimatedSpriteMask* animated = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        // Has to follow the base SetUp, which clears the type registry and creates the engine.
        engine::RegisterEngineTypes();
        engine::InstallRenderSystem(*engine, nullptr);
        frames->animationSpeed = 2;
        frames->sprites = {"art/frame0", "art/frame1", "art/frame2"};
        auto* m = Make("Mask");
        mask = m->AddComponent<engine::SpriteMask>();
        animated = m->AddComponent<AnimatedSpriteMask>();
        animated->spriteAnimation = frames.get();
    }
    SpriteViewManager* Page(const std::string& name) {
        auto* go = Make(name);
        go->AddComponent<engine::SpriteRenderer>();
        auto* view = go->AddComponent<SpriteViewManager>();
        view->animatedSpriteMaskHide = animated;
        return view;
    }
};

TEST_F(SpriteViewTest, TheMaskStepsThroughItsFramesAndTheHiddenPageGoesAfterTheLast) {
    auto* page = Page("Page");
    page->Hide();
    struct Step { float at; const char* frame; bool active; };
    // A frame lasts 0.5 s at speed 2, so the changes fall at 0.5 and 1.0 s and the page goes at
    // 1.5 s. Each sample sits 0.05 s or more from a change.
    const Step steps[] = {{0.1f, "art/frame0", true}, {0.55f, "art/frame1", true}, {1.05f, "art/frame2", true},
                          {1.45f, "art/frame2", true}, {1.55f, "art/frame2", false}};
    float now = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        StepSeconds(s.at - now);
        now = s.at;
        EXPECT_EQ(mask->sprite(), s.frame);
        EXPECT_EQ(page->gameObject().activeSelf(), s.active);
    }
}

TEST_F(SpriteViewTest, ALaterCallWinsOverAHookStillPlaying) {
    struct Case { const char* name; void (*second)(SpriteView&); bool activeAfter; const char* frameAfter02s; };
    // Show restarts the three frames, so 0.2 s later the mask is on frame 0 again. After the two
    // forced calls it is still on frame 1.
    const Case cases[] = {
        {"Show during a hide: stays, the after-show hook starts again", [](SpriteView& v) { v.Show(); }, true, "art/frame0"},
        {"ForceShow after Hide: stays, no hook plays on", [](SpriteView& v) { v.ForceShow(); }, true, "art/frame1"},
        {"ForceHide after Show: gone at once", [](SpriteView& v) { v.ForceHide(); }, false, "art/frame1"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* page = Page("Page" + std::to_string(n++));
        page->Hide();
        StepSeconds(0.6f);  // the mask is on frame 1
        c.second(*page);
        EXPECT_EQ(page->gameObject().activeSelf(), c.activeAfter) << "in the same frame";
        StepSeconds(0.2f);
        EXPECT_EQ(mask->sprite(), c.frameAfter02s);
        // Longer than the 1.5 s wipe, so a hide left pending from the first call would have ended
        // by now.
        StepSeconds(3);
        EXPECT_EQ(page->gameObject().activeSelf(), c.activeAfter) << "and for good";
    }
}

TEST_F(SpriteViewTest, APlainViewHidesOneFrameLater) {
    auto* go = Make("Plain");
    go->AddComponent<engine::SpriteRenderer>();
    auto* view = go->AddComponent<SpriteView>();
    EXPECT_EQ(view->GetSpriteRenderer(), go->GetComponent<engine::SpriteRenderer>());
    view->Hide();
    EXPECT_TRUE(go->activeSelf());
    StepFrames(1);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SpriteViewTest, FramesThatCannotPlayNeverHoldThePage) {
    struct Case { const char* name; float speed; std::vector<std::string> sprites; const char* error; };
    const Case cases[] = {
        {"no frames", 2, {}, nullptr},
        {"speed 0", 0, {"art/a", "art/b"}, "animationSpeed 0 must be above 0"},
        {"negative speed", -3, {"art/a", "art/b"}, "animationSpeed -3 must be above 0"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the messages of an earlier case from satisfying this one.
        engine::Log::ClearRecord();
        frames->animationSpeed = c.speed;
        frames->sprites = c.sprites;
        auto* page = Page("Page" + std::to_string(n++));
        page->Hide();
        // Two frames are about 0.03 s, far too short for a real wipe, so the page must have been
        // let go without waiting.
        StepFrames(2);
        EXPECT_FALSE(page->gameObject().activeSelf());
        // The case without sprites has no last frame to look at and expects no particular message.
        if (c.error) {
            EXPECT_TRUE(Logged(c.error));
            EXPECT_EQ(mask->sprite(), "art/b") << "the last frame";
        }
    }
}

}  // namespace
}  // namespace game::test
