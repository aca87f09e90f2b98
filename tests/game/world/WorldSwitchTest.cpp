/*
 * Tests the switch between the cat and crow worlds in the Sandbox scene, and the cinematic bars
 * that slide in when the player loses control. A switch raises its event when the dissolve starts
 * but flips the world flags only at the end, about three seconds later. The tests therefore count
 * events and sample the flags at chosen times, with requests made before, during and without a
 * dissolve.
 */
#include "engine/script/EngineTypes.h"
#include "game/world/SceneLayerNames.h"
#include "game/world/SceneSelectionManager.h"
#include "game/world/SceneSwitchPostEffect.h"
#include "tests/game/support/GameFixture.h"

namespace game::test {
namespace {

class WorldSwitchTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::RegisterEngineTypes();
        ASSERT_TRUE(engine->scenes().LoadSceneNow("Sandbox"));
        StepFrames(1);
        // Both singletons come with the loaded scene, so they are fetched only after it has loaded
        // and run a frame.
        ssm = SceneSelectionManager::instance.Get();
        driver = SceneSwitchPostEffect::Instance.Get();
        ASSERT_TRUE(ssm && driver);
    }
    SceneSelectionManager* ssm = nullptr;
    SceneSwitchPostEffect* driver = nullptr;
};

TEST_F(WorldSwitchTest, FlagsFlipAtTheEndOfTheDissolveAndAFollowUpAtTwoSecondsRunsBefore) {
    ASSERT_TRUE(ssm->catSceneActive);
    int toCrow = 0;
    driver->sceneSwitchToCrow->AddListener([&] { ++toCrow; }, ssm);
    driver->TriggerTransition();
    driver->TriggerTransition();  // dropped while running
    EXPECT_EQ(toCrow, 1);
    bool catStillActiveAtTwo = false;
    // Work timed two seconds after a switch must still see the old world, since the flags have not
    // flipped yet.
    ssm->WaitAndThenDo(2, [&] { catStillActiveAtTwo = ssm->catSceneActive; });
    // The steps end at 2.9 s and 3.1 s, on either side of the flip.
    StepSeconds(2.9f);
    EXPECT_TRUE(ssm->catSceneActive);
    StepSeconds(0.2f);
    EXPECT_TRUE(catStillActiveAtTwo);
    EXPECT_TRUE(ssm->crowSceneActive);
    EXPECT_FALSE(ssm->catSceneActive);
    EXPECT_TRUE(Logged("complete transition!"));
}

// A scripted switch names its world: a toggle would undo a switch the player made just before.
TEST_F(WorldSwitchTest, AScriptedSwitchEndsInTheWorldItNamesWhateverThePlayerDid) {
    struct Case {
        const char* what;
        bool playerSwitchesFirst;  ///< Space pressed just before the script asks
        SceneLayerNames asked;
        int switches;  ///< how many dissolves start
        bool crowAtEnd;
    };
    const Case cases[] = {
        {"already shown", false, SceneLayerNames::CAT, 0, false},
        {"the other world", false, SceneLayerNames::CROW, 1, true},
        {"where the player is going already", true, SceneLayerNames::CROW, 1, true},
        {"back from where the player is going", true, SceneLayerNames::CAT, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(engine->scenes().LoadSceneNow("Sandbox"));
        StepFrames(1);
        // The reload replaced the scene, so the pointers from SetUp or the previous case are stale
        // and must be fetched again.
        ssm = SceneSelectionManager::instance.Get();
        driver = SceneSwitchPostEffect::Instance.Get();
        ASSERT_TRUE(ssm && driver && ssm->catSceneActive);
        int started = 0;
        // Owned by ssm, so the listeners go when the next case reloads the scene. Without an owner
        // they could be called later and write to a counter that is out of scope.
        driver->sceneSwitchToCrow->AddListener([&] { ++started; }, ssm);
        driver->sceneSwitchToCat->AddListener([&] { ++started; }, ssm);
        if (c.playerSwitchesFirst) driver->TriggerTransition();
        // One second in, a dissolve the player started is still running, so the script's request
        // arrives in the middle of it.
        StepSeconds(1);
        driver->TransitionTo(c.asked);
        // Long enough for two dissolves: in the last case the first ends in the crow world after
        // about 2 s more, and a second then leads back to the cat.
        StepSeconds(8);
        EXPECT_EQ(started, c.switches);
        EXPECT_EQ(ssm->crowSceneActive, c.crowAtEnd);
        EXPECT_NE(ssm->catSceneActive, c.crowAtEnd);
        EXPECT_FALSE(driver->_transitionIsActive);
    }
}

TEST_F(WorldSwitchTest, ARequestBeforeTheIntroFoundTheEffectIsIgnored) {
    auto* go = Make("Driver");
    auto* uninit = go->AddComponent<SceneSwitchPostEffect>();  // never given InitialSceneSwitch
    uninit->TriggerTransition();
    // Longer than a whole dissolve, so a switch wrongly started would have flipped the flags by
    // now.
    StepSeconds(3.5f);
    EXPECT_TRUE(ssm->catSceneActive);
    EXPECT_FALSE(uninit->_transitionIsActive);
}

TEST_F(WorldSwitchTest, SettingTheGateTwiceSlidesTheBarsOnce) {
    ssm->PlayerInteractionAllowed(false);
    // Lets the first slide get under way. Setting the same value again must not restart it, or the
    // bars would report more than one completion each.
    StepFrames(1);
    ssm->PlayerInteractionAllowed(false);
    auto* bars = ssm->CinematicUIManager.Get();
    ASSERT_NE(bars, nullptr);
    int ins = 0;
    bars->cinematicBlackBarManager->TransitionInCompleted.AddListener([&] { ++ins; });
    StepSeconds(1);
    EXPECT_EQ(ins, 2) << "one slide-in per bar, not two";
}

}  // namespace
}  // namespace game::test
