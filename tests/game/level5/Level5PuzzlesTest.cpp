// Level 5's puzzles: the bells that shut every stone monster's mouth at once, the ice creams and
// their sticks, the benches cut with the wooden knife, the stone clocks' hands and the traffic light.

#include "engine/physics/CircleCollider2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/level5/Level5CatPuzzle.h"
#include "game/levels/level5/Level5IceCreamsPuzzle.h"
#include "game/levels/level5/Level5InventoryActionsTrafficLightButton.h"
#include "game/levels/level5/Level5InventoryActionsWoodenKnife.h"
#include "game/levels/level5/Level5LogicCat.h"
#include "game/levels/level5/Level5LogicClockHand.h"
#include "game/levels/level5/Level5LogicCrow.h"
#include "game/levels/level5/Level5LogicCrowWorldBench.h"
#include "game/levels/level5/Level5LogicIceCream.h"
#include "game/levels/level5/Level5LogicMonsterBell.h"
#include "game/levels/level5/Level5LogicTrafficLight.h"
#include "game/levels/level5/Level5StoneClocksPuzzle.h"
#include "game/levels/level5/Level5TrafficLightPuzzle.h"
#include "game/levels/level5/Level5WoodenKnifePuzzle.h"
#include "tests/game/level5/Level5Fixture.h"

#include <cmath>

