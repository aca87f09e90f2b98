// Buttons, sliders, drop-downs and scroll views driven through the pointer, as a player would.
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

/// The world's own click dispatch: it reads the raw mouse release in its per-frame hook.
struct WorldClicks : Component {
    int releases = 0;
    bool overUi = false;
    void OnFrame() override {
        if (Input::GetMouseButtonUp(0)) {
            ++releases;
            overUi = EventSystem::current() && EventSystem::current()->IsPointerOverGameObject();
        }
    }
};

class WidgetTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    Button* MakeButton(GameObject* parent, const std::string& name, Rect r, int* clicks) {
        GameObject* go = MakeImage(parent, name, r);
        auto* b = go->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    GameObject* canvas = nullptr;
};

TEST_F(WidgetTest, ButtonClickAlsoReachesTheWorld) {
    int clicks = 0;
    MakeButton(canvas, "Play", {100, 100, 150, 50}, &clicks);
    auto* world = engine->world().CreateObject("Dispatcher")->AddComponent<WorldClicks>();
    Click({150, 120});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world->releases, 1);  // the interface did not consume the release
    EXPECT_TRUE(world->overUi);
    // A release over nothing of the interface is the world's alone.
    Click({600, 600});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world->releases, 2);
    EXPECT_FALSE(world->overUi);
}

TEST_F(WidgetTest, PlayScriptClickReachesAButton) {
    int clicks = 0;
    MakeButton(canvas, "Centre", {540, 310, 200, 100}, &clicks);
    std::string error;
    std::uint64_t end = 0;
    ASSERT_TRUE(input->scripted().QueueScript("click-at 0.5 0.5\n", input->state().Frame() + 1, {}, &error, &end))
        << error;
    Step(static_cast<int>(end - input->state().Frame()) + 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, PointerEventsInOrderAndClickNeedsPressAndReleaseOnIt) {
    std::vector<std::string> log;
    int clicks = 0;
    Button* b = MakeButton(canvas, "Btn", {100, 100, 200, 100}, &clicks);
    b->gameObject().AddComponent<PointerLog>()->out = &log;
    MakeRect(&b->gameObject(), "Label", {0, 0, 200, 100})->AddComponent<Text>()->text("Ok");

    MoveTo({150, 150});  // over the label: the button's object is entered through its child
    Press({150, 150});
    Release({160, 150});
    MoveTo({500, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"Btn:enter", "Btn:down", "Btn:up", "Btn:exit"}));
    EXPECT_EQ(clicks, 1);

    struct Case { Vec2 press, release; int clicks; const char* what; };
    const Case cases[] = {
        {{150, 150}, {500, 500}, 0, "released elsewhere"},
        {{500, 500}, {150, 150}, 0, "pressed elsewhere"},
        {{150, 150}, {290, 190}, 1, "moved but stayed on it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        Press(c.press);
        Release(c.release);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(WidgetTest, ResetInputMidPressEndsThePressUnclicked) {
    std::vector<std::string> log;
    int clicks = 0;
    Button* b = MakeButton(canvas, "Btn", {100, 100, 200, 100}, &clicks);
    b->gameObject().AddComponent<PointerLog>()->out = &log;
    Press({150, 150});
    input->state().ResetInputAxes();  // what a camera direction does when it ends
    Step();
    EXPECT_FALSE(b->isPointerDown());
    Release({150, 150});  // the held button was suppressed: this release is no edge
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"Btn:enter", "Btn:down", "Btn:up"}));
}

