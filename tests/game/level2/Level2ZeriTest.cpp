/*
 * Lights Zeri click by click and follows the light as it rises, fades and at the fifth level
 * stays. SetUp builds her switched off and hands her to the camera director, and ZoomBack lets the
 * director switch her on, so it has to run before a click can count. Light and click count are
 * tied together: as the light fades the count falls with it. Once the intro is finished, a test
 * can switch her on again to reach the conclusion, which saves and ends the level.
 */
#include "engine/render/Material.h"
#include "game/core/GameSettings.h"
#include "game/levels/level2/Level2ZeriInteractions.h"
#include "game/world/EndOfLevelEvent.h"
#include "tests/game/level2/Level2Fixture.h"

#include <vector>

namespace game::test {
namespace {

class Level2ZeriTest : public Level2Fixture {
protected:
    Level2ZeriInteractions* zeri = nullptr;
    engine::AnimatorComponent* monster = nullptr;
    std::vector<engine::SpriteRenderer*> parts;

    void SetUp() override {
        Level2Fixture::SetUp();
        // Some tests run SetUp again in a loop. Without this the pointers of the torn-down level
        // would stay in front and Light(0) would read one of them.
        parts.clear();
        auto* go = MakeOff("Zeri");
        OnLayer(go, "CROW");
        auto* collider = Clickable(go, {-4, -2, 0}, {2, 3.6f});
        zeri = go->AddComponent<Level2ZeriInteractions>();
        // Off at first, so finding her enabled in ZoomBack shows that the director did it.
        zeri->enabled(false);
        zeri->ZeriCollider = collider;
        zeri->ZeriAnimator = Animate(Child(go, "Body"), "Zeri");
        monster = Animate(Make("Monster"), "Monster");
        zeri->MonsterAnimator = monster;
        for (int i = 0; i < 8; ++i) {
            auto* part = Child(go, "Lit" + std::to_string(i))->AddComponent<engine::SpriteRenderer>();
            // The sprite's own colour is opaque, while Light reads the alpha of the material,
            // which is where her light shows.
            part->color({1, 0.9f, 0.5f, 1});
            parts.push_back(part);
            zeri->LitZeriSpriteRenderer.push_back(part);
        }
        go->SetActive(true);
        // The director switches on the component it is given here.
        director->LogicLevel2IntroInteractionInstance = zeri;
        StepFrames(1);
    }
    /// The zoom back to Zeri and the monster, up to the moment she may be lit.
    void ZoomBack() {
        director->ZoomBackToZeriAndMonster();
        StepSeconds(Level2CameraDirector::kZoomBackSeconds + 0.1f);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(zeri->enabled());
    }
    // Calls the component directly, past the gate and the collider, then steps one frame so that
    // the new light reaches the materials.
    void Click() {
        zeri->OnMouseClickObject({});
        StepFrames(1);
    }
    float Light(std::size_t part) const { return parts[part]->material()->color().a; }
};

TEST_F(Level2ZeriTest, TheZoomBackSwitchesHerLightOnAndTheMonsterReachesForHer) {
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(Light(i), 0) << "part " << i << " is dark before her turn";
    ZoomBack();
    EXPECT_TRUE(ssm->PlayerInteractionAllowed());
    EXPECT_TRUE(Playing(sfx->MonsterBreath));
    StepFrames(2);
    EXPECT_EQ(std::string(monster->GetCurrentAnimatorStateInfo(0).name), "Reaching");
    EXPECT_EQ(zeri->NumberOfInteractions, 0);
    EXPECT_EQ(Light(7), 0) << "the part drawn lit starts out dark";
}

// A light of level n fades over 5 n s and counts as ceiling(light × 5) meanwhile.
TEST_F(Level2ZeriTest, EachClickRaisesTheLightOneLevelAndItFadesSlowerTheHigherItIs) {
    struct Case {
        const char* name;
        int clicks;
        // Five seconds for each level.
        float fadeSeconds;
    } cases[] = {{"one click: 0.2 gone in 5 s", 1, 5}, {"two quick clicks: 0.4 gone in 10 s", 2, 10}, {"three: 0.6 in 15 s", 3, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ZoomBack();
        for (int i = 0; i < c.clicks; ++i) Click();
        EXPECT_EQ(zeri->NumberOfInteractions, c.clicks);
        // The tolerance covers what fades during the frames between the clicks.
        EXPECT_NEAR(zeri->ZeriTransparency, c.clicks / 5.f, 0.01f);
        EXPECT_NEAR(Light(0), c.clicks / 5.f, 0.01f);
        StepSeconds(c.fadeSeconds / 2);
        EXPECT_LT(zeri->ZeriTransparency, c.clicks / 5.f);
        // Stops 0.3 s before the end of the fade; the later 0.4 s lead 0.1 s past it.
        StepSeconds(c.fadeSeconds / 2 - 0.3f);
        EXPECT_GT(zeri->ZeriTransparency, 0) << "a light of n lasts its whole 5 n s";
        // The count is rounded up, so even a trace of light still counts as one.
        EXPECT_GT(zeri->NumberOfInteractions, 0);
        StepSeconds(0.4f);
        EXPECT_EQ(zeri->ZeriTransparency, 0);
        EXPECT_EQ(zeri->NumberOfInteractions, 0) << "the count goes back with the light";
        EXPECT_FALSE(zeri->IntroFinished);
    }
}

TEST_F(Level2ZeriTest, TheFifthClickCountsOnlyWhileTheFadingLightStillCountsFour) {
    ZoomBack();
    for (int i = 0; i < 4; ++i) Click();
    ASSERT_EQ(zeri->NumberOfInteractions, 4);
    // Light 0.8 fading over 20 s: at 0.6 or below it counts 3, and a click brings it back to 4.
    StepSeconds(5.2f);
    // Fading steadily, 0.8 over 20 s loses 0.04 a second: after 5.2 s about 0.59 is left, and 0.59
    // × 5 rounds up to 3.
    EXPECT_EQ(zeri->NumberOfInteractions, 3);
    Click();
    EXPECT_EQ(zeri->NumberOfInteractions, 4);
    EXPECT_FALSE(zeri->IntroFinished) << "one click too late lights her only to 4";
    StepSeconds(2);
    // Two seconds take the light from 0.8 to about 0.72, which still rounds up to 4, so the next
    // click is the fifth.
    EXPECT_EQ(zeri->NumberOfInteractions, 4);
    Click();
    EXPECT_TRUE(zeri->IntroFinished);
    EXPECT_EQ(zeri->NumberOfInteractions, 5);
    EXPECT_FALSE(zeri->enabled());
    EXPECT_FALSE(zeri->ZeriCollider->enabled());
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    EXPECT_TRUE(Playing(sfx->BalloonLit));
    // Longer than the 25 s a fifth level would take to fade, so a fade still running would show.
    StepSeconds(30);
    EXPECT_NEAR(Light(0), 1, 1e-3) << "lit for good: the fade is over";
    EXPECT_EQ(zeri->NumberOfInteractions, 5);
}

TEST_F(Level2ZeriTest, TheLitIntroGivesTheCameraBackTwelveSecondsLater) {
    ZoomBack();
    // One frame apart, the clicks leave the light no time to drop a level.
    for (int i = 0; i < 5; ++i) Click();
    ASSERT_TRUE(zeri->IntroFinished);
    StepSeconds(Level2CameraDirector::kIntroCompletedDelay + 0.1f);
    EXPECT_EQ(Shot(), "IntroInteractionCompletedVirtualCamera");
    // Ends 0.2 s before the camera is given back, and the next step 0.1 s after it.
    StepSeconds(Level2CameraDirector::kIntroCompletedSeconds - 0.3f);
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    StepSeconds(0.3f);
    EXPECT_TRUE(ssm->PlayerInteractionAllowed());
}

// The conclusion saves once and ends the level once, however often Zeri is clicked in its 40 s:
// a second end would ask the loader for a second load while the first is under way.
TEST_F(Level2ZeriTest, ClickedAgainInTheConclusionSheSavesOnceAndEndsTheLevelOnce) {
    // The conclusion saves the settings, so they have to be loaded before it starts.
    GameSettings::InitializeFromDefault(engine::AssetDatabase::Get().Load<GameSettings>("data/settings/DefaultGameSettings"));
    auto* levelEnd = engine::AssetDatabase::Get().Load<EndOfLevelEvent>("data/events/EndOfLevelEvent");
    ASSERT_NE(levelEnd, nullptr);
    int ends = 0;
    // The listener refers to the local `ends` and the event is an asset from the database, so it
    // is removed before the test returns.
    auto listener = levelEnd->AddListener([&] { ++ends; }, ssm);
    zeri->LevelEndEvent = levelEnd;
    ZoomBack();
    for (int i = 0; i < 5; ++i) Click();
    // The fifth click switched off both the component and its collider.
    zeri->enabled(true);  // as the third balloon has it
    zeri->ZeriCollider->enabled(true);
    StepFrames(1);
    Click();
    StepSeconds(10);
    // Two more clicks, 10 s into the conclusion, which must neither restart its clock nor start a
    // second one.
    Click();
    Click();
    EXPECT_TRUE(zeri->ConclusionStarted);
    // Leads to half a second before the end as counted from the first click.
    StepSeconds(Level2ZeriInteractions::kConclusionSeconds - 10 - 0.5f);
    EXPECT_EQ(ends, 0);
    // Also passes the moment, about 10.5 s from here, at which a conclusion started by the later
    // clicks would end the level a second time.
    StepSeconds(15);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(CountLogged("Saving game settings to"), 1);
    levelEnd->RemoveListener(listener);
}

}  // namespace
}  // namespace game::test