namespace game::test {
namespace {

// Builds each puzzle from bare objects, wires the fields that a scene would set, then clicks and
// steps time to follow the sequence that comes out. Results are read from animator states, from
// sounds and from the director, which keeps its camera moves in order. The fixture itself just
// switches on the rig's camera pan. Some progress lives in static members of the puzzles, which
// outlast a test, so tests that set a solved flag clear it when they finish.
class Level5Puzzles : public Level5Fixture {
protected:
    LevelRigDef RigDef() const override { return {.cameraPan = true}; }
};

// The mouths shut for a limited time, so the test is about overlap: two shut, then one alone, then
// three rung close together.
TEST_F(Level5Puzzles, TheCatShowsUpOnlyWhenEveryMonstersMouthIsShutAtOnce) {
    auto* puzzle = Make("CatPuzzle")->AddComponent<Level5CatPuzzle>();
    auto* catObject = Target("Cat", {0, -3, 0});
    auto* cat = catObject->AddComponent<Level5LogicCat>();
    // Hidden after its component is added. The puzzle holds the component and has to bring the
    // object back into view.
    catObject->SetActive(false);
    puzzle->Level5LogicCatInstance = cat;
    std::vector<engine::AnimatorComponent*> monsters, bells;
    std::vector<engine::GameObject*> bellObjects;
    for (int i = 0; i < 3; ++i) {
        monsters.push_back(Animated("Monster" + std::to_string(i), "level5/StoneMonster"));
        puzzle->StoneMonstersAnimator.push_back(monsters.back());
        bells.push_back(Animated("Bell" + std::to_string(i), "level5/Bell"));
        // Each bell shuts the mouth of its own monster, but all three share one puzzle, which
        // looks at the monsters together.
        auto* bell = bells.back()->gameObject().AddComponent<Level5LogicMonsterBell>();
        bell->BellAnimator = bells.back();
        bell->MonsterAnimator = monsters.back();
        bell->Level5CatPuzzleInstance = puzzle;
        bellObjects.push_back(&bells.back()->gameObject());
    }
    // Static, so a value left by an earlier test would turn the bells into mere ringing here.
    Level5StoneClocksPuzzle::StoneClocksPuzzleIsSolved = false;
    StepFrames(1);

    LeftClick(*bellObjects[0]);
    LeftClick(*bellObjects[1]);
    EXPECT_TRUE(Playing(sfx->Bells));
    StepSeconds(2);
    EXPECT_EQ(State(monsters[0]), "CloseMouth");
    EXPECT_EQ(State(monsters[2]), "Open");
    EXPECT_FALSE(catObject->activeSelf()) << "one mouth is still open";
    // 7.5 s after the first two bells, their mouths are open again. The third bell alone must
    // therefore not count together with those earlier rings.
    StepSeconds(5.5f);
    EXPECT_EQ(State(monsters[0]), "Open") << "a shut mouth opens again";
    LeftClick(*bellObjects[2]);
    StepSeconds(2);
    EXPECT_FALSE(catObject->activeSelf()) << "the first two opened again meanwhile";

    // With the 2 s already passed, the third mouth has had 7 s to open again, so the next round
    // starts afresh.
    StepSeconds(5);
    for (auto* bell : bellObjects) {
        LeftClick(*bell);
        StepSeconds(0.5f);
    }
    // The rings come at 0, 0.5 and 1 s and the check at 3.1 s. That leaves the last mouth 2.1 s to
    // shut, while the first is still within its shut time.
    StepSeconds(1.6f);
    EXPECT_TRUE(catObject->activeSelf()) << "all three shut together";
    for (auto* bell : bellObjects) LeftClick(*bell);
    StepSeconds(2);
    EXPECT_TRUE(catObject->activeSelf()) << "ringing again leaves the cat shown";

    Level5StoneClocksPuzzle::StoneClocksPuzzleIsSolved = true;
    // 8 s after the last rings the mouths have opened by themselves, so an "Open" found below
    // means that this ring shut nothing.
    StepSeconds(6);
    LeftClick(*bellObjects[0]);
    StepFrames(2);
    EXPECT_EQ(State(bells[0]), "Ringing");
    // The same wait after which a mouth was found shut at the start of the test.
    StepSeconds(2);
    EXPECT_EQ(State(monsters[0]), "Open") << "once the clocks are solved the bells only ring";
    Level5StoneClocksPuzzle::StoneClocksPuzzleIsSolved = false;
}

// An ice cream takes three clicks to eat and a fourth to remove its stick. The two are counted
// apart: four eaten set off the monsters, four sticks gone bring the knife.
TEST_F(Level5Puzzles, FourIceCreamsPutTheMonstersToSleepAndTheFourthStickLeavesTheKnifeThere) {
    auto* puzzle = Make("IceCreams")->AddComponent<Level5IceCreamsPuzzle>();
    auto* monsters = Animated("IceCreamMonsters", "level5/IceCreamMonsters");
    auto* knife = Make("WoodenKnife");
    // Depth 5 differs both from the ice creams' 2 and from the 0 expected at the end, so the final
    // check can tell that the depth was really set.
    knife->transform().position({0, 0, 5});
    knife->SetActive(false);
    puzzle->Level5CameraDirectorInstance = director;
    puzzle->IceCreamMonstersAnimator = monsters;
    puzzle->WoodenKnife = knife;
    struct IceCream {
        engine::GameObject* go;
        Level5LogicIceCream* logic;
        engine::GameObject *bite1, *bite2;
    };
    std::vector<IceCream> ices;
    for (int i = 0; i < 4; ++i) {
        // They stand at x = -7, -6, -5 and -4. The last one's x of -4 is where the knife is
        // expected later.
        auto* go = Target("IceCream" + std::to_string(i), {-7.f + static_cast<float>(i), -0.5f, 2}, {0.6f, 1.6f});
        auto* sprite = go->AddComponent<engine::SpriteRenderer>();
        auto* logic = go->AddComponent<Level5LogicIceCream>();
        auto* bite1 = Child(go, "Bite1");
        auto* bite2 = Child(go, "Bite2");
        bite1->SetActive(false);
        bite2->SetActive(false);
        logic->Level5IceCreamsPuzzleInstance = puzzle;
        logic->Bite1 = bite1;
        logic->Bite2 = bite2;
        logic->IceCreamSpriteRenderer = sprite;
        logic->IceCreamCollider = go->GetComponent<engine::Collider2D>();
        ices.push_back({go, logic, bite1, bite2});
    }
    StepFrames(1);

    // Bite by bite: what each click of the first ice cream shows.
    struct Bite {
        bool bite1, bite2, sprite, object;
        int eaten, sticks;
    };
    // The third click hides the ice cream's sprite and counts it as eaten, but the object stays
    // active as the stick. The fourth switches the object off and counts the stick.
    const Bite bites[] = {{true, false, true, true, 0, 0}, {true, true, true, true, 0, 0}, {true, true, false, true, 1, 0},
                          {true, true, false, false, 1, 1}};
    for (int click = 0; click < 4; ++click) {
        SCOPED_TRACE(click + 1);
        LeftClick(*ices[0].go);
        const Bite& b = bites[click];
        EXPECT_EQ(ices[0].bite1->activeSelf(), b.bite1);
        EXPECT_EQ(ices[0].bite2->activeSelf(), b.bite2);
        EXPECT_EQ(ices[0].go->GetComponent<engine::SpriteRenderer>()->enabled(), b.sprite);
        EXPECT_EQ(ices[0].go->activeSelf(), b.object);
        EXPECT_EQ(Level5IceCreamsPuzzle::EatenIceCreams, b.eaten);
        EXPECT_EQ(Level5IceCreamsPuzzle::DisappearedSticks, b.sticks);
    }
    EXPECT_TRUE(Playing(sfx->IceCreamBite));

    // The other three eaten (their sticks left): the fourth puts the monsters to sleep.
    for (int i = 1; i < 4; ++i)
        for (int click = 0; click < 3; ++click) LeftClick(*ices[static_cast<std::size_t>(i)].go);
    // One eaten bite by bite above and three in the loop. Only the first one's stick is gone by
    // now, so the stick count is still 1.
    EXPECT_EQ(Level5IceCreamsPuzzle::EatenIceCreams, 4);
    EXPECT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_2});
    EXPECT_FALSE(knife->activeSelf()) << "three sticks are still there";
    // The sleep and the second camera move come with a delay, so they are looked for 3.1 s after
    // the last bite.
    StepSeconds(1 + 2.1f);
    EXPECT_EQ(State(monsters), "FallingAsleep");
    EXPECT_EQ(director->Count(FrameIndex::DIRECTION_3), 1);

