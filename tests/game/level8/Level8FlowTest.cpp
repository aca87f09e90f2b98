// Level 8's frame: it opens in the crow world with no world switch made ready (Space changes
// nothing), the final check starts the outro at the second resolution only and once, the outro
// runs its steps in their timings to the level's end, and the light stays at the view's middle.

#include "engine/content/AssetDatabase.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameSettings.h"
#include "game/levels/level8/Level8FinalPuzzle.h"
#include "game/levels/level8/Level8Intro.h"
#include "game/levels/level8/Level8LightPositionController.h"
#include "game/levels/level8/Level8Outro.h"
#include "game/world/EndOfLevelEvent.h"
#include "game/world/SceneSwitchPostEffect.h"
#include "tests/game/level8/Level8Fixture.h"

namespace game::test {
namespace {

// Runs the level's opening, its ending and its light on small scenes, each test building just the
// objects it needs on top of the shared fixture. The resolutions are static flags set through
// static functions, and the second of them reaches the outro through its static Instance, so an
// outro must exist before the flags are reported. The long outro test steps to just before and
// just after each change, which pins the moment as well as the result.
class Level8Flow : public Level8Fixture {};

TEST_F(Level8Flow, TheLevelOpensInTheCrowWorldAndASwitchRequestChangesNothing) {
    // The fixture has already chosen the crow world, so the flags are turned round here; only then
    // does the check show that the intro sets them.
    ssm->catSceneActive = true;
    ssm->crowSceneActive = false;
    auto* sw = Make("WorldSwitch")->AddComponent<SceneSwitchPostEffect>();
    Make("Intro")->AddComponent<Level8Intro>();
    StepFrames(1);
    EXPECT_FALSE(ssm->catSceneActive);
    EXPECT_TRUE(ssm->crowSceneActive);
    EXPECT_TRUE(ssm->PlayerInteractionAllowed()) << "the last level opens without taking control";

    // What Space does: the driver was never made ready, so there is no dissolve to run.
    sw->TriggerTransition();
    // The wait gives a dissolve that had started after all the time to show itself in the flags or
    // in the log.
    StepSeconds(3.5f);
    EXPECT_FALSE(sw->_transitionIsActive);
    EXPECT_FALSE(ssm->catSceneActive) << "never an empty cat world";
    EXPECT_TRUE(ssm->crowSceneActive);
    EXPECT_FALSE(Logged("complete transition!"));
}

TEST_F(Level8Flow, TheOutroStartsAtTheSecondResolutionOnlyAndOnce) {
    struct Case {
        const char* name;
        bool crowFirst;
    };
    for (const Case& c : {Case{"crow, then mother", true}, Case{"mother, then crow", false}}) {
        SCOPED_TRACE(c.name);
        auto* outroObject = Make("Outro");
        auto* outro = outroObject->AddComponent<Level8Outro>();
        auto* white = Make("White");
        // Only the white half is wired up: a tween on it is enough to tell that the outro has
        // begun.
        outro->whiteZeri = white;
        Make("Final")->AddComponent<Level8FinalPuzzle>();
        StepFrames(1);
        ASSERT_EQ(Level8Outro::Instance.Get(), outro);
        // On the second pass this also shows that setting up the scene again clears the
        // resolutions left by the first, as the fixture's own reset ran once, before the loop.
        EXPECT_FALSE(Level8FinalPuzzle::GameResolved());

        using Setter = void (*)(bool);
        Setter crow = &Level8FinalPuzzle::CrowResolved;
        Setter mom = &Level8FinalPuzzle::MomResolved;
        // Both setters share one signature, so the order can be swapped by pointer: with crowFirst
        // true, first is CrowResolved and second is MomResolved.
        Setter first = c.crowFirst ? crow : mom;
        Setter second = c.crowFirst ? mom : crow;
        first(true);
        StepFrames(1);
        EXPECT_FALSE(Level8FinalPuzzle::GameResolved());
        EXPECT_FALSE(engine::Tweens::IsTweening(*white)) << "one resolution alone starts nothing";
        second(true);
        EXPECT_TRUE(Level8FinalPuzzle::GameResolved());
        EXPECT_TRUE(engine::Tweens::IsTweening(*white)) << "the halves gather";
        // The running tween is removed so that a restarted one would stand out; left alone, it
        // would make the next check fail whether or not the outro started again.
        engine::Tweens::Kill(*white);
        first(true);
        EXPECT_FALSE(engine::Tweens::IsTweening(*white)) << "a resolution reported again does not start it twice";
        // The old outro and half go before the next pass, whose new outro has to become the
        // Instance.
        engine->world().Destroy(outroObject);
        engine->world().Destroy(white);
        StepFrames(1);
    }
}

TEST_F(Level8Flow, TheOutroMergesTheHalvesReleasesZeriAndEndsTheLevel) {
    // The ending saves the progress before it raises the event, so the settings must be set up
    // first.
    GameSettings::InitializeFromDefault(engine::AssetDatabase::Get().Load<GameSettings>("data/settings/DefaultGameSettings"));
    auto* levelEnd = engine::AssetDatabase::Get().Load<EndOfLevelEvent>("data/events/EndOfLevelEvent");
    ASSERT_NE(levelEnd, nullptr);
    int ended = 0;
    levelEnd->AddListener([&ended] { ++ended; });

    auto* black = Make("BlackZeri");
    black->transform().position({-3, -2, 0});
    auto* white = Make("WhiteZeri");
    white->transform().position({3, -2, 0});
    auto* merged = Sprite("MergedZeri", nullptr, 1, false);
    // A colour other than the default white, so that its copy on the released figure can be
    // recognised.
    merged->color({0.9f, 0.8f, 0.7f, 1});
    merged->transform().position({0, -2.5f, 0});
    auto* released = Sprite("ReleasedZeri", nullptr, 1, false);
    auto* releasedAnimator = Animate(&released->gameObject(), "ReleasedZeri");
    auto* endingBlack = Sprite("EndingBlack", nullptr, 0);
    auto* outro = Make("Outro")->AddComponent<Level8Outro>();
    outro->Level8CameraDirectorInstance = director;
    outro->blackZeri = black;
    outro->whiteZeri = white;
    outro->mergedZeri = merged;
    outro->releasedZeri = released;
    outro->EndingBlackEffect = endingBlack;
    outro->releasedZeriAnimator = releasedAnimator;
    outro->levelEndEvent = levelEnd;
    StepFrames(1);

    outro->ShowOutro();
    StepSeconds(4.9f);
    EXPECT_TRUE(white->activeSelf()) << "the halves drift together for 5 s";
    // At constant speed the half would still be 3 * 0.1 / 5 = 0.06 away, outside the tolerance, so
    // the drift has to slow down towards its end.
    EXPECT_NEAR(white->transform().position().x, 0, 0.05f);
    StepSeconds(0.2f);
    EXPECT_FALSE(black->activeSelf());
    EXPECT_FALSE(white->activeSelf());
    EXPECT_TRUE(Playing(sfx->ZeriMerge));
    ASSERT_TRUE(released->gameObject().activeSelf());
    EXPECT_NEAR(released->color().r, 0.9f, 1e-5) << "released Zeri takes the merged figure's colour";
    EXPECT_LT(released->color().a, 0.5f);
    StepSeconds(3);
    EXPECT_NEAR(merged->color().a, 0, 1e-4);
    EXPECT_NEAR(released->color().a, 1, 1e-4);
    EXPECT_GT(endingBlack->color().a, 0);
    EXPECT_TRUE(director->moves.empty()) << "the black closes in before the camera moves";
    StepSeconds(1);
    ASSERT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_5});
    EXPECT_NEAR(endingBlack->color().a, 1, 1e-4);

