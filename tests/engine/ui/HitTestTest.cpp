// Which widget gets the pointer: drawing order, canvas order, pass-through groups, masks.
#include "engine/object/Transform.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

class HitTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* low = MakeCanvas("Low", 0);
        MakeImage(low, "Back", {0, 0, 1280, 720});
        MakeImage(low, "Under", {100, 100, 200, 200});
        MakeImage(low, "Over", {200, 200, 200, 200});  // later sibling: drawn on top
        GameObject* passive = MakeImage(low, "Passive", {600, 100, 100, 100});
        passive->GetComponent<Image>()->raycastTarget = false;
        GameObject* label = MakeRect(low, "Label", {800, 100, 100, 100});
        label->AddComponent<Text>()->text("a target");
        GameObject* caption = MakeRect(low, "Caption", {800, 300, 100, 100});
        auto* captionText = caption->AddComponent<Text>();
        captionText->text("not a target");
        captionText->raycastTarget = false;
        GameObject* view = MakeImage(low, "View", {900, 400, 100, 100});
        view->AddComponent<RectMask2D>();
        MakeImage(view, "Clipped", {0, 0, 300, 100});  // pokes out to the right of its mask
        GameObject* scaled = MakeImage(low, "Scaled", {400, 500, 50, 50});
        scaled->transform().localScale({2, 2, 1});  // grows away from its lower-left pivot

        // Created first but sorted above: canvas order wins over creation order.
        GameObject* high = MakeCanvas("High", 5);
        ghostGroup = high->AddComponent<CanvasGroup>();
        ghostGroup->blocksRaycasts = false;
        MakeImage(high, "Ghost", {0, 0, 1280, 360});
        GameObject* solid = MakeRect(high, "SolidHolder", {0, 0, 1280, 720});
        auto* own = solid->AddComponent<CanvasGroup>();
        own->blocksRaycasts = true;
        own->ignoreParentGroups = true;  // blocks although its parent group lets through
        MakeImage(solid, "Solid", {1200, 0, 80, 80});
    }
    CanvasGroup* ghostGroup = nullptr;
};

TEST_F(HitTest, TopmostTargetUnderThePointer) {
    struct Case { Vec2 p; const char* want; };
    const Case cases[] = {
        {{150, 150}, "Under"},
        {{250, 250}, "Over"},         // overlap: the later sibling
        {{350, 350}, "Over"},
        {{650, 150}, "Back"},         // no raycast target: the pointer reaches what is below
        {{850, 150}, "Label"},        // a text is a target like any graphic...
        {{850, 350}, "Back"},         // ...unless told otherwise
        {{950, 450}, "Clipped"},
        {{1100, 450}, "Back"},        // outside the mask, the clipped child does not exist
        {{480, 580}, "Scaled"},       // inside only because of the scale
        {{1240, 40}, "Solid"},        // group ignoring its non-blocking parent
        {{20, 20}, "Back"},           // under the non-blocking Ghost
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(HitName(c.p), c.want);
    }
}

TEST_F(HitTest, BlockingGroupAndSwitchedOffObjects) {
    ghostGroup->blocksRaycasts = true;
    EXPECT_EQ(HitName({20, 20}), "Ghost");
    engine->world().FindByName("Ghost")->GetComponent<Image>()->enabled(false);
    EXPECT_EQ(HitName({20, 20}), "Back");
    engine->world().FindByName("High")->GetComponent<Canvas>()->enabled(false);
    EXPECT_EQ(HitName({1240, 40}), "Back");
    // Components added and removed at run time are seen at once.
    engine->world().Destroy(engine->world().FindByName("Over")->GetComponent<Image>());
    EXPECT_EQ(HitName({250, 250}), "Under");
    engine->world().CollectGarbage();
    engine->world().FindByName("Over")->AddComponent<Image>();
    EXPECT_EQ(HitName({250, 250}), "Over");
    engine->world().FindByName("Over")->SetActive(false);
    EXPECT_EQ(HitName({250, 250}), "Under");
    engine->world().FindByName("Back")->SetActive(false);
    EXPECT_EQ(HitName({650, 150}), "");
}

TEST_F(HitTest, ScaledCanvasMapsReferencePixelsToTheScreen) {
    auto* canvas = engine->world().FindByName("Low")->GetComponent<Canvas>();
    canvas->scaleWithScreenSize = true;
    canvas->referenceResolution = {1920, 1080};
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1280.f / 1920.f);
    // Under sits at 100..300 reference pixels, 66.7..200 screen pixels.
    EXPECT_EQ(HitName({70, 70}), "Under");
    EXPECT_EQ(HitName({210, 210}), "Over");
}

// A top bar stretched across a canvas, 100 high, pivot on its lower edge.
RectTransform* TopBar(Engine& engine, GameObject* canvas) {
    auto* rt = engine.world().CreateObject("Bar", canvas)->AddComponent<RectTransform>();
    rt->SetAnchors({0, 1}, {1, 1});
    rt->pivot = {0.5f, 0};
    rt->sizeDelta = {0, 100};
    return rt;
}

TEST(RectTransform, AnchorsPivotAndFollowingAMovedTransform) {
    Engine engine;
    GameObject* root = engine.world().CreateObject("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    RectTransform* rt = TopBar(engine, root);
    GameObject* bar = &rt->gameObject();
    canvas->Layout({1280, 720});
    EXPECT_EQ(rt->size(), Vec2(1280, 100));
    EXPECT_EQ(bar->transform().position(), Vec3(640, 720, 0));
    // A tween moving the object in overlay pixels is kept by the next layout.
    bar->transform().position({640, 620, 0});
    canvas->Layout({1280, 720});
    EXPECT_EQ(rt->anchoredPosition, Vec2(0, -100));
    EXPECT_EQ(bar->transform().position(), Vec3(640, 620, 0));
    // And the anchors still follow a new screen size.
    canvas->Layout({1920, 1080});
    EXPECT_EQ(bar->transform().position(), Vec3(960, 980, 0));
    EXPECT_EQ(rt->CanvasRect(), (Rect{0, 980, 1920, 100}));
}

TEST(RectTransform, ACanvasCarriedByAMovingRigStaysOnTheScreen) {
    Engine engine;
    GameObject* rig = engine.world().CreateObject("Rig");
    GameObject* root = engine.world().CreateObject("Overlay", rig);
    auto* canvas = root->AddComponent<Canvas>();
    RectTransform* rt = TopBar(engine, root);
    GameObject* bar = &rt->gameObject();
    canvas->Layout({1280, 720});
    const Vec3 home = bar->transform().position();
    rig->transform().position({-2, -1.7f, 0});
    rig->transform().localScale({2, 2, 1});
    canvas->Layout({1280, 720});
    EXPECT_EQ(bar->transform().position(), home);
    EXPECT_EQ(bar->transform().lossyScale(), Vec3(1, 1, 1));
    EXPECT_EQ(rt->CanvasRect(), (Rect{0, 720, 1280, 100}));
}

}  // namespace
}  // namespace engine::ui::test