    // Index 3 goes last, which makes its place, and not that of the first stick removed, the one
    // where the knife appears.
    for (int i = 1; i < 4; ++i) LeftClick(*ices[static_cast<std::size_t>(i)].go);
    ASSERT_TRUE(knife->activeSelf());
    const engine::Vec3 at = knife->transform().position();
    EXPECT_EQ(at.x, -4);
    EXPECT_EQ(at.y, -0.5f);
    EXPECT_EQ(at.z, 0) << "where the last stick was, at depth 0";
    // Removing the sticks must not repeat the camera move that eating the fourth ice cream caused.
    EXPECT_EQ(director->Count(FrameIndex::DIRECTION_2), 1);
}

// The knife has no logic component here, so the test puts it straight into the inventory instead
// of clicking it.
TEST_F(Level5Puzzles, OnlyTheKnifeCutsABenchOnceAndTheThirdCutFreesTheCrow) {
    auto* knife = Target("WoodenKnife", {-6, -0.5f, 0}, {1.5f, 0.5f});
    auto* catKnife = SpriteObject("CatKnife", knife);
    auto* crowKnife = SpriteObject("CrowKnife", knife);
    auto* knifeActions = knife->AddComponent<Level5InventoryActionsWoodenKnife>();
    knifeActions->CatCopy = catKnife;
    knifeActions->CrowCopy = crowKnife;
    auto* puzzle = Make("Benches")->AddComponent<Level5WoodenKnifePuzzle>();
    auto* crowObject = Make("Crow");
    auto* crow = crowObject->AddComponent<Level5LogicCrow>();
    puzzle->WoodenKnif = knife;
    puzzle->Level5LogicCrowInstance = crow;
    puzzle->Level5CameraDirectorInstance = director;
    // A strip 40 wide and 1 high, far below the benches at y = 2. A cut bench is switched off
    // after falling to it.
    auto* end = Target("EndOfScene", {0, -9, 0}, {40, 1});
    std::vector<engine::GameObject*> benches;
    for (int i = 0; i < 3; ++i) {
        // The benches hang at x = -5, -3.3 and -1.6. The spacing of 1.7 is just over their width
        // of 1.6, so neighbours do not overlap.
        auto* go = Target("Bench" + std::to_string(i), {-5.f + 1.7f * static_cast<float>(i), 2, 0}, {1.6f, 0.6f});
        go->SetActive(false);  // its fields are set before it is first enabled, as a scene sets them
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        auto* bench = go->AddComponent<Level5LogicCrowWorldBench>();
        bench->WoodenKnif = knife;
        bench->Rigidbody = body;
        bench->BenchCollider = go->GetComponent<engine::BoxCollider2D>();
        bench->EndOfSceneCollidr = end->GetComponent<engine::BoxCollider2D>();
        bench->Level5WoodenKnifePuzzleInstance = puzzle;
        go->SetActive(true);
        benches.push_back(go);
    }
    StepFrames(2);
    auto* first = benches[0]->GetComponent<engine::Rigidbody2D>();
    ASSERT_TRUE(first->isKinematic()) << "hung up until cut";

    LeftClick(*benches[0]);
    StepSeconds(1);
    EXPECT_TRUE(first->isKinematic()) << "without the knife nothing happens";
    // An exact comparison: a bench that had been let go would have fallen in the second just
    // stepped.
    EXPECT_EQ(benches[0]->transform().position().y, 2);
    EXPECT_EQ(puzzle->NumberOfCutBenches, 0);

    ASSERT_TRUE(inv->AddObjectToInventory(knife));
    LeftClick(*benches[0]);
    EXPECT_TRUE(Playing(sfx->CutRope));
    EXPECT_FALSE(first->isKinematic());
    // As a trigger the falling bench passes through other colliders instead of resting on them, so
    // it can reach the strip below.
    EXPECT_TRUE(benches[0]->GetComponent<engine::BoxCollider2D>()->isTrigger());
    // Clicked again with no time in between, while the bench is still active, so a second cut
    // would show in the count.
    LeftClick(*benches[0]);
    EXPECT_EQ(puzzle->NumberOfCutBenches, 1) << "a cut bench is cut once";

    StepSeconds(2);
    EXPECT_FALSE(benches[0]->activeSelf()) << "gone once it fell below the scene";

    LeftClick(*benches[1]);
    // The second cut must leave the knife in hand, since the third bench still needs it.
    EXPECT_TRUE(inv->Holds(knife));
    LeftClick(*benches[2]);
    EXPECT_EQ(puzzle->NumberOfCutBenches, 3);
    EXPECT_FALSE(inv->inventoryIsFull) << "the third cut uses the knife up";
    EXPECT_FALSE(knife->activeSelf());
    EXPECT_TRUE(director->moves.empty()) << "the knife's placement comes first";
    // The moves follow in steps: none at the cut, the first within 1.1 s, the second within a
    // further 2.1 s.
    StepSeconds(1.1f);
    EXPECT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_4});
    StepSeconds(1 + 1.1f);
    EXPECT_EQ(director->Count(FrameIndex::DIRECTION_5), 1) << "then the crow's flight";
}