TEST_F(WidgetTest, PausedGameKeepsAWorkingMenu) {
    int clicks = 0;
    Button* b = MakeButton(canvas, "Resume", {100, 100, 200, 100}, &clicks);
    b->colors.highlightedColor = {1, 0, 0, 1};
    b->colors.fadeDuration = 0.1f;
    engine->clock().timeScale(0);
    MoveTo({150, 150});
    Step(10);  // a sixth of a second of real time; no game time passes
    EXPECT_EQ(b->targetGraphic->tint(), (Color{1, 0, 0, 1}));
    Click({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, NonInteractableGroupRefusesButStillBlocks) {
    int clicks = 0;
    GameObject* panel = MakeRect(canvas, "Panel", {0, 0, 1280, 720});
    auto* group = panel->AddComponent<CanvasGroup>();
    group->interactable = false;
    MakeButton(panel, "Btn", {100, 100, 200, 100}, &clicks);
    Click({150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(HitName({150, 150}), "Btn");
    group->interactable = true;
    Click({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ClickThatDestroysItsCanvasEndsCleanly) {
    // A menu button that loads another scene takes its own canvas down while being clicked.
    std::vector<std::string> log;
    GameObject* go = MakeImage(canvas, "Quit", {100, 100, 200, 100});
    go->AddComponent<PointerLog>()->out = &log;
    go->AddComponent<Button>()->onClick.AddListener([this] { engine->world().Destroy(canvas); });
    MoveTo({150, 150});
    Click({150, 150});
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Quit:enter", "Quit:down", "Quit:up"}));
    EXPECT_FALSE(events->IsPointerOverGameObject());
    EXPECT_TRUE(Canvas::RootCanvases().empty());
}

class SliderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* go = MakeImage(canvas, "Volume", {100, 100, 400, 20});
        slider = go->AddComponent<Slider>();
        GameObject* fillArea = MakeRect(go, "FillArea", {0, 0, 400, 20});
        GameObject* fill = MakeImage(fillArea, "Fill", {0, 0, 0, 0});
        slider->fillRect = fill->GetComponent<RectTransform>();
        GameObject* handleArea = MakeRect(go, "HandleArea", {0, 0, 400, 20});
        GameObject* handle = MakeImage(handleArea, "Handle", {-10, 0, 20, 20});
        slider->handleRect = handle->GetComponent<RectTransform>();
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, SettingFromCodeNotifiesEvenUnchanged) {
    struct Case { float set; float want; };
    const Case cases[] = {{0.8f, 0.8f}, {0.8f, 0.8f}, {1.5f, 1.f}, {-2.f, 0.f}};
    for (const Case& c : cases) slider->value(c.set);
    EXPECT_EQ(heard, (std::vector<float>{0.8f, 0.8f, 1.f, 0.f}));
    slider->SetValueWithoutNotify(0.25f);
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.25f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.25f);

    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->value(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4.f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
}

TEST_F(SliderTest, PressAndDragFollowThePointer) {
    Press({200, 110});  // a quarter along
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0], 0.25f, 1e-4f);
    // Dragging past the end pins the value; holding still raises nothing more.
    MoveTo({300, 110});
    MoveTo({900, 300});
    MoveTo({900, 300});
    Release({900, 300});
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_NEAR(heard[1], 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(heard[2], 1.f);
    // The fill follows on screen once laid out.
    Step();
    EXPECT_NEAR(slider->fillRect->CanvasRect().width, 400, 1e-3f);
}

TEST_F(WidgetTest, DropdownSetQuietlyThenChosenByPointer) {
    GameObject* go = MakeImage(canvas, "Resolution", {100, 500, 300, 40});
    auto* dd = go->AddComponent<Dropdown>();
    GameObject* caption = MakeRect(go, "Caption", {0, 0, 300, 40});
    dd->captionText = caption->AddComponent<Text>();
    int under = 0;
    MakeButton(canvas, "Beneath", {100, 300, 300, 100}, &under);  // hidden by the open list
    std::vector<int> heard;

    dd->AddOptions({"1280x720 : 60", "1600x900 : 60", "1920x1080 : 60"});
    dd->SetValueWithoutNotify(2);
    dd->onValueChanged.AddListener([&](int v) { heard.push_back(v); });
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(dd->captionText->text(), "1920x1080 : 60");
    dd->value(2);   // unchanged: silent
    dd->value(9);   // clamped to the last option: unchanged, silent
    EXPECT_TRUE(heard.empty());

    Click({200, 520});
    ASSERT_TRUE(dd->expanded());
    // Rows of 30 below the widget (top at y = 500, 4 pixels of padding): row 1 spans 466..436.
    Click({200, 450});
    EXPECT_FALSE(dd->expanded());
    EXPECT_EQ(heard, (std::vector<int>{1}));
    EXPECT_EQ(dd->captionText->text(), "1600x900 : 60");

    // A press off the open list only closes it: nothing beneath is clicked.
    Click({200, 520});
    ASSERT_TRUE(dd->expanded());
    Click({200, 320});
    EXPECT_FALSE(dd->expanded());
    EXPECT_EQ(under, 0);
    EXPECT_EQ(heard.size(), 1u);
    Click({200, 320});
    EXPECT_EQ(under, 1);
}

// Thirty display modes under a widget 400 pixels above the screen's bottom: thirteen rows of 30
// fit (392 of room), so the list shows thirteen and scrolls; none is ever drawn off screen.
class LongDropdownTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* go = MakeImage(canvas, "Resolution", {100, 400, 300, 40});
        dd = go->AddComponent<Dropdown>();
        std::vector<std::string> modes;
        for (int i = 0; i < 30; ++i) modes.push_back("mode " + std::to_string(i));
        dd->AddOptions(modes);
        dd->onValueChanged.AddListener([this](int v) { heard.push_back(v); });
        MakeButton(canvas, "Beneath", {100, 0, 300, 400}, &under);
    }
    void Wheel(Vec2 p, float dy) {
        Next(InputAction::PointerMove(p));
        Next(InputAction::Wheel({0, dy}));
        Step();
    }
    /// The screen point over the shown row `row` (0: the top one).
    static Vec2 Row(int row) { return {200, 400 - 4 - 30 * (static_cast<float>(row) + 0.5f)}; }
    Dropdown* dd = nullptr;
    std::vector<int> heard;
    int under = 0;
};

TEST_F(LongDropdownTest, OpensOnTheSelectedRowAndKeepsAboveTheScreensBottom) {
    struct Case {
        int selected, maxVisible, shown, first;
    };
    const Case cases[] = {
        {0, 0, 13, 0},    // at the top
        {20, 0, 13, 14},  // in the middle of the window
        {29, 0, 13, 17},  // the last: the window ends with the list
        {20, 5, 5, 18},   // an authored limit below the room
        {20, 40, 13, 14}, // one above it: the room still holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "selected " << c.selected << ", at most " << c.maxVisible);
        dd->maxVisibleOptions = c.maxVisible;
        dd->SetValueWithoutNotify(c.selected);
        Click({200, 420});
        ASSERT_TRUE(dd->expanded());
        EXPECT_EQ(dd->VisibleOptionCount(), c.shown);
        EXPECT_EQ(dd->FirstShownOption(), c.first);
        EXPECT_GE(dd->ListRect().y, -400.f);  // the widget's local space: the screen's bottom is 400 below it
        Click({200, 420});
        ASSERT_FALSE(dd->expanded());
    }
    EXPECT_TRUE(heard.empty());
}

TEST_F(LongDropdownTest, WheelScrollsTheOpenListWithinItsEnds) {
    Click({200, 420});
    ASSERT_TRUE(dd->expanded());
    Wheel(Row(3), -1);  // towards the player: further down the list
    EXPECT_EQ(dd->FirstShownOption(), 1);
    Wheel(Row(3), -3);
    EXPECT_EQ(dd->FirstShownOption(), 4);
    Wheel(Row(3), -0.25f);  // a touchpad's fraction of a notch still moves a row
    EXPECT_EQ(dd->FirstShownOption(), 5);
    Wheel(Row(3), -100);
    EXPECT_EQ(dd->FirstShownOption(), 17);
    // Off the list the wheel leaves it alone.
    Wheel({900, 600}, 5);
    EXPECT_EQ(dd->FirstShownOption(), 17);
    // The bottom row is now the last mode, and a click there chooses it.
    Click(Row(12));
    EXPECT_FALSE(dd->expanded());
    EXPECT_EQ(heard, (std::vector<int>{29}));
    EXPECT_EQ(under, 0);
    Click({200, 420});
    Wheel(Row(0), 100);
    EXPECT_EQ(dd->FirstShownOption(), 0);
    Click(Row(0));
    EXPECT_EQ(heard, (std::vector<int>{29, 0}));
}

TEST_F(LongDropdownTest, AShortListNeverScrolls) {
    dd->ClearOptions();
    dd->AddOptions({"1920x1080 : 60", "1280x720 : 60"});
    Click({200, 420});
    ASSERT_TRUE(dd->expanded());
    EXPECT_EQ(dd->VisibleOptionCount(), 2);
    Wheel(Row(1), -2);
    EXPECT_EQ(dd->FirstShownOption(), 0);
    Click(Row(1));
    EXPECT_EQ(heard, (std::vector<int>{1}));
}

class ScrollTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // A 200-high view over 1000 of content, with a vertical bar beside it.
        GameObject* view = MakeImage(canvas, "View", {100, 100, 300, 200});
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        GameObject* content = MakeRect(view, "Content", {0, -800, 300, 1000});
        scroll->content = content->GetComponent<RectTransform>();
        MakeButton(content, "Item", {0, 900, 300, 50}, &clicks);  // near the top: visible at first
        GameObject* barGo = MakeImage(canvas, "Bar", {400, 100, 20, 200});
        bar = barGo->AddComponent<Scrollbar>();
        GameObject* handle = MakeImage(barGo, "Handle", {0, 0, 0, 0});
        handle->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
        bar->handleRect = handle->GetComponent<RectTransform>();
        scroll->verticalScrollbar = bar;
        scroll->enabled(false);  // wire the bar the way a loaded scene does: before enabling
        scroll->enabled(true);
        scroll->onBeginDrag.AddListener([this] { log.push_back("begin"); });
        scroll->onEndDrag.AddListener([this] { log.push_back("end"); });
        Step();
    }
    ScrollRect* scroll = nullptr;
    Scrollbar* bar = nullptr;
    int clicks = 0;
    std::vector<std::string> log;
};

