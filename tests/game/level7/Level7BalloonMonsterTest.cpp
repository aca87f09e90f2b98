// The balloon monster and the end of the level: each crow-world pencil given lets go of the
// balloon of its own index, which rises to its place and drifts there; the third saves the
// progress at once and starts the ending, which goes to the crow world whatever the player did,
// opens the doors and ends the level 10 s after the red lights.

#include "engine/camera/CameraComponents.h"
#include "engine/content/AssetDatabase.h"
#include "engine/persist/Files.h"
#include "game/core/GameSettings.h"
#include "game/levels/level7/Level7BalloonMonsterPuzzle.h"
#include "game/levels/level7/Level7InventoryActionsCrowWorldPencil.h"
#include "game/levels/level7/Level7LogicBalloonMonster.h"
#include "game/levels/level7/Level7LogicCrowWorldPencil.h"
#include "game/world/EndOfLevelEvent.h"
#include "tests/game/level7/Level7Fixture.h"

namespace game::test {
namespace {

// Plays the balloon monster puzzle and the ending it starts, using clicks and simulated seconds.
// Pencil, balloon and top marker share one index across the vectors here and the monster's own
// lists, so a test can tell which balloon a pencil released. SetUp builds the scene by hand and
// wires the puzzle before the monster that points to it; Give then carries one pencil from its
// place to the monster. Camera moves are recorded by the director, so a non-empty move list shows
// that the ending has begun. The tests step time in the order of the sequence, and each wait
// builds on those before it.
class Level7Balloons : public Level7Fixture {
protected:
    std::vector<engine::GameObject*> pencils, balloons, tops;
    Level7LogicBalloonMonster* monster = nullptr;
    Level7BalloonMonsterPuzzle* puzzle = nullptr;
    engine::GameObject *catMonster = nullptr, *crowMonster = nullptr, *standingZeri = nullptr, *finalZeri = nullptr;
    engine::GameObject *redLights = nullptr, *ink1 = nullptr, *ink2 = nullptr;
    std::vector<engine::GameObject*> doors;
    engine::AnimatorComponent* smoke = nullptr;
    SceneSwitchPostEffect* worlds = nullptr;
    EndOfLevelEvent levelEnd;