// Adds a clock puzzle with two monsters, two bells and a hidden chest key, but no hands. A test
// adds its hands through Hand, which registers them with the puzzle, and then calls
// MakeHandlesAppear to bring them into view.
class Level5StoneClocks : public Level5Puzzles {
protected:
    Level5StoneClocksPuzzle* puzzle = nullptr;
    engine::GameObject* key = nullptr;
    std::vector<engine::AnimatorComponent*> monsters;
    std::vector<engine::GameObject*> bells;

    // Makes a hand with limit + 1 places, since limit is the highest place counted from 0. It
    // needs the puzzle from SetUp, and the hand comes back inactive.
    Level5LogicClockHand* Hand(const std::string& name, ClockState initial, ClockState target, int limit) {
        auto* go = SpriteObject(name);
        go->AddComponent<engine::CircleCollider2D>();
        auto* hand = go->AddComponent<Level5LogicClockHand>();
        hand->Level5StoneClocksPuzzleInstance = puzzle;
        hand->HandInitialState = initial;
        hand->HandTargetState = target;
        hand->HandCollider = go->GetComponent<engine::CircleCollider2D>();
        hand->HandLimit = limit;
        hand->HandleStatesRotation.clear();
        // The places share the full circle evenly, turning clockwise: limit 4 gives 0, -72, -144,
        // -216 and -288 degrees, limit 3 gives quarter turns. The list is cleared first so that it
        // holds exactly one angle for each place.
        for (int i = 0; i <= limit; ++i) hand->HandleStatesRotation.push_back(-360.f / static_cast<float>(limit + 1) * static_cast<float>(i));
        puzzle->AllClocksHand.push_back(hand);
        // Added in the same order as AllClocksHand, so a given index means the same hand in both
        // lists.
        puzzle->StoneClockHandles.push_back(go->GetComponent<engine::SpriteRenderer>());
        go->SetActive(false);
        return hand;
    }
    void SetUp() override {
        Level5Puzzles::SetUp();
        puzzle = Make("StoneClocks")->AddComponent<Level5StoneClocksPuzzle>();
        puzzle->Level5CameraDirectorInstance = director;
        key = Make("BoxKey");
        key->SetActive(false);
        puzzle->BoxKey = key;
        for (int i = 0; i < 2; ++i) {
            monsters.push_back(Animated("Monster" + std::to_string(i), "level5/StoneMonster"));
            // Plain objects without bell logic: the test asks no more of them than to be switched
            // off by the solve.
            bells.push_back(Make("Bell" + std::to_string(i)));
            puzzle->StoneMonstersAnimator.push_back(monsters.back());
            puzzle->Bells.push_back(bells.back());
        }
    }
    // Gives the hand's place counted from 0, while the state names count from 1.
    static int StateOf(const Level5LogicClockHand& hand) {
        // The place is private: read as a play script reads it ("State3" is place 2).
        const std::string name = engine::TypeRegistry::Get().Find("Level5LogicClockHand")->FindField("HandState")->get(&hand).AsString();
        // Drops the five letters of "State" and turns the rest into a number: "State3" gives 3,
        // then 2. A name without a number there would make stoi throw.
        return std::stoi(name.substr(5)) - 1;
    }
};

