/*
 * Plays the candles, the statue, the balloons and the world switch one by one, each in a small
 * scene that the test builds itself. Clicks and stepped time drive the components, and the results
 * are read from animator states, colliders, the camera shot and the gate for player interaction.
 * SetUp adds one thing the tests share, a sky emitter whose particle limit grows as puzzles are
 * solved. Delays are checked from both sides, with one look shortly before the moment and one
 * shortly after.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleComponent.h"
#include "game/levels/level2/Level2BalloonsPuzzle.h"
#include "game/levels/level2/Level2BaloonsInBackground.h"
#include "game/levels/level2/Level2CandlesPuzzle.h"
#include "game/levels/level2/Level2Crow.h"
#include "game/levels/level2/Level2GravesPuzzle.h"
#include "game/levels/level2/Level2InventoryActionsGrave.h"
#include "game/levels/level2/Level2LogicBalloon.h"
#include "game/levels/level2/Level2LogicCandle.h"
#include "game/levels/level2/Level2LogicGrave.h"
#include "game/levels/level2/Level2LogicStatue.h"
#include "game/levels/level2/Level2LogicUmbrella.h"
#include "game/levels/level2/Level2StatuePuzzle.h"
#include "game/levels/level2/Level2ZeriInteractions.h"
#include "tests/game/level2/Level2Fixture.h"

#include <vector>

namespace game::test {
namespace {

class Level2PuzzlesTest : public Level2Fixture {
protected:
    engine::ParticleEmitter* skyBalloons = nullptr;

    void SetUp() override {
        Level2Fixture::SetUp();
        auto* sky = MakeOff("SkyBalloons");
        skyBalloons = sky->AddComponent<engine::ParticleEmitter>();
        // Starting from 0 makes the limit a plain tally: 15 after one solved puzzle, 30 after two.
        skyBalloons->maxParticles = 0;
        // Connected while the object is still off, so the component finds its emitter when it is
        // switched on.
        sky->AddComponent<Level2BaloonsInBackground>()->BackgroundBaloonsParticleSystem = skyBalloons;
        sky->SetActive(true);
        StepFrames(1);
    }
    // Name of the current state in the animator's first layer, copied into a string so it can be
    // compared by text.
    static std::string State(engine::AnimatorComponent* a) { return std::string(a->GetCurrentAnimatorStateInfo(0).name); }
};

TEST_F(Level2PuzzlesTest, ACandleStruckBeforeTheUmbrellaIsOpenGoesOutAndCanBeTriedAgain) {
    Make("Candles")->AddComponent<Level2CandlesPuzzle>();
    auto* umbrellaObject = Make("Umbrella");
    auto* umbrella = umbrellaObject->AddComponent<Level2LogicUmbrella>();
    umbrella->UmbrellaAnimator = Animate(umbrellaObject, "Umbrella");
    std::vector<Level2LogicCandle*> candles;
    for (int i = 0; i < 3; ++i) {
        auto* go = Make("Candle" + std::to_string(i));
        auto* candle = go->AddComponent<Level2LogicCandle>();
        candle->CandleAnimator = Animate(go, "Candle");
        candles.push_back(candle);
    }
    StepFrames(1);
    // The umbrella is still closed, so the candle sputters and falls back to "Unlit" without being
    // counted.
    LeftClick(*candles[0]);
    StepFrames(2);
    EXPECT_TRUE(Playing(sfx->CandleIgnition));
    EXPECT_EQ(State(candles[0]->CandleAnimator.Get()), "Sputtering");
    EXPECT_FALSE(candles[0]->CandleLit);
    // The failed attempt must leave the count at 0, or the puzzle would be solved with a candle
    // still dark.
    EXPECT_EQ(Level2CandlesPuzzle::LitCnadles, 0);
    StepSeconds(2);
    EXPECT_EQ(State(candles[0]->CandleAnimator.Get()), "Unlit");

    LeftClick(*umbrella);
    LeftClick(*umbrella);  // the second does nothing
    EXPECT_TRUE(Level2LogicUmbrella::UmbrellaIsopen);
    for (auto* candle : candles) LeftClick(*candle);
    // The fourth click on a candle since the umbrella opened. Counted twice, the first candle
    // would bring the total to 4 instead of 3.
    LeftClick(*candles[0]);  // a lit candle takes no more clicks
    StepFrames(2);
    EXPECT_EQ(Level2CandlesPuzzle::LitCnadles, 3);
    for (auto* candle : candles) EXPECT_EQ(State(candle->CandleAnimator.Get()), "Lit");
    EXPECT_TRUE(Level2CandlesPuzzle::CandlesPuzzleSolved);
    EXPECT_EQ(skyBalloons->maxParticles, 15) << "the sky has its first balloons at once";
    // Stops a little short of the delay: the puzzle is solved but the player can still act. The
    // next 0.3 s cross it.
    StepSeconds(Level2CandlesPuzzle::kCatDelay - 0.2f);
    EXPECT_TRUE(ssm->PlayerInteractionAllowed());
    StepSeconds(0.3f);
    EXPECT_FALSE(ssm->PlayerInteractionAllowed()) << "the cat's beat, 2 s after the third candle";
    EXPECT_EQ(Shot(), "CatAppearanceVirtualCamera");
}

TEST_F(Level2PuzzlesTest, TheStatueTakesATouchEveryFourSecondsAndTheThirdRaisesTheFourthFlame) {
    auto* statueObject = Make("Statue");
    auto* statue = statueObject->AddComponent<Level2LogicStatue>();
    auto* leaf = Animate(Child(statueObject, "Leaf"), "StatueLeaf");
    // Off at the start, so finding it enabled after the touches shows that the statue switched it
    // on.
    leaf->enabled(false);
    statue->StatueLeafAnimator = leaf;
    engine::AnimatorComponent* hands[3];
    for (int i = 0; i < 3; ++i) hands[i] = Animate(Child(statueObject, "Hand" + std::to_string(i)), "StoneHand");
    statue->FirstHandAnimator = hands[0];
    statue->SecondeHandAnimator = hands[1];
    statue->ThirdHandAnimator = hands[2];
    auto* puzzle = Make("StatuePuzzle")->AddComponent<Level2StatuePuzzle>();
    // Kept off until the puzzle raises it. Its position here, at a height of 3, is where the rise
    // has to end.
    auto* flameObject = MakeOff("ForthFlame");
    Clickable(flameObject, {6.5f, 3, 0});
    auto* flame = flameObject->AddComponent<engine::SpriteRenderer>();
    // Keeps a home position for the piece, which must be the end of the rise and not its start.
    flameObject->AddComponent<Level2InventoryActionsGrave>();
    puzzle->ForthFlame = flame;
    StepFrames(1);

    // Each touch is followed by a step of 0.1 s, which adds to the next `after`. The first five
    // therefore fall at 0, 1.1, 2.2, 3.3 and 4.6 s. The fifth counts although a refused one came
    // 1.3 s before it: the four seconds run from the last touch taken.
    struct Touch {
        float after;  // seconds since the previous touch
        int touches;  // counted so far
        // One character for each hand, so "101" means that the first and the third are up.
        const char* raised;  // the hands up, first to third
    } touches[] = {
        {0, 1, "100"}, {1, 1, "100"}, {1, 1, "100"}, {1, 1, "100"},  // four touches within 4 s: one taken
        {1.2f, 2, "101"},                                           // the third hand rises second
        {4.1f, 3, "111"}, {4.5f, 3, "111"},                        // the statue takes no more
    };
    for (const auto& t : touches) {
        StepSeconds(t.after);
        LeftClick(*statue);
        StepSeconds(0.1f);
        EXPECT_EQ(statue->InteractionsWithLeaf, t.touches);
        // Any state other than "Sunk" counts as raised, so a hand still on its way up passes too.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(State(hands[i]) != "Sunk", t.raised[i] == '1') << "hand " << i;
    }
    EXPECT_TRUE(leaf->enabled());
    EXPECT_EQ(State(leaf), "ThirdState");

    // 2 s after the third touch the flame rises 2.5 units into the hand, unclickable until it is shown.
    // (4.6 s have passed since the third touch: the rise is 2.6 s along.)
    EXPECT_TRUE(flameObject->activeSelf());
    // The rise goes from 0.5 to 3, so a height strictly between the two means it is under way.
    EXPECT_LT(flameObject->transform().position().y, 3);
    EXPECT_GT(flameObject->transform().position().y, 0.5f);
    EXPECT_FALSE(flameObject->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(skyBalloons->maxParticles, 15);
    // The flame can be clicked before it has arrived: the collider is checked here, the final
    // height and full opacity after another 1.5 s.
    StepSeconds(1.5f);
    EXPECT_TRUE(flameObject->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(Shot(), "ForthFlameAppearanceVirtualCamera");
    StepSeconds(1.5f);
    EXPECT_NEAR(flameObject->transform().position().y, 3, 1e-4);
    EXPECT_NEAR(flame->color().a, 1, 1e-4);
    // Its home for the graves is the hand, not where it was when it became a piece.
    EXPECT_NEAR(flameObject->GetComponent<Level2InventoryActionsGrave>()->initialPosition.y, 3, 1e-4);
}

TEST_F(Level2PuzzlesTest, TheBalloonsWaitForTheCrowAndTheThirdStartsTheMonstersEnd) {
    auto* zeriObject = Make("Zeri");
    auto* zeriCollider = Clickable(zeriObject, {-4, -2, 0});
    // Collider and component both start off. The puzzle has to switch on the two of them before
    // Zeri answers again.
    zeriCollider->enabled(false);
    auto* zeri = zeriObject->AddComponent<Level2ZeriInteractions>();
    zeri->ZeriCollider = zeriCollider;
    // Puts Zeri in the state she has after the intro, which this test does not play.
    zeri->IntroFinished = true;
    zeri->enabled(false);
    auto* puzzle = Make("BalloonsPuzzle")->AddComponent<Level2BalloonsPuzzle>();
    puzzle->Level2ZeriInteractionsInstance = zeri;
    puzzle->ForthBalloonAnimator = Animate(Make("ZeriBalloon"), "ForthBalloon");
    // Stays off until its list of animators has been filled below.
    auto* crowObject = MakeOff("Crow");
    auto* crow = crowObject->AddComponent<Level2Crow>();
    std::vector<Level2LogicBalloon*> balloons;
    for (int i = 0; i < 3; ++i) {
        auto* go = Make("Balloon" + std::to_string(i));
        auto* balloon = go->AddComponent<Level2LogicBalloon>();
        balloon->BalloonCollider = Clickable(go, {4.f + i, 0, 0});
        balloon->BalloonAnimator = Animate(go, "Balloon");
        // The puzzle holds the colliders and the crow the animators of the same three balloons, so
        // both lists are filled in the same loop.
        puzzle->BalloonsCollider.push_back(balloon->BalloonCollider);
        crow->BalloonsAnimator.push_back(balloon->BalloonAnimator);
        balloons.push_back(balloon);
    }
    crowObject->SetActive(true);
    StepFrames(1);

    LeftClick(*balloons[0]);
    StepFrames(2);
    EXPECT_EQ(puzzle->LitBalloons, 0) << "nothing before the crow's first click";
    // The early click must not use the balloon up: its collider stays on, and the same balloon is
    // lit later in this test.
    EXPECT_TRUE(balloons[0]->BalloonCollider->enabled());
    EXPECT_EQ(State(balloons[0]->BalloonAnimator.Get()), "Dark");

    // The crow's click takes the balloons from "Dark" to "Dim" and makes them ready; 1.5 s leave
    // time for both.
    crow->OnMouseClickObject({});
    StepSeconds(1.5f);
    EXPECT_TRUE(puzzle->BalloonsAreReady);
    for (auto* b : balloons) EXPECT_EQ(State(b->BalloonAnimator.Get()), "Dim");
    LeftClick(*balloons[0]);
    LeftClick(*balloons[1]);
    EXPECT_FALSE(balloons[0]->BalloonCollider->enabled()) << "a lit balloon takes no more clicks";
    EXPECT_TRUE(balloons[2]->BalloonCollider->enabled());
    // Two balloons are lit and the player is still free. The third click closes the gate at once,
    // before a frame has passed.
    EXPECT_TRUE(ssm->PlayerInteractionAllowed());
    LeftClick(*balloons[2]);
    for (auto* b : balloons) EXPECT_FALSE(b->BalloonCollider->enabled());
    EXPECT_FALSE(ssm->PlayerInteractionAllowed()) << "the monster's end";
    StepFrames(2);
    EXPECT_EQ(Shot(), "MonsterDisappearVirtualCamera");
    EXPECT_EQ(State(puzzle->ForthBalloonAnimator.Get()), "Lighting");
    StepSeconds(Level2BalloonsPuzzle::kZeriDelay - 0.2f);
    EXPECT_FALSE(zeri->enabled());
    StepSeconds(0.3f);
    EXPECT_TRUE(zeri->enabled()) << "Zeri answers again, for the conclusion";
    EXPECT_TRUE(zeriCollider->enabled());
}

TEST_F(Level2PuzzlesTest, TheSkyFillsWithBalloonsAsThePuzzlesAreSolved) {
    for (int expected : {15, 30, 45}) {
        // A static call that reaches the component made in SetUp. Each one adds 15 to the limit.
        Level2BaloonsInBackground::IncreaseBaloonsParticle();
        EXPECT_EQ(skyBalloons->maxParticles, expected);
    }
}

TEST_F(Level2PuzzlesTest, TheMonsterBreathesAndTheStormRagesOnlyInTheCrowWorld) {
    auto* sw = MakeWorldSwitch();
    // Started by hand, as no intro runs here, so that the switch has both sounds to act on.
    sfx->PlayMonsterBreath();
    sfx->PlayThunderRain();
    // Reads the target anew on each call: 1 stands for the cat world and 0 for the crow world.
    auto target = [&] { return sfx->ThunderRain->parameterTargets().at("WorldSwitch"); };
    sw->TriggerTransition();
    EXPECT_EQ(target(), 1) << "the rain's cat-world sound, as the switch starts";
    StepSeconds(1);
    EXPECT_FALSE(Playing(sfx->MonsterBreath)) << "faded out";
    StepSeconds(2.5f);
    // The switch has had 3.5 s and must be complete, since the next one is meant to lead back to
    // the crow world.
    ASSERT_TRUE(ssm->catSceneActive);
    sw->TriggerTransition();
    // The breath is back as soon as the return begins, not when it ends.
    EXPECT_TRUE(Playing(sfx->MonsterBreath));
    EXPECT_EQ(target(), 0);
}

}  // namespace
}  // namespace game::test
