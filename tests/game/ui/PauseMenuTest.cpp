/*
 * Tests the pause menu in a level rig, and the volume setters behind the pause and settings menus.
 * The pause tests open and close the menu at chosen moments and check that the fade, the clock's
 * scale, the player's control, mouse dragging and the pointer agree, also while a camera direction
 * holds control. The volume tests call the setters first without and then with an audio system,
 * and compare the bus, the stored setting and the log.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Screen.h"
#include "engine/script/EngineTypes.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameSettings.h"
#include "game/ui/PauseMenuController.h"
#include "game/ui/PauseMenuManager.h"
#include "game/ui/SettingsManager.h"
#include "tests/game/support/LevelRigFixture.h"

namespace game::test {
namespace {

// Stands for a carried item: counts the right clicks that put it back.
struct PutBackCounter : engine::Component, IMouseClickActions {
    int putBack = 0;
    void OnMouseClickObject(engine::RaycastHit2D) override {}
    void OnMouseRightClickObject(engine::RaycastHit2D) override { ++putBack; }
};

class PauseMenuTest : public LevelRigFixture {
protected:
    // The tests read useMouseDrag and start camera directions, so the rig needs its camera pan.
    LevelRigDef RigDef() const override { return {.cameraPan = true}; }
    PauseMenuManager* pause = nullptr;
    engine::GameObject* menu = nullptr;
    engine::ui::CanvasGroup* group = nullptr;

    void SetUp() override {
        LevelRigFixture::SetUp();
        engine::RegisterEngineTypes();
        menu = Make("PauseMenu");
        menu->SetActive(false);
        group = menu->AddComponent<engine::ui::CanvasGroup>();
        group->alpha = 0;
        auto* holder = Make("Pause");
        // The holder stays inactive until pauseMenu is assigned, so the manager is fully wired
        // when it is activated. The frame stepped afterwards lets start-up work finish before a
        // test calls it.
        holder->SetActive(false);
        pause = holder->AddComponent<PauseMenuManager>();
        pause->pauseMenu = menu;
        holder->SetActive(true);
        StepFrames(1);
    }
    float Scale() const { return engine->clock().timeScale(); }
};

TEST_F(PauseMenuTest, OpensOverHalfASecondThenStopsTheClockAndClosesAtOnce) {
    pause->ShowPauseMenu();
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    EXPECT_FALSE(pan->useMouseDrag);
    // The two steps of 0.3 s fall on either side of the half-second fade: at 0.3 s the clock must
    // still run, at 0.6 s it must have stopped.
    StepSeconds(0.3f);
    EXPECT_EQ(Scale(), 1.f) << "the world runs during the fade";
    StepSeconds(0.3f);
    EXPECT_EQ(Scale(), 0.f);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    pause->HidePauseMenu();
    EXPECT_EQ(Scale(), 1.f);
    EXPECT_TRUE(ssm->PlayerInteractionAllowed());
    EXPECT_TRUE(pan->useMouseDrag);
    // Control and the clock came back in the call itself, but the menu object may stay active
    // until its closing fade has ended, hence the wait.
    StepSeconds(0.6f);
    EXPECT_FALSE(menu->activeSelf());
}

// Press times are absolute seconds within a case. In the last one the menu opens at 0, is fully
// open with the clock stopped at 0.8, starts to close there, and is opened again at 1.0 while
// still fading out, so it has to end open.
TEST_F(PauseMenuTest, TheLastPressWinsWithinAFade) {
    struct Case { const char* name; std::vector<float> pressesAt; bool open; };
    const Case cases[] = {
        {"open, close in the opening fade", {0, 0.2f}, false},
        {"open, close, open again in the closing fade", {0, 0.2f, 0.4f}, true},
        {"open, close once open, open in the closing fade", {0, 0.8f, 1.0f}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float now = 0;
        for (float at : c.pressesAt) {
            // Turns absolute times into steps: presses at 0, 0.2 and 0.4 step 0, 0.2 and 0.2
            // seconds.
            StepSeconds(at - now);
            now = at;
            // This works as a toggle only if isShown() follows the last request and not the
            // finished fade. Otherwise the press at 0.2 s would ask to open a second time instead
            // of closing.
            if (pause->isShown()) pause->HidePauseMenu();
            else pause->ShowPauseMenu();
        }
        StepSeconds(2);
        EXPECT_EQ(menu->activeSelf(), c.open);
        EXPECT_EQ(Scale(), c.open ? 0.f : 1.f) << "the clock matches what is shown";
        EXPECT_FLOAT_EQ(group->alpha, c.open ? 1.f : 0.f);
        EXPECT_EQ(ssm->PlayerInteractionAllowed(), !c.open);
        // The cases share one menu, so an open one is closed and given time to fade before the
        // next case starts.
        if (c.open) pause->HidePauseMenu();
        StepSeconds(1);
    }
}

TEST_F(PauseMenuTest, ResumeLeavesTheGamePlayableAtOnce) {
    pause->ShowPauseMenu();
    StepSeconds(1);
    pause->Resume();
    // No time is stepped after Resume, so unlike HidePauseMenu it must switch the menu off without
    // waiting for a fade.
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(Scale(), 1.f);
    EXPECT_TRUE(ssm->PlayerInteractionAllowed());
    EXPECT_TRUE(pan->useMouseDrag);
    EXPECT_TRUE(engine::Cursor::visible());
}

// A camera direction and the pause menu both take control from the player, and closing the menu
// may release only the menu's share. In the second case the direction ends at 0.2 s under the open
// menu, so closing at 2 s gives control back; in the other two it still runs, and control returns
// at 3 s.
TEST_F(PauseMenuTest, ADirectionKeepsItsHoldOverThePauseAndStillGivesControlBack) {
    struct Case { const char* name; float startAt, endAt; bool interactionAfterClose; };
    // Times in seconds from the Escape that opens the menu; the menu closes at 2 s.
    const Case cases[] = {
        {"running before and after the pause", -1, 3, false},
        {"ending in the opening fade", -1, 0.2f, true},
        {"starting in the opening fade", 0.2f, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float now = -1.5f;
        // Takes an absolute time and steps the difference: from -1.5, the first call to -1 steps
        // half a second.
        auto until = [&](float t) { StepSeconds(t - now); now = t; };
        bool started = false, ended = false;
        // Fires the start and the end at most once each, and only when called. The calls come at
        // -1, 0.2 and 3, so a case's times take effect at the first of these that is not earlier.
        auto direction = [&] {
            if (!started && now >= c.startAt) { pan->CameraDirectionStarted(); started = true; }
            if (!ended && now >= c.endAt) { pan->CameraDirectionEnded(); ended = true; }
        };
        until(-1); direction();
        until(0); pause->ShowPauseMenu();
        EXPECT_TRUE(engine::Cursor::visible()) << "the menu needs the pointer";
        until(0.2f); direction();
        until(2);
        pause->HidePauseMenu();
        EXPECT_EQ(ssm->PlayerInteractionAllowed(), c.interactionAfterClose);
        EXPECT_EQ(pan->useMouseDrag, c.interactionAfterClose);
        EXPECT_EQ(engine::Cursor::visible(), c.interactionAfterClose);
        until(3); direction();
        EXPECT_TRUE(ssm->PlayerInteractionAllowed()) << "the direction's end gives control back";
        EXPECT_TRUE(pan->useMouseDrag);
        EXPECT_TRUE(engine::Cursor::visible());
        // Lets the closing fade finish, since the next case uses the same menu.
        StepSeconds(1);
    }
}

TEST_F(PauseMenuTest, OpeningPutsTheCarriedItemBack) {
    auto* item = Make("Item");
    auto* counter = item->AddComponent<PutBackCounter>();
    inv->inventoryObject = item;
    inv->inventoryIsFull = true;
    pause->ShowPauseMenu();
    EXPECT_EQ(counter->putBack, 1);
    pause->HidePauseMenu();
    // Only the flag is cleared while inventoryObject still points at the item, so the second
    // opening shows that the flag decides whether a right click is sent.
    inv->inventoryIsFull = false;
    StepSeconds(1);
    pause->ShowPauseMenu();
    EXPECT_EQ(counter->putBack, 1) << "nothing carried, nothing put back";
}

TEST_F(PauseMenuTest, RetryWhilePausedLoadsTheSceneAtNormalSpeed) {
    pause->ShowPauseMenu();
    StepSeconds(1);
    ASSERT_EQ(Scale(), 0.f);
    pause->Retry();
    // The scale belongs to the engine's clock, not to the scene. Left at 0, it would carry over
    // and the reloaded level would stand still.
    EXPECT_EQ(Scale(), 1.f);
    EXPECT_FALSE(pause->isShown());
}

class VolumeTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The tests dereference GameSettings::Instance(), so the settings have to exist before any
        // setter is called.
        GameSettings::InitializeFromDefault(nullptr);
    }
};

// The same table runs twice. The pass without audio must come first, because once the audio system
// is installed the buses exist for the rest of the test.
TEST_F(VolumeTest, EachSetterSetsItsBusSavesAndLogsOnlyWhenTheBusExists) {
    using Setter = void (*)(float);
    // The member pointer lets one loop check either volume field, read as s->*c.field.
    struct Case { const char* name; Setter set; const char* bus; float GameSettings::*field; const char* line; };
    const Case cases[] = {
        {"pause menu music", &PauseMenuController::SetMusicVolume, "Bus:/Music", &GameSettings::musicVolumeLevel, "-> Setting Music volume to 0.25"},
        {"pause menu effects", &PauseMenuController::SetSfxVolume, "Bus:/SFX", &GameSettings::sfxVolumeLevel, "-> Setting SFX volume to 0.25"},
        {"settings music", &SettingsManager::SetMusicVolume, "Bus:/Music", &GameSettings::musicVolumeLevel, "-> Setting Music volume to 0.25"},
        {"settings effects", &SettingsManager::SetSfxVolume, "Bus:/SFX", &GameSettings::sfxVolumeLevel, "-> Setting SFX volume to 0.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = GameSettings::Instance();
        // Starts from a value other than the 0.25 being set, so that a wrongly stored volume would
        // show.
        s->*c.field = 0.5f;
        engine::Log::ClearRecord();
        c.set(0.25f);  // no audio service: no bus
        EXPECT_FLOAT_EQ(s->*c.field, 0.5f) << "nothing stored";
        EXPECT_FALSE(Logged(c.line));
    }
    engine::InstallAudioSystem(*engine, /*silent=*/true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = GameSettings::Instance();
        // The pause menu and settings setters log the same line, so without clearing, the line
        // from an earlier case would satisfy the check for a later one.
        engine::Log::ClearRecord();
        c.set(0.25f);
        EXPECT_FLOAT_EQ(s->*c.field, 0.25f);
        EXPECT_FLOAT_EQ(engine::Audio::GetBus(c.bus).Volume(), 0.25f);
        EXPECT_TRUE(Logged(c.line));
        EXPECT_TRUE(Logged("Saving game settings to"));
    }
}

}  // namespace
}  // namespace game::test