TEST_F(Level5StoneClocks, AHandStepsThroughItsPlacesAndIgnoresClicksWhileItTurns) {
    auto* hand = Hand("Hand", ClockState::State1, ClockState::State3, 4);
    StepFrames(1);
    puzzle->MakeHandlesAppear();
    StepSeconds(1.2f);
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        // Called directly rather than through a click, so no waiting for a turn is needed between
        // the steps. From place 0, six steps end on place 1.
        hand->GoToNextState();
        seen.push_back(StateOf(*hand));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 0, 1})) << "HandLimit 4 wraps after the fifth place";

    auto& go = hand->gameObject();
    LeftClick(go);
    const int afterClick = StateOf(*hand);
    // Halfway through: the two clicks below fall within the turn, and the 0.6 s after them
    // completes it.
    StepSeconds(0.5f);
    LeftClick(go);
    LeftClick(go);
    EXPECT_EQ(StateOf(*hand), afterClick) << "clicks during the turn change nothing";
    StepSeconds(0.6f);
    // The angle is read as a positive one, so place 2 at -144 degrees is expected as 360 - 144 =
    // 216. The fmod turns the 360 of place 0 into 0.
    EXPECT_NEAR(go.transform().rotation().EulerAngles().z, std::fmod(360 - 72.f * static_cast<float>(afterClick), 360.f), 0.5f);
    LeftClick(go);
    EXPECT_EQ(StateOf(*hand), afterClick + 1);
}

