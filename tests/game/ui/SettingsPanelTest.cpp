/*
 * Tests the two settings dropdowns and the level selection grid. The dropdown tests set a screen
 * mode, add the component, step a frame so it fills its list, then choose entries and compare the
 * screen, the stored settings and the saved file. The grid test builds three level buttons and
 * checks that their pictures follow the solved flags in the shared preferences, in both
 * directions.
 */
#include "engine/persist/Files.h"
#include "engine/persist/PrefStore.h"
#include "engine/runtime/Screen.h"
#include "engine/script/EngineTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "game/core/GameSettings.h"
#include "game/ui/LevelSelectionManagement.h"
#include "game/ui/ResolutionUIDropDown.h"
#include "game/ui/WindowModeUIDropDown.h"
#include "tests/game/support/GameFixture.h"

namespace game::test {
namespace {

class SettingsPanelTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::RegisterEngineTypes();
        GameSettings::InitializeFromDefault(nullptr);
        // Gives the tests a known start: Windowed is option 3, the entry the window mode list must
        // preselect.
        engine::Screen::SetResolution(1600, 900, engine::FullScreenMode::Windowed, 60);
    }
    engine::ui::Dropdown* List(const std::string& name) { return Make(name)->AddComponent<engine::ui::Dropdown>(); }
    // Dereferences the read result without a check, so call it only after something has saved the
    // settings.
    std::string SavedFile() const { return *engine::Files::ReadText(GameSettings::SavedSettingsPath()).text; }
};