    StepSeconds(2.8f);  // the move's second, then almost 2 s
    // Counted from ShowOutro, the camera move starts at about 9 s and ends at about 10 s; the
    // release follows at 12 s and the level's end at 15 s. The checks fall at about 11.9, 12.1,
    // 14.9 and 15.1 s.
    EXPECT_EQ(releasedAnimator->stateName(), "Standing");
    StepSeconds(0.2f);
    EXPECT_EQ(releasedAnimator->stateName(), "Released");
    StepSeconds(2.8f);
    EXPECT_EQ(ended, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(ended, 1) << "5 s after the ending's move";
    EXPECT_TRUE(Logged("Saving game settings to")) << "the progress is written before the level ends";
}

TEST_F(Level8Flow, TheLightStaysAtTheMiddleOfTheViewWithZ0) {
    auto* light = Make("Light");
    // It starts off centre and with a depth of 3, so neither the position nor the zero z can be
    // left over from the setup.
    light->transform().position({5, 5, 3});
    light->AddComponent<Level8LightPositionController>();
    StepFrames(1);
    // Two places in turn show that the light follows the view and is not just placed once.
    for (engine::Vec3 at : {engine::Vec3{2, -1, 0}, engine::Vec3{-4, 3, 0}}) {
        rig->transform().position(at);
        StepFrames(1);
        const engine::Vec3 p = light->transform().position();
        EXPECT_NEAR(p.x, at.x, 1e-5);
        EXPECT_NEAR(p.y, at.y, 1e-5);
        EXPECT_EQ(p.z, 0) << "whatever the camera's depth (-10)";
    }
}

}  // namespace
}  // namespace game::test