// Both hands have four places. Hand a must go from place 0 to 2, while b begins on its target,
// place 1, and has to go all the way round.
TEST_F(Level5StoneClocks, EveryHandOnItsTargetPutsTheMonstersToSleepAndReleasesTheChestKey) {
    auto* a = Hand("HandA", ClockState::State1, ClockState::State3, 3);
    auto* b = Hand("HandB", ClockState::State2, ClockState::State2, 3);
    StepFrames(1);
    puzzle->MakeHandlesAppear();
    EXPECT_EQ(a->gameObject().GetComponent<engine::SpriteRenderer>()->color().a, 0) << "the hands fade in";
    StepSeconds(3.1f);
    EXPECT_NEAR(a->gameObject().GetComponent<engine::SpriteRenderer>()->color().a, 1, 1e-3);
    EXPECT_FALSE(b->HandInOnTarget) << "a hand that starts on its target has not been set";

    // The 1.1 s after each click outlasts the turn, so no click is lost and the number of clicks
    // equals the number of steps.
    auto turn = [&](Level5LogicClockHand* hand, int clicks) {
        for (int i = 0; i < clicks; ++i) {
            LeftClick(hand->gameObject());
            StepSeconds(1.1f);
        }
    };
    // Three steps take a from 0 to 3. The next three go 0, 1, 2 and end on the target.
    turn(a, 3);  // past the target
    EXPECT_FALSE(a->HandInOnTarget);
    turn(a, 3);  // round again onto it
    EXPECT_TRUE(a->HandInOnTarget);
    // Hand b still stands on its target place here, but as it has not been turned, the puzzle
    // stays unsolved.
    EXPECT_FALSE(Level5StoneClocksPuzzle::StoneClocksPuzzleIsSolved);
    // Goes 1, 2, 3, 0, one step short of the target.
    turn(b, 3);
    EXPECT_FALSE(Level5StoneClocksPuzzle::StoneClocksPuzzleIsSolved);
    // A bare click instead of turn, so that the checks below see the moment of the solve before
    // any time passes.
    LeftClick(b->gameObject());
    EXPECT_TRUE(Level5StoneClocksPuzzle::StoneClocksPuzzleIsSolved) << "cycled back onto its target";
    // With the colliders off, the hands cannot be clicked away from their solution.
    EXPECT_FALSE(a->HandCollider->enabled());
    EXPECT_FALSE(b->HandCollider->enabled());
    EXPECT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_8});
    EXPECT_FALSE(key->activeSelf());
    StepSeconds(1.1f);
    EXPECT_TRUE(key->activeSelf());
    EXPECT_TRUE(Playing(sfx->KeySpit));
    for (auto* bell : bells) EXPECT_FALSE(bell->activeSelf());
    for (auto* monster : monsters) EXPECT_EQ(State(monster), "Sleeping");
    // Together with the 1.1 s above this makes 15.1 s, just past the 15 s at which the camera
    // returns.
    StepSeconds(14);
    EXPECT_EQ(director->Count(FrameIndex::DIRECTION_9), 1) << "15 s after the solve the camera comes back";
    Level5StoneClocksPuzzle::StoneClocksPuzzleIsSolved = false;
}

