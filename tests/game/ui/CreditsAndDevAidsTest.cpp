// The credits' scroll and lists, the legal links and the development aids (frame rate, scene
// buttons' labels, the speed and reset keys, the level picker's loader).
#include "engine/content/AssetRoots.h"
#include "engine/input/InputSystem.h"
#include "engine/persist/System.h"
#include "engine/script/EngineTypes.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/core/LevelUnlocker.h"
#include "game/core/LoadingProgressBarManager.h"
#include "game/ui/CreditsRollList.h"
#include "game/ui/FpsDisplay.h"
#include "game/ui/PrivacyPolicy.h"
#include "game/ui/ResetScene.h"
#include "game/ui/SceneSwitcher.h"
#include "game/ui/SceneTimeSkipper.h"
#include "game/ui/ScrollCredit.h"
#include "game/ui/SelectScene.h"
#include "game/ui/TermsAndConditions.h"
#include "tests/game/support/GameFixture.h"

namespace game::test {
namespace {

// Adds the engine's own types and a scripted input system to the running game. The types are
// registered after the base SetUp because that clears the registry.
class UiAidsTest : public GameFixture {
protected:
    engine::InputSystem* input = nullptr;
    void SetUp() override {
        GameFixture::SetUp();
        engine::RegisterEngineTypes();
        input = &engine::InstallInputSystem(*engine);
    }
    // Queues the action for the coming frame and steps that frame, so its effect can be checked as
    // soon as this returns. A key stays down until the matching KeyUp is sent.
    void Key(engine::InputAction a) {
        input->scripted().Queue(input->state().Frame() + 1, a);
        StepFrames(1);
    }
    // Counts warnings as well as errors, so a test that expects one also proves that no warning
    // came with it.
    int Errors() const {
        int n = 0;
        for (auto& e : engine::Log::Record()) n += e.level == engine::LogLevel::Error || e.level == engine::LogLevel::Warning;
        return n;
    }
};

// Builds a scroll view, its bar and the credits scroller, but leaves the view inactive. A test
// sets its options and the bar first, then activates the object to start the delay. The bar stands
// at 1 for the top of the list and 0 for the end.
class ScrollCreditTest : public UiAidsTest {
protected:
    engine::ui::ScrollRect* scroll = nullptr;
    engine::ui::Scrollbar* bar = nullptr;
    ScrollCredit* credit = nullptr;
    void SetUp() override {
        UiAidsTest::SetUp();
        auto* go = Make("Scroll View");
        go->SetActive(false);
        scroll = go->AddComponent<engine::ui::ScrollRect>();
        bar = Make("Scrollbar")->AddComponent<engine::ui::Scrollbar>();
        bar->value(1);
        scroll->verticalScrollbar = bar;
        credit = go->AddComponent<ScrollCredit>();
        credit->scroll = scroll;
    }
    // Raises the scroll view's own drag events without any pointer input. The bar does not move by
    // itself, so a test sets its value to say where the player dragged it.
    void Drag() { scroll->onBeginDrag.Invoke(); }
    void Release() { scroll->onEndDrag.Invoke(); }
};

TEST_F(ScrollCreditTest, ScrollsTheWholeListInTwentySecondsAfterItsDelay) {
    bar->value(0);  // as a scene opens: the scroll view puts its bar at the top only later
    credit->gameObject().SetActive(true);
    StepSeconds(0.5f);
    bar->value(1);
    // 1.4 s have passed in all, just short of the 1.5 s delay. The next 0.2 s carries the time to
    // 1.6 s, past it.
    StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(bar->value(), 1) << "waits a second and a half";
    EXPECT_FALSE(credit->scrolling());
    StepSeconds(0.2f);
    ASSERT_TRUE(credit->scrolling());
    // The length is the bar's value divided by 0.05 a second: 1 / 0.05 = 20 s. Had it been worked
    // out from the 0 the bar held on activation, there would be nothing to scroll.
    EXPECT_FLOAT_EQ(credit->tween.Duration(), 20) << "timed from where the bar stands when it starts";
    StepSeconds(0.2f);
    EXPECT_LT(bar->value(), 1);
    StepSeconds(20);
    EXPECT_FLOAT_EQ(bar->value(), 0);
}

TEST_F(ScrollCreditTest, ADragBeforeTheFirstScrollHoldsItUntilASecondAfterTheDrag) {
    credit->gameObject().SetActive(true);
    StepSeconds(1);
    Drag();
    // Two seconds after activation the 1.5 s delay would have run out, so a start that was merely
    // late would show here.
    StepSeconds(1);
    EXPECT_FALSE(credit->scrolling()) << "the delayed start was called off";
    Release();
    // The wait after a release is one second: 0.9 s is too early, 1.1 s is enough.
    StepSeconds(0.9f);
    EXPECT_FALSE(credit->scrolling());
    StepSeconds(0.2f);
    EXPECT_TRUE(credit->scrolling());
}

TEST_F(ScrollCreditTest, ADragStopsItAndOneSecondAfterTheLastDragItGoesOnFromThere) {
    credit->gameObject().SetActive(true);
    // The delay takes half of this, so the drag lands about 1.5 s into the scroll.
    StepSeconds(3);
    Drag();
    const float held = bar->value();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(bar->value(), held) << "the drag killed the scroll";
    bar->value(0.5f);  // where the player left it
    Release();
    StepSeconds(0.5f);
    Drag();  // a second drag, ended within the second
    Release();
    // The wait runs from the first release: 0.5 + 0.45 = 0.95 s is still too early, and the next
    // 0.1 s brings it to 1.05 s. The second release is then only 0.55 s old and has not put the
    // restart off.
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f) << "nothing before a second has passed";
    StepSeconds(0.1f);
    ASSERT_TRUE(credit->tween.IsValid());
    EXPECT_FLOAT_EQ(credit->tween.Duration(), 10) << "0.5 of the list at 0.05 a second";
    StepSeconds(1);
    // The scroll restarted about 0.05 s before the last check and has run one second since. Had
    // the second release started it anew, about 0.55 s would have elapsed.
    EXPECT_NEAR(credit->tween.Elapsed(), 1.05f, 0.05f) << "one restart only: the second release was dropped";
    EXPECT_LT(bar->value(), 0.5f);
}

TEST_F(ScrollCreditTest, TheListStaysWhereTheDragLeftItWhenToldSo) {
    credit->stopScrollOnDrag = true;
    credit->gameObject().SetActive(true);
    // Half a second into the scroll, so the drag stops a list that is moving.
    StepSeconds(2);
    Drag();
    bar->value(0.7f);
    Release();
    // Three times the usual one-second wait, so a restart would have moved the bar.
    StepSeconds(3);
    EXPECT_FLOAT_EQ(bar->value(), 0.7f);
}

TEST_F(UiAidsTest, CreditsListShowsItsFileOrStaysEmptyWithOneErrorNamingTheFile) {
    auto* content = Make("Content")->AddComponent<engine::ui::RectTransform>();
    auto* holder = Make("List");
    // Inactive until the content and the file are set, so the list does not start without them.
    holder->SetActive(false);
    auto* list = holder->AddComponent<CreditsRollList>();
    list->content = content;
    list->rollFile("game/data/credits/Good");
    holder->SetActive(true);
    EXPECT_EQ(list->lineCount(), 5) << "two titles and three names";
    EXPECT_EQ(content->gameObject().childCount(), 5u);
    const float full = content->sizeDelta.y;
    // Five lines must need more than 32 units of height each on average, so over 160 in all.
    EXPECT_GT(full, 5 * 32);
    // Child 0 is the first title, so the first name is child 1.
    EXPECT_EQ(content->gameObject().GetChild(1)->GetComponent<engine::ui::Text>()->text(), "Ana Example");

    struct Case { const char* file; const char* named; };
    const Case cases[] = {
        {"game/data/credits/Missing", "Missing.json"},
        {"game/data/credits/Malformed", "Malformed.json"},
        {"game/data/credits/NotARoll", "NotARoll.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        engine::Log::ClearRecord();
        // The list is active by now, so a new file has to replace the lines already built. The
        // first case clears the five good lines.
        list->rollFile(c.file);
        StepFrames(1);
        EXPECT_EQ(list->lineCount(), 0);
        EXPECT_EQ(Errors(), 1);
        EXPECT_EQ(CountLogged(c.named), 1);
        int live = 0;
        // Counts the living children instead of trusting the child count, which could still
        // include destroyed lines.
        for (std::size_t i = 0; i < content->gameObject().childCount(); ++i) live += content->gameObject().GetChild(i)->alive();
        EXPECT_EQ(live, 0) << "the old lines are gone";
    }
}

TEST_F(UiAidsTest, LegalLinksOpenTheirFixedPagesOfTheSite) {
    std::vector<std::string> opened;
    // The opener captures the local vector by reference. It is taken out again below, before the
    // vector goes out of scope, since it is set for the whole process.
    engine::System::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Make("Links")->AddComponent<PrivacyPolicy>()->OpenPrivacyPolicy();
    Make("Terms")->AddComponent<TermsAndConditions>()->OpenTermsAndConditions();
    engine::System::SetUrlOpener({});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://www.zeri-game.example/home/privacy-policy/");
    EXPECT_EQ(opened[1], "https://www.zeri-game.example/terms-and-conditions/");
}

TEST_F(UiAidsTest, FrameRateIsShownRoundedAndKeepsItsValueWhilePaused) {
    // Rounds to the nearest whole number: 59.6 goes up to 60 and 29.4 down to 29.
    EXPECT_EQ(FpsDisplay::Format(59.6f), "60 FPS");
    EXPECT_EQ(FpsDisplay::Format(29.4f), "29 FPS");
    auto* go = Make("Fps");
    go->SetActive(false);
    auto* text = go->AddComponent<engine::ui::Text>();
    go->AddComponent<FpsDisplay>();
    go->SetActive(true);
    // Steps are a sixtieth of a second long, so the shown rate must be 60.
    StepSeconds(1.1f);
    EXPECT_EQ(text->text(), "60 FPS");
    // A marker text: any write by the display during the pause would replace it.
    text->text("kept");
    engine::Time::timeScale(0);
    StepSeconds(3);
    EXPECT_EQ(text->text(), "kept");
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::timeScale(1);
}

TEST(SceneSwitcherLabel, IsTheFileNameOfTheScenePath) {
    struct Case { const char* path; const char* label; };
    // The label runs from after the last slash to the first dot that follows, so
    // "a/b/Main.Menu.json" gives "Main" and not "Main.Menu". A path without slash or dot comes
    // back whole.
    for (const Case& c : {Case{"scenes/Level1.json", "Level1"}, Case{"Level1", "Level1"}, Case{"a/b/Main.Menu.json", "Main"},
                          Case{"scenes/Boot", "Boot"}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(SceneSwitcher::Label(c.path), c.label);
    }
}

TEST_F(UiAidsTest, SpeedKeyRestoresNormalSpeedOnReleaseEvenOverAPause) {
    Make("Skip")->AddComponent<SceneTimeSkipper>()->timeSpeedup = 4;
    Key(engine::InputAction::KeyDown(engine::Key::S));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 4);
    // Releasing the key sets the scale to 1 and does not bring back the value from before the
    // press, so it also ends a pause of 0 set meanwhile.
    engine::Time::timeScale(0);  // the pause menu
    Key(engine::InputAction::KeyUp(engine::Key::S));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    auto* list = Make("List")->AddComponent<engine::ui::Dropdown>();
    list->options = {"a"};
    // An open list takes the keyboard, so the key must now do nothing on press or release.
    list->Show();
    Key(engine::InputAction::KeyDown(engine::Key::S));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the open list has the keyboard";
    Key(engine::InputAction::KeyUp(engine::Key::S));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(UiAidsTest, UnlockKeyTogglesTheBookLockButNotWhileAListIsOpen) {
    engine::GameObject* lock = Make("Lock");
    Make("Unlocker")->AddComponent<LevelUnlocker>()->levelLock = lock;
    Key(engine::InputAction::KeyDown(engine::Key::L));
    EXPECT_FALSE(lock->activeSelf());
    // The key is let go between presses, so the later KeyDown counts as a new press.
    Key(engine::InputAction::KeyUp(engine::Key::L));

    auto* list = Make("List")->AddComponent<engine::ui::Dropdown>();
    list->options = {"a"};
    list->Show();
    Key(engine::InputAction::KeyDown(engine::Key::L));
    EXPECT_FALSE(lock->activeSelf()) << "the open list has the keyboard";
    Key(engine::InputAction::KeyUp(engine::Key::L));
    // The earlier press must not have been saved up: after closing, one new press toggles the lock
    // once, back to active.
    list->Hide();
    Key(engine::InputAction::KeyDown(engine::Key::L));
    EXPECT_TRUE(lock->activeSelf());
}

// Starts each test in the DelayedLoad scene. The asset roots are changed first and the build list
// is read again, because the engine was created with other roots.
class SceneLoadAidsTest : public UiAidsTest {
protected:
    void SetUp() override {
        UiAidsTest::SetUp();
        engine::AssetRoots::Set({std::string(ZERI_SOURCE_DIR) + "/tests/fixtures/game", std::string(ZERI_SOURCE_DIR) + "/assets"});
        engine->scenes().ReloadBuildList();
        ASSERT_TRUE(engine->scenes().LoadSceneNow("DelayedLoad"));
    }
};

TEST_F(SceneLoadAidsTest, ResetKeyReloadsTheActiveSceneUnlessAListHasTheKeyboard) {
    engine->world().activeScene().Find("Loader")->AddComponent<ResetScene>();
    // Kept as an id, not a pointer, because the reload destroys the object. The reloaded scene has
    // the same name, so a new id is the proof of a fresh copy.
    const engine::ObjectId before = engine->world().activeScene().Find("Heavy")->id();
    auto* list = Make("List")->AddComponent<engine::ui::Dropdown>();
    list->options = {"a"};
    list->Show();
    Key(engine::InputAction::KeyDown(engine::Key::R));
    Key(engine::InputAction::KeyUp(engine::Key::R));
    // One more frame gives a requested reload the chance to happen before the check.
    StepFrames(1);
    EXPECT_EQ(engine->world().activeScene().Find("Heavy")->id(), before) << "not while the list is open";
    list->Hide();
    Key(engine::InputAction::KeyDown(engine::Key::R));
    Key(engine::InputAction::KeyUp(engine::Key::R));
    StepFrames(1);
    EXPECT_EQ(engine->scenes().activeSceneName(), "DelayedLoad");
    engine::GameObject* after = engine->world().activeScene().Find("Heavy");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->id(), before) << "a fresh copy of the scene";
}

TEST_F(SceneLoadAidsTest, PickerShowsTheBarFromThreePercentAndLetsTheSceneInAtNinety) {
    auto* root = Make("Picker");
    // The picker and its children must survive the scene change, as the test still reads them
    // while the new scene comes in.
    engine->world().DontDestroyOnLoad(*root);
    auto* panel = engine->world().CreateObject("LoadingUI", root);
    panel->SetActive(false);
    auto* fill = engine->world().CreateObject("Fill", root)->AddComponent<engine::ui::Image>();
    fill->fillAmount(0);
    auto* bar = root->AddComponent<LoadingProgressBarManager>();
    bar->LoadingProgressBarImage = fill;
    // Off until the picker turns it on with a load, and off again once the load is ready.
    bar->enabled(false);
    auto* picker = root->AddComponent<SelectScene>();
    picker->LoadingUI = panel;
    picker->LoadingProgressBarManagerInstance = bar;

    // A refused name must leave everything untouched: no panel and no started flag that would
    // block the next load.
    picker->LoadScene("Nowhere");
    EXPECT_FALSE(picker->LoadingStarted) << "not in the build";
    EXPECT_FALSE(panel->activeSelf());

    const engine::ObjectId old = engine->world().activeScene().Find("Heavy")->id();
    picker->LoadScene("DelayedLoad");
    EXPECT_TRUE(picker->LoadingStarted);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(bar->enabled());
    // The first load is still under way, so this one is turned away with a message and is not
    // queued.
    picker->LoadScene("DirectionRig");
    EXPECT_EQ(CountLogged("a scene is loading already; DirectionRig not loaded"), 1);
    StepFrames(1);
    EXPECT_GE(fill->fillAmount(), 0.03f);
    // Bounded to ten frames, so a load that never gets ready fails the test instead of hanging it.
    for (int i = 0; i < 10 && bar->enabled(); ++i) StepFrames(1);
    EXPECT_FALSE(bar->enabled()) << "off once the load was ready";
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
    StepFrames(1);
    engine::GameObject* fresh = engine->world().activeScene().Find("Heavy");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->id(), old) << "the scene came in";
}

TEST_F(SceneLoadAidsTest, PickerWhoseLoadFailsTakesItsPanelAwayAndCanLoadAgain) {
    auto* root = Make("Picker");
    auto* panel = engine->world().CreateObject("LoadingUI", root);
    panel->SetActive(false);
    auto* bar = root->AddComponent<LoadingProgressBarManager>();
    bar->enabled(false);
    auto* picker = root->AddComponent<SelectScene>();
    picker->LoadingUI = panel;
    picker->LoadingProgressBarManagerInstance = bar;
    picker->LoadScene("MissingOnPurpose");
    // The failure is looked for after some frames, by which time the panel, the bar and the
    // started flag must all be undone.
    StepFrames(3);
    EXPECT_FALSE(picker->LoadingStarted);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(bar->enabled());
    EXPECT_EQ(CountLogged("SelectScene: MissingOnPurpose did not load"), 1);
    EXPECT_EQ(engine->scenes().activeSceneName(), "DelayedLoad");
    // A started flag left over from the failure would have this load refused.
    picker->LoadScene("DelayedLoad");
    EXPECT_TRUE(picker->LoadingStarted) << "usable again";
}

}  // namespace
}  // namespace game::test