TEST_F(SettingsPanelTest, TheWindowModeListNamesTheModesInOrderAndAppliesAChoiceAtOnce) {
    auto* list = List("WindowMode");
    auto* modes = list->gameObject().AddComponent<WindowModeUIDropDown>();
    StepFrames(1);
    EXPECT_EQ(list->options, (std::vector<std::string>{"Exclusive Fullscreen", "Fullscreen Window", "Maximized Window", "Windowed"}));
    // Filling the list must not count as a choice. If preselecting sent a change, merely opening
    // the panel would apply and save a mode, and the log line checked next would appear.
    EXPECT_EQ(list->value(), 3) << "the current mode, selected without applying anything";
    EXPECT_FALSE(Logged("Value changed"));
    struct Case { int option; engine::FullScreenMode mode; const char* line; };
    // Each choice differs from the one before, going from 3 to 1, 3, 2 and 0, so each step is a
    // real change of value.
    const Case cases[] = {
        {1, engine::FullScreenMode::FullScreenWindow, "Value changed. Selected index: 1 mode:FullScreenWindow"},
        {3, engine::FullScreenMode::Windowed, "Value changed. Selected index: 3 mode:Windowed"},
        {2, engine::FullScreenMode::MaximizedWindow, "Value changed. Selected index: 2 mode:MaximizedWindow"},
        {0, engine::FullScreenMode::ExclusiveFullScreen, "Value changed. Selected index: 0 mode:ExclusiveFullScreen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        list->value(c.option);
        EXPECT_TRUE(Logged(c.line));
        EXPECT_EQ(engine::Screen::fullScreenMode(), c.mode);
        EXPECT_EQ(GameSettings::Instance()->resolution.fullScreenMode, static_cast<int>(c.mode));
        // The file stores the mode as the enum's number, so the expected text is built from the
        // enum and not from the option's index.
        EXPECT_NE(SavedFile().find("\"fullScreenMode\": " + std::to_string(static_cast<int>(c.mode))), std::string::npos);
    }
    (void)modes;
}

TEST_F(SettingsPanelTest, TheResolutionListOffersTheDisplayModesAndKeepsTheWindowMode) {
    // Must come before the component is added, since the list preselects the current mode.
    // 1280x720 is entry 2, while the 1600x900 from SetUp would be entry 1.
    engine::Screen::SetResolution(1280, 720, engine::FullScreenMode::Windowed, 60);
    auto* list = List("Resolution");
    list->gameObject().AddComponent<ResolutionUIDropDown>();
    StepFrames(1);
    // Without a display the screen offers its three stock modes.
    EXPECT_EQ(list->options, (std::vector<std::string>{"1920x1080 : 60", "1600x900 : 60", "1280x720 : 60"}));
    EXPECT_EQ(list->value(), 2);
    EXPECT_FALSE(Logged("Value changed"));
    list->value(0);
    EXPECT_TRUE(Logged("Value changed. Selected index: 0 res:1920x1080 : 60"));
    // An entry carries only size and refresh rate, so the window mode has to be taken from the
    // screen as it is.
    EXPECT_EQ(engine::Screen::currentResolution(), (engine::Resolution{1920, 1080, 60}));
    EXPECT_EQ(engine::Screen::fullScreenMode(), engine::FullScreenMode::Windowed) << "resized, still in a window";
    const auto& saved = GameSettings::Instance()->resolution;
    EXPECT_EQ(saved.width, 1920);
    EXPECT_EQ(saved.height, 1080);
    EXPECT_EQ(saved.refreshRate, 60);
    EXPECT_NE(SavedFile().find("\"width\": 1920"), std::string::npos);
}

// Preference keys and solved pictures count levels from 1 and the lists from 0: "Level2Solved"
// changes index 1, which then shows grid_solved_2.
TEST_F(SettingsPanelTest, TheLevelGridShowsWhatThePreferencesSayBothWays) {
    auto* gridObject = Make("Grid");
    // Kept inactive while its lists are filled and the preferences set, because activation is what
    // makes the grid read them.
    gridObject->SetActive(false);
    auto* grid = gridObject->AddComponent<LevelSelectionManagement>();
    for (int i = 0; i < 3; ++i) {
        auto* go = Make("Level" + std::to_string(i + 1));
        auto* image = go->AddComponent<engine::ui::Image>();
        image->sprite = "art/menus/grid_unsolved";
        auto* button = go->AddComponent<engine::ui::Button>();
        button->interactable = false;
        grid->ImageComponentOfLevels.emplace_back(image);
        grid->LevelsButton.emplace_back(button);
        grid->SolvedLevelsSprite.push_back("art/menus/grid_solved_" + std::to_string(i + 1));
    }
    grid->activeButtons = {true, false};  // shorter than the grid: the rest stay as they are
    auto& prefs = engine::PrefStore::Shared();
    prefs.SetInt("Level2Solved", 1);
    // Stopped on purpose, to show that activating the grid sets the clock back to normal speed.
    engine->clock().timeScale(0);
    gridObject->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(engine->clock().timeScale(), 1.f);
    EXPECT_TRUE(grid->LevelsButton[0]->interactable);
    EXPECT_FALSE(grid->LevelsButton[1]->interactable);
    // activeButtons has no entry for the third level, so its button keeps the false it was built
    // with.
    EXPECT_FALSE(grid->LevelsButton[2]->interactable);
    EXPECT_EQ(grid->ImageComponentOfLevels[0]->sprite, "art/menus/grid_unsolved");
    EXPECT_EQ(grid->ImageComponentOfLevels[1]->sprite, "art/menus/grid_solved_2");

    prefs.SetInt("Level1Solved", 1);
    // Image 1 shows its solved picture by now, so Refresh cannot take the unsolved one from the
    // image itself. Changing both keys before one Refresh checks both directions at once.
    prefs.DeleteKey("Level2Solved");
    grid->Refresh();
    EXPECT_EQ(grid->ImageComponentOfLevels[0]->sprite, "art/menus/grid_solved_1");
    EXPECT_EQ(grid->ImageComponentOfLevels[1]->sprite, "art/menus/grid_unsolved") << "the unsolved picture is back";
    // Takes away the last solved flag, so all three images must fall back, and leaves the shared
    // store empty.
    prefs.DeleteAll();
    grid->Refresh();
    for (auto& image : grid->ImageComponentOfLevels) EXPECT_EQ(image->sprite, "art/menus/grid_unsolved");
}

}  // namespace
}  // namespace game::test