    void SetUp() override {
        // The base has to run first: the director, the sounds and the shared scene state used
        // below come from it.
        Level7Fixture::SetUp();
        GameSettings::InitializeFromDefault(engine::AssetDatabase::Get().Load<GameSettings>("data/settings/DefaultGameSettings"));
        ASSERT_NE(GameSettings::Instance(), nullptr);
        // A known earlier value, so that the third test can see the save replace it with the
        // active scene's name.
        GameSettings::Instance()->lastSolvedLevelName = "Level5";
        worlds = MakeWorldSwitch();
        // MakeWorldSwitch ends with the crow world active. These two flags must be set after it,
        // or the tests would start in the wrong world and a single switch would lead to the cat
        // world.
        ssm->catSceneActive = true;
        ssm->crowSceneActive = false;
        MakeCatCameraShaker();
        catMonster = Target("CatBalloonMonster", {5.4f, -2.9f, 0}, {3, 3.4f});
        catMonster->AddComponent<engine::SpriteRenderer>();
        // Held, meaning disabled: the monster stays still until the ending enables this animator,
        // which is how the test sees the vanishing begin.
        auto* catAnimator = Animate(catMonster, "Vanish", true);
        crowMonster = Make("CrowBalloonMonster");
        crowMonster->AddComponent<engine::SpriteRenderer>();
        auto* crowAnimator = Animate(crowMonster, "Vanish", true);
        smoke = Animate(Make("Smoke"), "SmokyMonster");
        standingZeri = Make("StandingZeriCrowWorld");
        // Final Zeri and the red lights start inactive, so their later activation can only come
        // from the ending.
        finalZeri = MakeOff("ZeriFinalStand");
        redLights = MakeOff("RedLights");
        ink1 = Make("Ink1");
        ink2 = Make("Ink2");
        // The order matters: indices 0 to 3 are assigned to the matching door fields of the puzzle
        // below.
        for (const char* d : {"LeftDoor", "RightDoor", "LeftReflection", "RightReflection"}) doors.push_back(Make(d));
        puzzle = Make("BalloonPuzzle")->AddComponent<Level7BalloonMonsterPuzzle>();
        puzzle->Level7CameraDirectorInstance = director;
        puzzle->CatBalloonMonsterAnimator = catAnimator;
        puzzle->CrowBalloonMonsterAnimator = crowAnimator;
        puzzle->SmokyMonsterAnimator = smoke;
        puzzle->StandingZeriCrowWorld = standingZeri;
        puzzle->ZeriFinalStandCrowWorld = finalZeri;
        puzzle->TrainLeftDoor = doors[0];
        puzzle->TrainRightDoor = doors[1];
        puzzle->TrainLeftDoorReflection = doors[2];
        puzzle->TrainRightDoorReflection = doors[3];
        puzzle->CrowWorldIn1ksAnimator = Animate(ink1, "Ink");
        puzzle->CrowWorldIn2ksAnimator = Animate(ink2, "Ink");
        puzzle->CrowWorldRedLights = redLights;
        puzzle->LevelEndEvent = &levelEnd;

        monster = catMonster->AddComponent<Level7LogicBalloonMonster>();
        monster->Inventory = inv;
        monster->Level7BalloonMonsterPuzzleInstance = puzzle;
        // Index i ties the three lists together. Pushing to one of them in another order would
        // make a pencil release a different balloon from the one the tests look at.
        for (int i = 0; i < 3; ++i) {
            auto* pencil = Target("Pencil" + std::to_string(i), {-1.f + i, -0.8f, 0}, {2, 0.44f});
            OnLayer(pencil, "CROW");
            auto* crowCopy = Sprite("CrowPencil", pencil);
            OnLayer(&crowCopy->gameObject(), "CROW");
            auto* catCopy = Sprite("CatPencil", pencil);
            // The cat-world copy starts on the HIDDEN layer and the crow copy on CROW, as for a
            // pencil that has not been picked up.
            OnLayer(&catCopy->gameObject(), "HIDDEN");
            auto* actions = pencil->AddComponent<Level7InventoryActionsCrowWorldPencil>();
            actions->CrowPencil = &crowCopy->gameObject();
            actions->CatPencil = &catCopy->gameObject();
            pencil->AddComponent<Level7LogicCrowWorldPencil>()->Inventory = inv;
            auto* balloon = Make("Balloon" + std::to_string(i));
            // Balloons start at x 4.2, 4.8 and 5.4 with y 0, while the tops below stand at x 3,
            // 4.5 and 6 with y 3. Each path therefore has its own end, and balloon 2 goes from
            // (5.4, 0) to (6, 3).
            balloon->transform().position({4.2f + 0.6f * i, 0, 0});
            Child(balloon, "Body");
            auto* top = Make("Top" + std::to_string(i));
            top->transform().position({3.f + 1.5f * i, 3, 0});
            monster->Pencils.emplace_back(pencil);
            monster->BalloonAnimator.emplace_back(Animate(balloon, "Balloon"));
            monster->BalloonTopPosition.emplace_back(top);
            pencils.push_back(pencil);
            balloons.push_back(balloon);
            tops.push_back(top);
        }
        StepFrames(1);
    }
    // Picks up pencil i, waits 1.1 s for it to settle in the inventory, then clicks the monster
    // with it. It expects an index from 0 to 2, a pencil not yet used and nothing else carried.
    void Give(int i) {
        LeftClick(*pencils[i]);
        StepSeconds(1.1f);
        LeftClick(*monster);
    }
};

TEST_F(Level7Balloons, EachPencilLetsGoOfItsOwnBalloonWhateverTheOrder) {
    LeftClick(*monster);
    EXPECT_FALSE(Playing(sfx->BalloonBurst)) << "nothing carried: nothing happens";
    // Starting with 2 and then 0 separates the pencil's index from the number given so far: a
    // release by count would free balloon 0 first. It also leaves balloon 1 as the untouched one
    // to compare with.
    for (int i : {2, 0}) {
        SCOPED_TRACE(i);
        Give(i);
        EXPECT_FALSE(pencils[i]->activeSelf()) << "the pencil is used up at once";
        EXPECT_FALSE(monster->BalloonAnimator[i]->enabled()) << "its bobbing stops while it rises";
        EXPECT_TRUE(Playing(sfx->BalloonBurst));
        // The rise is sampled twice: at 1.5 s the balloon must be clearly on its way, and at 3.1 s
        // it must have arrived at its own top.
        StepSeconds(1.5f);
        EXPECT_GT(balloons[i]->transform().position().y, 0.5f);
        StepSeconds(1.6f);
        engine::Vec3 p = balloons[i]->transform().position();
        EXPECT_NEAR(p.x, tops[i]->transform().position().x, 0.01f);
        EXPECT_NEAR(p.y, 3, 0.01f);
        EXPECT_TRUE(monster->BalloonAnimator[i]->enabled());
        // The animator has only just been enabled again, so it gets a frame to enter its released
        // state.
        StepFrames(1);
        EXPECT_EQ(StateOf(monster->BalloonAnimator[i].Get()), "BalloonReleasedIdle");
        StepSeconds(1);
        EXPECT_NEAR(balloons[i]->transform().position().y, 3, 0.01f) << "drifting does not undo the rise";
    }
    EXPECT_NEAR(balloons[1]->transform().position().y, 0, 0.01f) << "the other balloon is still held";
    EXPECT_EQ(StateOf(monster->BalloonAnimator[1].Get()), "BalloonIdle");
    EXPECT_EQ(puzzle->NumberOfColorsAppliedOnMonster, 2);
    // Two pencils are not enough to start the ending, so no camera move may have been recorded.
    EXPECT_TRUE(director->moves.empty());
}

TEST_F(Level7Balloons, ThePencilShowsInTheCatWorldWhileCarriedAndIsParkedAgainWhenPutBack) {
    auto* actions = pencils[0]->GetComponent<Level7InventoryActionsCrowWorldPencil>();
    LeftClick(*pencils[0]);
    // While carried, the pencil has one copy in each world's layer, so it stays visible in the
    // inventory whichever world is shown.
    EXPECT_EQ(LayerOf(actions->CatPencil.Get()), "CAT");
    EXPECT_EQ(LayerOf(actions->CrowPencil.Get()), "CROW");
    EXPECT_EQ(actions->CatPencil->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "UI");
    EXPECT_EQ(actions->CrowPencil->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "UI");
    EXPECT_FALSE(pencils[0]->GetComponent<engine::BoxCollider2D>()->enabled());
    StepSeconds(1.1f);
    EXPECT_NEAR(pencils[0]->transform().localScale().x, 0.8f, 0.01f);
    RightClick(*pencils[0]);
    EXPECT_EQ(LayerOf(actions->CatPencil.Get()), "HIDDEN") << "no world draws it while it lies in the crow world";
    // Checked with no time stepped since the right click: the scale must jump from 0.8 to 1, not
    // grow during the flight home.
    EXPECT_NEAR(pencils[0]->transform().localScale().x, 1, 0.01f) << "full size at once";
    // The flight home needs this wait; position, sorting layer and collider are checked only after
    // it.
    StepSeconds(1.1f);
    EXPECT_NEAR(pencils[0]->transform().position().x, -1, 0.01f);
    EXPECT_EQ(actions->CatPencil->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "playground");
    EXPECT_TRUE(pencils[0]->GetComponent<engine::BoxCollider2D>()->enabled());
}

TEST_F(Level7Balloons, TheThirdPencilSavesAtOnceAndTheEndingOpensTheDoorsInTheCrowWorld) {
    Give(0);
    Give(1);
    // Longer than the 3.1 s rise, so both earlier balloons are at rest before the third pencil
    // goes in.
    StepSeconds(3.2f);
    ASSERT_EQ(GameSettings::Instance()->lastSolvedLevelName, "Level5");
    int ended = 0;
    // The listener refers to a local counter, so the event must not be raised after this test body
    // returns.
    levelEnd.AddListener([&] { ++ended; });
    Give(2);
    const std::string scene = engine->scenes().activeSceneName();
    EXPECT_EQ(GameSettings::Instance()->lastSolvedLevelName, scene) << "saved as the ending begins";
    // The file on disk is read as well as the object in memory. The search includes the quotes and
    // the single space after the colon, so it depends on how the settings are written out.
    EXPECT_NE(engine::Files::ReadText(GameSettings::SavedSettingsPath()).text.value_or("").find("\"lastSolvedLevelName\": \"" + scene + "\""),
              std::string::npos);
    ASSERT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_6});
    StepSeconds(1.05f);
    EXPECT_TRUE(catMonster->GetComponent<engine::AnimatorComponent>()->enabled());
    EXPECT_TRUE(Playing(sfx->MonsterDisappear));
    // A switch of the player's before the ending's own: it still ends in the crow world.
    worlds->TriggerTransition();
    // Long enough for the player's switch, started from the cat world, to finish in the crow world
    // before the ending makes its own.
    StepSeconds(3.6f);
    EXPECT_FALSE(catMonster->activeSelf());
    EXPECT_TRUE(ssm->crowSceneActive);
    StepSeconds(5);
    EXPECT_TRUE(ssm->crowSceneActive) << "a toggle here would have gone back to the cat world";
    EXPECT_FALSE(standingZeri->activeSelf());
    EXPECT_TRUE(crowMonster->GetComponent<engine::AnimatorComponent>()->enabled());
    StepFrames(1);
    // The trigger may still be waiting or may already have moved the state machine on, so either
    // one counts.
    EXPECT_TRUE(TriggerSet(smoke, "Disappear") || StateOf(smoke) == "Disappearing");
    StepSeconds(1.6f + 2);
    EXPECT_EQ(StateOf(puzzle->CrowWorldIn1ksAnimator.Get()), "Disappearing");
    EXPECT_EQ(StateOf(puzzle->CrowWorldIn2ksAnimator.Get()), "Disappearing");
    EXPECT_FALSE(redLights->activeSelf());
    StepSeconds(1.4f + 2 + 0.2f);
    EXPECT_TRUE(redLights->activeSelf()) << "after the second clip of the ink, not its first";
    EXPECT_FALSE(ink1->activeSelf());
    EXPECT_FALSE(ink2->activeSelf());
    EXPECT_FALSE(finalZeri->activeSelf());
    // From the red lights on, the waits are 5, 2 and 3 s: final Zeri is there by 5 s, the doors
    // are gone by 7 s and the level ends by 10 s. The 0.2 s added before the lights check is the
    // slack for all three.
    StepSeconds(5);
    EXPECT_TRUE(finalZeri->activeSelf());
    for (auto* d : doors) EXPECT_TRUE(d->activeSelf());
    StepSeconds(2);
    for (auto* d : doors) EXPECT_FALSE(d->activeSelf()) << d->name();
    EXPECT_EQ(ended, 0);
    StepSeconds(3);
    // Exactly one, so a second raising of the event would fail here too.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(director->moves.size(), 1u) << "control never comes back";
}

}  // namespace
}  // namespace game::test