TEST_F(ScrollTest, DragBeginsPastTheThresholdMovesAndClamps) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    EXPECT_FLOAT_EQ(bar->size(), 0.2f);
    Press({200, 225});          // on the item
    MoveTo({200, 230});         // under the threshold: still a press
    EXPECT_TRUE(log.empty());
    MoveTo({200, 425});         // 200 up: the content follows the pointer
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);
    MoveTo({200, 2000});        // far past the bottom of the content: clamped
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
    MoveTo({200, -5000});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    Release({200, -5000});
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(clicks, 0);       // the drag took the press away from the item
    Step();
    EXPECT_FLOAT_EQ(bar->value(), 1.f);

    // A short drag ends with the item still under the pointer (it moved along): still no click.
    Press({200, 215});
    MoveTo({200, 240});
    Release({200, 240});
    EXPECT_EQ(HitName({200, 240}), "Item");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log.size(), 4u);
    scroll->verticalNormalizedPosition(1);
    Step();

    // Without movement the item is clicked and no drag is told.
    Click({200, 225});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(ScrollTest, ScrollbarValueDrivesTheContent) {
    std::vector<Vec2> moved;
    scroll->onValueChanged.AddListener([&](Vec2 v) { moved.push_back(v); });
    bar->value(0.5f);  // what a scrolling tween does every frame
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_NEAR(scroll->content->anchoredPosition.y, -400, 1e-3f);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NEAR(moved[0].y, 0.5f, 1e-4f);
    Step();
    // The item went out of the view: the mask keeps it from being hit.
    EXPECT_EQ(HitName({200, 225}), "View");
    scroll->verticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(bar->value(), 0.f);
    // The wheel: one notch toward the user shows what is further down, clamped at the end.
    scroll->verticalNormalizedPosition(1);
    Next(InputAction::PointerMove({200, 200}));
    Next(InputAction::Wheel({0, -1}));
    Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 20.f / 800, 1e-4f);
    Next(InputAction::Wheel({0, 5}));
    Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
}

}  // namespace
}  // namespace engine::ui::test