// Follows the light from a click without the button, through seating it, to two pushes. Seating
// marks the puzzle solved, and the release sequence starts only with a later click.
TEST_F(Level5Puzzles, TheSeatedButtonPushesTheReleaseSequenceAtEveryPush) {
    auto* puzzle = Make("TrafficLightPuzzle")->AddComponent<Level5TrafficLightPuzzle>();
    auto* light = Animated("TrafficLight", "level5/TrafficLight");
    auto* signs = Animated("TrafficSigns", "level5/TrafficSigns");
    auto* cars = Animated("Cars", "level5/Cars");
    auto* hand = Animated("ClockMonsterHand", "level5/ClockMonsterHand");
    auto* zeri = Animated("Zeri", "level5/ZeriOnBench");
    auto* hands = Animated("Hands", "level5/CatWorldClockHands");
    auto* clock = Animated("TownClock", "level5/TownClock");
    auto* stone = Animated("SecretStone", "level5/SecretStone");
    auto* gear = Animated("Gear", "level5/Gear");
    // Both are stopped beforehand, because the sequence is expected to switch them on near its
    // end.
    stone->enabled(false);
    gear->enabled(false);
    puzzle->Level5CameraDirectorInstance = director;
    puzzle->TrafficLightAnimator = light;
    puzzle->TrafficSignsAnimator = signs;
    puzzle->CarsAnimator = cars;
    puzzle->ClockMonsterHandAnimator = hand;
    puzzle->ZeriAnimator = zeri;
    puzzle->ClockHandlesAnimator = hands;
    puzzle->ClockAnimator = clock;
    puzzle->SecretStoneAnimator = stone;
    puzzle->SecretStoneGearAnimators = {gear};
    auto* lightObject = &light->gameObject();
    lightObject->transform().position({8.6f, -1.1f, 0});
    lightObject->AddComponent<engine::BoxCollider2D>()->size({1.2f, 4});
    auto* seat = Child(lightObject, "Seat");
    // One unit below the light's y of -1.1, which gives the world height of -2.1 that the seated
    // button is checked against.
    seat->transform().localPosition({0, -1, 0});
    auto* button = Target("TrafficLightButton", {2.4f, -3.3f, 0}, {0.7f, 0.7f});
    button->AddComponent<engine::SpriteRenderer>();
    auto* buttonActions = button->AddComponent<Level5InventoryActionsTrafficLightButton>();
    auto* logic = lightObject->AddComponent<Level5LogicTrafficLight>();
    logic->TrafficLightButton = button;
    logic->TrafficLightButtonPosition = seat;
    logic->Level5TrafficLightPuzzleInstance = puzzle;
    logic->TrafficLightButtonInventoryAction = buttonActions;
    StepFrames(2);

    LeftClick(*lightObject);
    EXPECT_FALSE(Level5TrafficLightPuzzle::TrafficLightPuzzleIsSolved);
    EXPECT_TRUE(director->moves.empty()) << "without its button the light does nothing";

    ASSERT_TRUE(inv->AddObjectToInventory(button));
    // This button has no logic component to handle a pick-up, so the test makes the inventory call
    // and this follow-up itself.
    buttonActions->OnAddToInventory();
    StepSeconds(1.1f);
    LeftClick(*lightObject);
    EXPECT_TRUE(Level5TrafficLightPuzzle::TrafficLightPuzzleIsSolved);
    EXPECT_EQ(button->parent(), lightObject) << "seated on the light";
    EXPECT_FALSE(inv->inventoryIsFull);
    EXPECT_TRUE(director->moves.empty()) << "seating it is not a push";
    StepSeconds(1.1f);
    EXPECT_NEAR(button->transform().position().y, -2.1f, 1e-3);
    // The seated button takes no clicks itself, so the pushes below are clicks on the light.
    EXPECT_FALSE(button->GetComponent<engine::Collider2D>()->enabled());

    LeftClick(*lightObject);
    EXPECT_TRUE(Playing(sfx->ButtonClick));
    StepFrames(2);
    EXPECT_EQ(State(light), "Green");
    EXPECT_EQ(State(signs), "Idle");
    EXPECT_EQ(State(cars), "Driving");
    EXPECT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_10});
    // The push runs on a timeline: the lights and cars at once, the hand, Zeri and the clock by
    // 1.1 s, the next camera move by 6.1 s, the stone and gear by 7.2 s.
    StepSeconds(1.1f);
    EXPECT_EQ(State(hand), "LettingGo");
    EXPECT_EQ(State(zeri), "Cheering");
    EXPECT_EQ(State(hands), "WorkingClock") << "SailTime is heard only once the hands have jammed";
    EXPECT_EQ(State(clock), "LightingUp");
    EXPECT_TRUE(Playing(sfx->ClockSet));
    StepSeconds(5);
    EXPECT_EQ(director->Count(FrameIndex::DIRECTION_11), 1);
    EXPECT_FALSE(stone->enabled());
    StepSeconds(1.1f);
    EXPECT_TRUE(stone->enabled());
    EXPECT_TRUE(gear->enabled());
    EXPECT_EQ(director->Count(FrameIndex::DIRECTION_12), 1) << "one zoom out for all the gears";
    // About 8.3 s after the push the player may act again, which is checked before the second
    // push.
    StepSeconds(1.1f);
    EXPECT_TRUE(ssm->PlayerInteractionAllowed());

    // The stone and gear are already running by now, and that must not keep the sequence from
    // starting again.
    LeftClick(*lightObject);
    EXPECT_EQ(director->Count(FrameIndex::DIRECTION_10), 2) << "every push replays the release";
    Level5TrafficLightPuzzle::TrafficLightPuzzleIsSolved = false;
}

}  // namespace
}  // namespace game::test
