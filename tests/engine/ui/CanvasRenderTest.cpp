// A canvas with every widget kind drawn with the render core at 1920x1080 and 1280x720, with
// the development overlay on top. The pictures go to the build tree (ui_out/) to be looked
// at; the checks below hold the parts a person would notice: fill, clipping, crisp edges,
// text inside its box, overlay buttons stacked from the lower left.
#include "engine/object/Transform.h"
#include "engine/content/AssetRoots.h"
#include "engine/render/Camera.h"
#include "engine/render/Camera2D.h"
#include "engine/input/InputState.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/DevOverlay.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiRendering.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TwoWorldLayers.h"
#include "tests/support/TwoWorldSortingLayers.h"

#include <filesystem>

namespace engine::ui::test {
namespace {

constexpr Color kBackground{0.12f, 0.13f, 0.16f, 1};
constexpr Color kFill{0.95f, 0.55f, 0.1f, 1};
constexpr Color kEdge{1, 0, 0, 1};
constexpr Color kTitle{1, 1, 0, 1};
constexpr Color kCredits{0.4f, 1, 0.6f, 1};

std::string OutDir() {
    auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ui_out";
    std::filesystem::create_directories(dir);
    return dir.string();
}

Rgba8 Px(Color c) {
    auto b = [](float f) { return static_cast<std::uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

class CanvasRenderTest : public UiFixture {
protected:
    engine::test::TwoWorldLayers layers;
    engine::test::TwoWorldSortingLayers sortingLayers;
    static void SetUpTestSuite() {
        std::string error;
        device_ = RenderDevice::Create({.width = 640, .height = 360, .hidden = true, .vsync = false}, &error);
        setupError_ = error;
    }
    static void TearDownTestSuite() { device_.reset(); }
    void SetUp() override {
        ASSERT_TRUE(device_) << setupError_;
        UiFixture::SetUp();
    }

    Text* Label(GameObject* parent, const std::string& name, Rect r, const std::string& s, int size,
                TextAnchor a = TextAnchor::MiddleCenter, Color c = Color::White()) {
        auto* t = MakeRect(parent, name, r)->AddComponent<Text>();
        t->text(s);
        t->fontSize = size;
        t->alignment = a;
        t->color = c;
        return t;
    }
    Image* Box(GameObject* parent, const std::string& name, Rect r, Color c) {
        auto* img = MakeImage(parent, name, r)->GetComponent<Image>();
        img->color = c;
        return img;
    }

    /// Every widget kind on one overlay canvas laid out at 1920x1080.
    void BuildGallery() {
        GameObject* root = MakeCanvas("Gallery");
        auto* canvas = root->GetComponent<Canvas>();
        canvas->scaleWithScreenSize = true;
        canvas->referenceResolution = {1920, 1080};
        Box(root, "Background", {0, 0, 1920, 1080}, kBackground);
        Label(root, "Title", {0, 980, 1920, 80}, "Zeri interface gallery", 56, TextAnchor::MiddleCenter, kTitle)
            ->fontStyle = FontStyle::Bold;

        // Buttons: normal, and one refused by a non-interactable group (drawn in its disabled tint).
        const char* names[] = {"Play", "Continue", "Credits"};
        for (int i = 0; i < 3; ++i) {
            GameObject* holder = MakeRect(root, std::string("Holder") + names[i], {80, 820.f - i * 110, 360, 90});
            if (i == 1) holder->AddComponent<CanvasGroup>()->interactable = false;
            Box(holder, names[i], {0, 0, 360, 90}, {0.25f, 0.45f, 0.85f, 1})->gameObject().AddComponent<Button>();
            Label(holder, std::string(names[i]) + "Label", {0, 0, 360, 90}, names[i], 34);
        }

        // A sliced frame from a sprite made here: 8-pixel border kept, centre stretched.
        engine::Image frame(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                frame.Set(x, y, (x < 8 || y < 8 || x >= 24 || y >= 24) ? Rgba8{230, 230, 240, 255} : Rgba8{60, 70, 90, 255});
        spritePath_ = OutDir() + "/frame.png";
        ASSERT_TRUE(frame.SavePng(spritePath_));
        Image* sliced = Box(root, "Sliced", {80, 120, 360, 340}, Color::White());
        AssetRoots::Set({ZERI_ASSET_DIR, ZERI_GENERATED_DIR, OutDir()});  // content names no file outside its folders
        sliced->sprite = "frame";
        sliced->type = ImageType::Sliced;
        sliced->border = {8, 8, 8, 8};
        Label(&sliced->gameObject(), "SlicedText", {24, 24, 312, 292},
              "A sliced frame keeps its border. This paragraph wraps inside its box at any size.", 26,
              TextAnchor::UpperLeft);

        // Slider with background, fill and handle.
        GameObject* sl = MakeImage(root, "Music", {560, 820, 600, 24});
        sl->GetComponent<Image>()->color = {0.3f, 0.3f, 0.35f, 1};
        auto* slider = sl->AddComponent<Slider>();
        GameObject* fillArea = MakeRect(sl, "FillArea", {0, 0, 600, 24});
        auto* fill = Box(fillArea, "Fill", {0, 0, 0, 0}, kFill);
        fill->rectTransform()->SetAnchors({0, 0}, {0, 1});
        slider->fillRect = fill->rectTransform();
        GameObject* handleArea = MakeRect(sl, "HandleArea", {0, 0, 600, 24});
        auto* handle = Box(handleArea, "Handle", {-18, -12, 36, 48}, Color::White());
        slider->handleRect = handle->rectTransform();
        slider->SetValueWithoutNotify(0.7f);
        Label(root, "MusicLabel", {560, 860, 600, 40}, "Music volume", 28, TextAnchor::LowerLeft);

        // Bar loader: a filled image at 60 %.
        Box(root, "BarBack", {560, 700, 600, 40}, {0.2f, 0.2f, 0.2f, 1});
        Image* bar = Box(root, "Bar", {560, 700, 600, 40}, kFill);
        bar->type = ImageType::Filled;
        bar->fillAmount(0.6f);

        // Drop-down, open.
        auto* ddBack = Box(root, "Resolution", {560, 560, 600, 60}, Color::White());
        auto* dd = ddBack->gameObject().AddComponent<Dropdown>();
        dd->captionText = Label(&ddBack->gameObject(), "Caption", {16, 0, 568, 60}, "", 28, TextAnchor::MiddleLeft,
                                {0.1f, 0.1f, 0.1f, 1});
        dd->itemHeight = 44;
        dd->fontSize = 26;
        dd->AddOptions({"1280x720 : 60", "1600x900 : 60", "1920x1080 : 60"});
        dd->SetValueWithoutNotify(2);
        dd->Show();

        // Half-transparent panel through a canvas group.
        GameObject* faded = MakeRect(root, "Faded", {560, 80, 600, 120});
        faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
        Box(faded, "FadedBox", {0, 0, 600, 120}, {0.9f, 0.2f, 0.6f, 1});
        Label(faded, "FadedText", {0, 0, 600, 120}, "Canvas group at half alpha", 30);

        // An edge test quad: pure red on the background.
        Box(root, "Edge", {1500, 880, 200, 80}, kEdge);

        // Credits scroll view with a long wrapped list, masked, with a vertical scrollbar.
        GameObject* view = MakeImage(root, "Credits", {1240, 120, 560, 720});
        view->GetComponent<Image>()->color = {0.05f, 0.05f, 0.07f, 1};
        view->AddComponent<RectMask2D>();
        auto* scroll = view->AddComponent<ScrollRect>();
        std::string credits;
        for (int i = 1; i <= 60; ++i) credits += "Credit line " + std::to_string(i) + ": a name and a role\n";
        GameObject* content = MakeRect(view, "Content", {0, 720 - 2400, 560, 2400});
        Label(content, "CreditsText", {20, 0, 520, 2400}, credits, 28, TextAnchor::UpperCenter, kCredits);
        scroll->content = content->GetComponent<RectTransform>();
        GameObject* sb = MakeImage(root, "CreditsBar", {1810, 120, 24, 720});
        sb->GetComponent<Image>()->color = {0.25f, 0.25f, 0.3f, 1};
        auto* bar2 = sb->AddComponent<Scrollbar>();
        auto* sbHandle = Box(sb, "CreditsHandle", {0, 0, 0, 0}, {0.8f, 0.8f, 0.85f, 1});
        sbHandle->rectTransform()->SetAnchors({0, 0}, {1, 1});
        bar2->handleRect = sbHandle->rectTransform();
        scroll->verticalScrollbar = bar2;
        scroll->enabled(false);
        scroll->enabled(true);
        Canvas::SetScreenSize({1920, 1080});
        Canvas::ForceUpdateCanvases();
        scroll->verticalNormalizedPosition(0.5f);
        scroll->UpdateScrollbars();
    }

    engine::Image Draw(int w, int h, bool overlay) {
        Step();  // the event system tints widgets from their canvas groups
        auto target = std::make_shared<RenderTarget>(w, h);
        Camera2D clear;
        clear.targetTexture = target;
        clear.backgroundColor = {0, 0, 0, 1};
        SpriteBatcher(*device_).Render(clear, DrawList{});  // a camera's clear, as the world would
        UiRenderer ui(*device_);
        ui.DrawOverlays({float(w), float(h)}, target);
        if (overlay) {
            auto dev = DevOverlay::Create(*device_);
            EXPECT_TRUE(dev);
            if (dev) {
                const char* scenes[] = {"Boot", "MainMenu", "Level1"};
                auto pass = DevOverlay::AddPass([&](DevOverlay& o) {
                    for (int i = 0; i < 3; ++i) o.Button(scenes[i], {0, h - 50.f * (i + 1), 150, 50});
                    o.Label("60 FPS", {w - 90.f, 10});
                });
                dev->RunFrame({float(w), float(h)}, 1.f / 60, nullptr, target);
                DevOverlay::RemovePass(pass);
            }
        }
        return target->ReadPixels();
    }

    static inline std::unique_ptr<RenderDevice> device_;
    static inline std::string setupError_;
    std::string spritePath_;
};

TEST_F(CanvasRenderTest, GalleryAtBothScreenSizes) {
    BuildGallery();
    struct Case { int w, h; };
    for (const Case c : {Case{1920, 1080}, Case{1280, 720}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const engine::Image img = Draw(c.w, c.h, true);
        ASSERT_EQ(img.Width(), c.w);
        EXPECT_TRUE(img.SavePng(OutDir() + "/gallery_" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".png"));
        const float k = c.w / 1920.f;  // reference pixels to screen pixels
        auto at = [&](float x, float y) { return img.At(int(x * k), int(y * k)); };

        // The bar shows 60 %: filled at 55 %, background at 65 %.
        EXPECT_LE(ColorDistance(at(560 + 600 * 0.55f, 720), Px(kFill)), 3);
        EXPECT_GT(ColorDistance(at(560 + 600 * 0.65f, 720), Px(kFill)), 100);

        // Crisp edges: along a row through the red quad every pixel is red or background.
        const int row = int(920 * k);
        int red = 0;
        for (int x = int(1460 * k); x < int(1740 * k); ++x) {
            const Rgba8 p = img.At(x, row);
            const bool isRed = ColorDistance(p, Px(kEdge)) <= 2, isBack = ColorDistance(p, Px(kBackground)) <= 2;
            EXPECT_TRUE(isRed || isBack) << "x " << x;
            red += isRed;
        }
        EXPECT_NEAR(red, 200 * k, 1.5);

        // Title glyphs lie inside the title box; the credits never leave their view.
        int titleIn = 0, titleOut = 0, creditsIn = 0, creditsOut = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const Rgba8 p = img.At(x, y);
                const float rx = x / k, ry = y / k;
                if (p.r > 200 && p.g > 200 && p.b < 40) ((ry >= 980 && ry <= 1060) ? titleIn : titleOut)++;
                if (ColorDistance(p, Px(kCredits)) <= 6) {
                    const bool inView = rx >= 1239 && rx <= 1801 && ry >= 119 && ry <= 841;
                    (inView ? creditsIn : creditsOut)++;
                }
            }
        EXPECT_GT(titleIn, 500);
        EXPECT_EQ(titleOut, 0);
        EXPECT_GT(creditsIn, 500);
        EXPECT_EQ(creditsOut, 0);

        // Overlay scene buttons: 150 x 50 screen pixels stacked from the lower left, whatever the scale.
        for (int i = 0; i < 3; ++i) {
            const Rgba8 p = img.At(5, 50 * i + 3);
            EXPECT_NE(p, Px(kBackground)) << "button " << i;
        }
        EXPECT_EQ(img.At(160, 25), Px(kBackground));
    }
}

TEST_F(CanvasRenderTest, TruncatedTextDropsTheLinesThatDoNotFit) {
    GameObject* root = MakeCanvas("Canvas");
    // Four lines in a box two and a half lines high, at the top of the box.
    Text* t = Label(root, "Lines", {100, 100, 400, 0}, "one\ntwo\nthree\nfour", 40, TextAnchor::UpperLeft, kTitle);
    UiRenderer ui(*device_);
    const TextStyle style{.font = kDefaultFont, .size = 40};
    const float line = ui.text().Measure("Ag", style).y;
    t->rectTransform()->sizeDelta.y = 2.5f * line;
    auto target = std::make_shared<RenderTarget>(640, 360);
    Camera2D clear;
    clear.targetTexture = target;
    SpriteBatcher(*device_).Render(clear, DrawList{});
    ui.DrawOverlays({640, 360}, target);
    const engine::Image img = target->ReadPixels();
    int lowest = 10000, highest = -1;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x)
            if (const Rgba8 p = img.At(x, y); p.r > 128 && p.g > 128 && p.b < 60) lowest = std::min(lowest, y), highest = std::max(highest, y);
    const float top = 100 + 2.5f * line;
    EXPECT_LE(highest, top);
    // Two whole lines drawn: nothing in the half line below them, where "three" would be cut.
    EXPECT_GE(lowest, top - 2 * line - 1);
    EXPECT_LT(lowest, top - 1.5f * line);  // the second line's glyphs do reach down
}

TEST_F(CanvasRenderTest, RenderSystemFrameDrawsCanvasesThenTheOverlay) {
    RenderSystem& render = InstallRenderSystem(*engine, device_.get());
    render.presentEachFrame = false;
    InstallUiRendering(render);
    GameObject* root = MakeCanvas("Hud");
    Box(root, "Corner", {0, 0, 100, 100}, kEdge);  // screen pixels: the device is 640x360
    int passes = 0;
    GameObject* owner = engine->world().CreateObject("Switcher");
    DevOverlay::AddPass([&](DevOverlay& o) {
        ++passes;
        o.Button("Boot", {0, 360 - 50, 150, 50});
    }, owner);
    Step();
    render.RenderFrame();
    const engine::Image frame = device_->ReadFrame();
    EXPECT_EQ(frame.At(50, 80), Px(kEdge));              // the canvas, over the black frame
    EXPECT_NE(frame.At(20, 20), Px(kEdge));              // under the overlay's button
    EXPECT_EQ(frame.At(300, 200), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(passes, 2);                                // the engine's frame and ours
    engine->world().Destroy(owner);
    Step();
}

TEST_F(CanvasRenderTest, OverlayButtonsClickFromEngineInputEvenInOneFrame) {
    auto dev = DevOverlay::Create(*device_);
    ASSERT_TRUE(dev);
    const float h = 720;
    std::vector<int> clicked;
    GameObject* owner = engine->world().CreateObject("SceneSwitcher");
    DevOverlay::AddPass([&](DevOverlay& o) {
        for (int i = 0; i < 3; ++i)
            if (o.Button("Scene" + std::to_string(i), {0, h - 50.f * (i + 1), 150, 50})) clicked.push_back(i);
    }, owner);
    InputState st;
    auto frame = [&](std::vector<InputAction> actions) {
        st.BeginFrame();
        for (auto& a : actions) st.Apply(a);
        dev->RunFrame({1280, h}, 1.f / 60, &st);
    };
    frame({InputAction::PointerMove({75, 75})});  // over the second button from the bottom
    frame({InputAction::MouseDown(0), InputAction::MouseUp(0)});
    frame({});
    EXPECT_EQ(clicked, (std::vector<int>{1}));
    frame({InputAction::PointerMove({400, 75}), InputAction::MouseDown(0)});
    frame({InputAction::MouseUp(0)});
    frame({});
    EXPECT_EQ(clicked.size(), 1u);  // pressed beside the stack: nothing
    // The pass goes with its owner.
    engine->world().Destroy(owner);
    frame({});
    EXPECT_EQ(DevOverlay::passCount(), 0u);
}

/// Stands in for the render layer's camera component.
struct CameraHolder : Component {
    Camera2D camera;
};

TEST_F(CanvasRenderTest, CameraCanvasCoversItsCamerasViewport) {
    GameObject* camObject = engine->world().CreateObject("Cam");
    Component* first = camObject->AddComponent<PointerLog>();  // what a reference to the object reads as
    auto* holder = camObject->AddComponent<CameraHolder>();
    holder->camera.rect = {0.5f, 0, 0.5f, 1};  // the right half of the screen
    holder->camera.targetTexture = std::make_shared<RenderTarget>(1280, 720);
    Canvas::SetCameraResolver([](Component& c) -> Camera2D* {
        auto* h = dynamic_cast<CameraHolder*>(&c);
        return h ? &h->camera : nullptr;
    });
    GameObject* root = MakeCanvas("Inventory");
    auto* canvas = root->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = first;
    Box(root, "Slot", {0, 0, 100, 100}, kFill);
    Box(root, "Corner", {540, 620, 100, 100}, kEdge);  // the canvas's upper-right corner

    EXPECT_EQ(HitName({650, 50}), "Slot");
    EXPECT_EQ(HitName({1270, 710}), "Corner");
    EXPECT_EQ(HitName({50, 50}), "");
    EXPECT_EQ(canvas->pixelSize(), Vec2(640, 720));

    UiRenderer ui(*device_);
    ui.DrawOverlays({1280, 720});  // not an overlay: draws nothing of it
    EXPECT_EQ(ui.LastStats().sprites, 0);
    // Drawn as the render system draws it: its quads among the camera's sprites, by the camera.
    {
        DrawList drawn;
        ui.AppendCameraCanvases(holder->camera, {1280, 720}, drawn);
        holder->camera.SetScreenSize(1280, 720);
        SpriteBatcher batcher(*device_);
        batcher.Render(holder->camera, drawn);
    }
    const engine::Image img = holder->camera.targetTexture->ReadPixels();
    EXPECT_EQ(img.At(650, 50), Px(kFill));
    EXPECT_EQ(img.At(1275, 715), Px(kEdge));
    EXPECT_NE(img.At(50, 50), Px(kFill));
    // On the camera's view in world units, with the canvas's sort keys. The view here is 6 high
    // and 6 x 640/720 wide around (10, 5).
    holder->camera.position = {10, 5, -10};
    holder->camera.orthographicSize = 3;
    canvas->sortingLayerName = "inventory";
    canvas->sortingOrder = 40;
    DrawList list;
    ui.AppendCameraCanvases(holder->camera, {1280, 720}, list);
    ASSERT_EQ(list.Items().size(), 2u);
    const float w = 6 * 640.f / 720.f;
    const Bounds slot = ItemBounds(list.Items()[0]), corner = ItemBounds(list.Items()[1]);
    EXPECT_NEAR(slot.min.x, 10 - w / 2, 1e-4f);
    EXPECT_NEAR(slot.min.y, 2, 1e-4f);
    EXPECT_NEAR(slot.max.y, 2 + 100 * 6 / 720.f, 1e-4f);
    EXPECT_NEAR(corner.max.x, 10 + w / 2, 1e-4f);
    EXPECT_NEAR(corner.max.y, 8, 1e-4f);
    EXPECT_EQ(list.Items()[0].sortingLayer, SortingLayers::Project().IndexOf("inventory"));
    EXPECT_EQ(list.Items()[1].sortingOrder, 40);
    // The other world's camera is off: its canvas is neither drawn nor hit.
    holder->camera.enabled = false;
    EXPECT_EQ(HitName({650, 50}), "");
    Canvas::SetCameraResolver(nullptr);
}

TEST_F(CanvasRenderTest, ACameraCanvasLiesAmongItsCamerasSpritesBySortingLayer) {
    AssetRoots::Set({ZERI_ASSET_DIR, ZERI_GENERATED_DIR});
    RenderSystem& render = InstallRenderSystem(*engine, device_.get());
    InstallUiRendering(render);
    GameObject* camObject = engine->world().CreateObject("Main Camera");
    camObject->tag("MainCamera");
    camObject->transform().position({3, 2, -10});
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize(1.8f);  // 360 px high: 100 px a unit, the view's lower-left at (-0.2, 0.2)
    GameObject* root = MakeCanvas("Inventory");
    auto* canvas = root->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->sortingLayerName = "inventory";
    Box(root, "Slot", {0, 0, 200, 200}, kFill);
    // Under the slot: a scene sprite on the top scene layer, and a carried item above the slot's layer.
    auto square = [&](const char* name, Vec3 at, Color c, const char* layer) {
        GameObject* go = engine->world().CreateObject(name);
        go->transform().position(at);
        go->transform().localScale({0.4f / 0.04f, 0.4f / 0.04f, 1});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite("art/common/white");
        r->color(c);
        r->sortingLayerName(layer);
    };
    const Color scenery{0, 0, 1, 1}, carried{0, 1, 0, 1};
    square("Scenery", {0.3f, 0.7f, 0}, scenery, "foreground");  // 50 px from the lower-left
    square("Carried", {1.3f, 1.7f, 0}, carried, "UI");          // 150 px
    render.presentEachFrame = false;
    Step();
    const engine::Image shot = device_->ReadFrame();
    ASSERT_TRUE(shot.SavePng(OutDir() + "/camera_canvas_layers.png"));
    EXPECT_EQ(shot.At(50, 50), Px(kFill)) << "the slot covers the scenery";
    EXPECT_EQ(shot.At(150, 150), Px(carried)) << "the carried item is drawn over the slot";
    EXPECT_EQ(shot.At(250, 250), Px(Color{0, 0, 0, 1})) << "past the slot, the camera's background";
}

}  // namespace
}  // namespace engine::ui::test
