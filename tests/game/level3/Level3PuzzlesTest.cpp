/*
 * Solves the ribbon, flower and pinwheel puzzles by clicks and checks what each solution unlocks.
 * The pieces report to their puzzle object, which counts or compares them and, once solved, starts
 * camera moves on the recording director and enables or shows the reward. Several tests rebuild
 * the puzzle in a loop within one world, so the recorded moves are cleared between passes.
 */
#include "engine/log/Log.h"
#include "game/levels/level3/Level3FlowersPuzzle.h"
#include "game/levels/level3/Level3LogicFountainElectricBox.h"
#include "game/levels/level3/Level3LogicLowerRibbons.h"
#include "game/levels/level3/Level3LogicMomFlowers.h"
#include "game/levels/level3/Level3LogicPin.h"
#include "game/levels/level3/Level3LogicRibbonsPowerKey.h"
#include "game/levels/level3/Level3LogicTape.h"
#include "game/levels/level3/Level3LogicUpperRibbons.h"
#include "game/levels/level3/Level3PinsPuzzle.h"
#include "game/levels/level3/Level3TapesPuzzle.h"
#include "game/levels/level3/Level3WheelPuzzle.h"
#include "tests/game/level3/Level3Fixture.h"

#include <array>

namespace game::test {
namespace {

using Dir = Level3PinsPuzzle::Direction;

class Level3PuzzlesTest : public Level3Fixture {
protected:
    struct Ribbons {
        Level3RibbonsPuzzle* puzzle;
        Level3LogicUpperRibbons* upper;
        Level3LogicLowerRibbons* lower;
        engine::BoxCollider2D* key;
    };
    // Wires both ribbon sets to one puzzle while all three objects are inactive, then activates
    // the puzzle first and the sets after it. The key's collider starts off, so the tests can see
    // when the puzzle enables it.
    Ribbons MakeRibbons() {
        auto* puzzleObj = MakeOff("Ribbons");
        auto* puzzle = puzzleObj->AddComponent<Level3RibbonsPuzzle>();
        puzzle->Level3CameraDirectorInstance = director;
        auto* key = Make("Key")->AddComponent<engine::BoxCollider2D>();
        key->enabled(false);
        puzzle->CrowWorldKeyBoxCollider = key;
        // One generic lambda serves both ribbon types. Since the type of logic is deduced, the
        // template keyword is needed for AddComponent to parse.
        auto set = [&](auto* logic, const char* controller) {
            logic->Level3RibbonsPuzzleInstance = puzzle;
            logic->countAnimator = Animate(&logic->gameObject(), controller);
            logic->countCollider = logic->gameObject().template AddComponent<engine::BoxCollider2D>();
            return logic;
        };
        Ribbons r{puzzle, set(MakeOff("Upper")->AddComponent<Level3LogicUpperRibbons>(), "UpperRibbons"),
                  set(MakeOff("Lower")->AddComponent<Level3LogicLowerRibbons>(), "LowerRibbons"), key};
        for (auto* go : {puzzleObj, &r.upper->gameObject(), &r.lower->gameObject()}) go->SetActive(true);
        StepFrames(1);
        return r;
    }
};

TEST_F(Level3PuzzlesTest, EitherRibbonSetFixedFirstTheKeyIsShownOnceAtTheLastNeededClick) {
    for (bool upperFirst : {true, false}) {
        SCOPED_TRACE(upperFirst ? "upper first" : "lower first");
        director->moves.clear();
        Ribbons r = MakeRibbons();
        engine::GameObject* first = upperFirst ? &r.upper->gameObject() : &r.lower->gameObject();
        engine::GameObject* second = upperFirst ? &r.lower->gameObject() : &r.upper->gameObject();
        // The upper set is fixed after four clicks and the lower after three, so the order of the
        // sets also changes which count comes last.
        const int firstClicks = upperFirst ? 4 : 3, secondClicks = upperFirst ? 3 : 4;
        for (int i = 1; i <= firstClicks; ++i) {
            LeftClick(*first);
            StepFrames(2);
            auto* a = first->GetComponent<engine::AnimatorComponent>();
            EXPECT_EQ(a->stateName(), std::string(upperFirst ? "Upper" : "Lower") + std::to_string(i)) << "one drawn state on per click";
        }
        EXPECT_FALSE(first->GetComponent<engine::Collider2D>()->enabled()) << "a fixed set takes no more clicks";
        EXPECT_TRUE(director->moves.empty()) << "the set fixed first only records its flag";
        // Stops one click short, without stepping frames between clicks: a click counts at once
        // and does not wait for its animation.
        for (int i = 1; i < secondClicks; ++i) LeftClick(*second);
        EXPECT_TRUE(director->moves.empty());
        LeftClick(*second);
        EXPECT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_2});
        // The second camera move starts when the first completes, and the key is enabled only when
        // the second does. With each step just over one moveSeconds, the key must still be off
        // after the first.
        StepSeconds(director->moveSeconds + 0.05f);
        EXPECT_EQ(director->moves, (std::vector<FrameIndex>{FrameIndex::DIRECTION_2, FrameIndex::DIRECTION_3}));
        EXPECT_FALSE(r.key->enabled());
        StepSeconds(director->moveSeconds + 0.05f);
        EXPECT_TRUE(r.key->enabled()) << "the key can be taken when the camera is back";
        EXPECT_TRUE(ssm->PlayerInteractionAllowed());
    }
}

TEST_F(Level3PuzzlesTest, TheFlowerOpenedSeventhDecidesWhereTheKeyLiesAndTheMotherWakes) {
    // Covers the first, a middle and the last flower as the final one, so a result tied to a fixed
    // flower would fail.
    for (int last : {0, 4, 6}) {
        SCOPED_TRACE(last);
        auto* puzzleObj = MakeOff("Flowers");
        auto* puzzle = puzzleObj->AddComponent<Level3FlowersPuzzle>();
        puzzle->Level3CameraDirectorInstance = director;
        auto* camera = Make("ZoomOnCatWorldKeyCamera");
        auto* key = Make("CatWorldKey");
        key->SetActive(false);
        auto* mom = Animate(Make("Mom"), "Mom");
        puzzle->ZoomOnCatWorldKeyCamera = camera;
        puzzle->CatWorldKey = key;
        puzzle->MomAnimator = mom;
        puzzleObj->SetActive(true);
        std::array<Level3LogicMomFlowers*, 7> flowers{};
        for (int i = 0; i < 7; ++i) {
            auto* f = Make("Flower" + std::to_string(i))->AddComponent<Level3LogicMomFlowers>();
            // Each flower gets its own position and angle, which lets the key's place reveal its
            // source: with last = 4 the key must lie at x = 4, turned 40 degrees.
            f->FinalPosition = {float(i), -4.2f, 0};
            f->FinalRotation = {0, 0, 10.f * i};
            f->FlowerAnimator = Animate(&f->gameObject(), "Flower");
            f->FlowerCollider = f->gameObject().AddComponent<engine::BoxCollider2D>();
            f->Level3FlowersPuzzleInstance = puzzle;
            flowers[i] = f;
        }
        // The counter is static and survives the puzzle object. Without the reset at start, the
        // leftover 5 would bring the key out after two clicks instead of seven.
        Level3FlowersPuzzle::NumberOfOpenFlowers = 5;  // left over from an earlier visit
        StepFrames(1);
        EXPECT_EQ(Level3FlowersPuzzle::NumberOfOpenFlowers, 0) << "reset when the puzzle starts";
        // Opens the other six in index order. The key must still be hidden then, as only the
        // seventh click places it.
        for (int i = 0; i < 7; ++i)
            if (i != last) LeftClick(*flowers[i]);
        EXPECT_FALSE(key->activeSelf());
        LeftClick(*flowers[last]);
        EXPECT_TRUE(key->activeSelf());
        EXPECT_NEAR(key->transform().position().x, float(last), 1e-4);
        EXPECT_NEAR(key->transform().eulerAngles().z, 10.f * last, 1e-3);
        EXPECT_NEAR(camera->transform().position().x, float(last), 1e-4) << "the key's camera is moved to it first";
        EXPECT_FALSE(flowers[last]->FlowerCollider->enabled());
        EXPECT_TRUE(flowers[last]->FlowerAnimator->GetBool("Open"));
        StepSeconds(Level3FlowersPuzzle::kWakeUpSeconds - 0.1f);
        EXPECT_FALSE(mom->GetBool("WakeUpMom"));
        StepSeconds(0.2f);
        EXPECT_TRUE(mom->GetBool("WakeUpMom"));
        for (auto* f : flowers) engine->world().Destroy(&f->gameObject());
        for (auto* go : {puzzleObj, camera, key, &mom->gameObject()}) engine->world().Destroy(go);
        // The director outlives the pass, so two moves' worth of time is stepped before its record
        // is cleared. A move still running could otherwise spill into the next pass.
        StepSeconds(2 * director->moveSeconds + 0.1f);
        director->moves.clear();
    }
}

class Level3PinsTest : public Level3Fixture {
protected:
    Level3PinsPuzzle* puzzle = nullptr;
    // The index is not the pinwheel's number: pins[2] is pinwheel 4. Pinwheel 3 is the wheel
    // itself, which has a direction but no turning logic.
    std::array<Level3LogicPin*, 3> pins{};  // pinwheels 1, 2 and 4
    engine::BoxCollider2D* wheelCollider = nullptr;
    engine::AnimatorComponent* spin = nullptr;

    // Builds the four-pinwheel puzzle from starting directions. The object angles and the puzzle's
    // initial directions are set from the same values and must agree, or the drawn wing and the
    // checked one would differ.
    void Build(Dir first1, Dir first2, Dir third, Dir first4) {
        auto* puzzleObj = MakeOff("Pins");
        puzzle = puzzleObj->AddComponent<Level3PinsPuzzle>();
        puzzle->Level3CameraDirectorInstance = director;
        const Dir firsts[3] = {first1, first2, first4};
        for (int i = 0; i < 3; ++i) {
            auto* go = Make("Pin" + std::to_string(i));
            // The enum's values serve directly as angles in degrees about z, so changing them
            // would change the starting rotation.
            go->transform().eulerAngles({0, 0, static_cast<float>(firsts[i])});
            pins[i] = go->AddComponent<Level3LogicPin>();
            pins[i]->Level3PinsPuzzleInstance = puzzle;
        }
        auto* wheel = Make("Wheel");
        wheelCollider = wheel->AddComponent<engine::BoxCollider2D>();
        wheelCollider->enabled(false);
        spin = Animate(wheel, "PinSpin");
        spin->enabled(false);
        puzzle->Level3LogicPin1 = pins[0];
        puzzle->Level3LogicPin2 = pins[1];
        puzzle->Level3LogicPin4 = pins[2];
        puzzle->Pin1InitialPinkWingDirection = first1;
        puzzle->Pin2InitialPinkWingDirection = first2;
        puzzle->Pin3InitialPinkWingDirection = third;
        puzzle->Pin4InitialPinkWingDirection = first4;
        puzzle->Pin1Collider = pins[0]->gameObject().AddComponent<engine::BoxCollider2D>();
        puzzle->Pin2Collider = pins[1]->gameObject().AddComponent<engine::BoxCollider2D>();
        puzzle->Pin3Collider = wheelCollider;
        puzzle->Pin4Collider = pins[2]->gameObject().AddComponent<engine::BoxCollider2D>();
        puzzle->PinsAnimator.push_back(spin);
        puzzleObj->SetActive(true);
        StepFrames(1);
    }
    // Waits slightly longer than one turn after each click, because a click during the turn is
    // ignored and would leave the pinwheel short.
    void Turn(int pin, int times) {
        for (int i = 0; i < times; ++i) {
            LeftClick(*pins[pin]);
            StepSeconds(Level3LogicPin::kTurnSeconds + 0.05f);
        }
    }
};

TEST_F(Level3PinsTest, APinwheelTurnsAQuarterPerClickAndIgnoresClicksDuringItsTurn) {
    Build(Dir::Right, Dir::Right, Dir::Right, Dir::Right);
    LeftClick(*pins[0]);
    StepSeconds(0.5f);
    LeftClick(*pins[0]);  // during its own turn
    // The direction changes at the click, ahead of the visible turn. Had the second click counted,
    // it would already read Left.
    EXPECT_EQ(pins[0]->PinkWingDirection, Dir::Up);
    StepSeconds(0.6f);
    EXPECT_NEAR(pins[0]->transform().eulerAngles().z, 90, 0.05f);
    Turn(0, 3);
    EXPECT_EQ(pins[0]->PinkWingDirection, Dir::Right) << "four quarters bring it back";
    // A full circle may read as 0.02 or 359.98. Adding 1 before taking the remainder gives 1.02 or
    // 0.98, so both pass as close to 1.
    EXPECT_NEAR(std::fmod(pins[0]->transform().eulerAngles().z + 1, 360.f), 1, 0.05f);
    EXPECT_TRUE(pins[0]->RotationIsAllowed);
}

TEST_F(Level3PinsTest, WithTheWheelUpThePinwheelsAreSolvedByLeftDownAndRightInAnyOrder) {
    struct Case {
        Dir first[3];
        int turns[3];
    };
    // A quarter turns Right to Up, Up to Left, Left to Down, Down to Right; no case is solved early.
    const Case cases[] = {{{Dir::Up, Dir::Up, Dir::Up}, {1, 2, 3}}, {{Dir::Down, Dir::Up, Dir::Up}, {1, 1, 2}}, {{Dir::Down, Dir::Up, Dir::Up}, {0, 1, 3}}};
    for (const Case& c : cases) {
        // Packs the turns into one number for the failure message: {1, 2, 3} reads 123 and {0, 1,
        // 3} reads 13.
        SCOPED_TRACE(c.turns[0] * 100 + c.turns[1] * 10 + c.turns[2]);
        Build(c.first[0], c.first[1], Dir::Up, c.first[2]);
        for (int p = 0; p < 3; ++p) Turn(p, c.turns[p]);
        EXPECT_TRUE(puzzle->PinsAreInRightOrder);
        EXPECT_TRUE(wheelCollider->enabled()) << "the wheel can be taken";
        EXPECT_TRUE(spin->enabled()) << "the pinwheels spin";
        for (auto* pin : pins) EXPECT_FALSE(pin->gameObject().GetComponent<engine::Collider2D>()->enabled());
        // Pinwheel 4 is turned last and at least twice in every case, so it is the one whose
        // finished turn solves the puzzle.
        EXPECT_FALSE(pins[2]->RotationIsAllowed) << "the pinwheel that completed the solution stays locked";
        StepSeconds(2 * director->moveSeconds + 0.1f);
        EXPECT_EQ(director->moves, (std::vector<FrameIndex>{FrameIndex::DIRECTION_6, FrameIndex::DIRECTION_7}));
        director->moves.clear();
        engine->world().Destroy(&puzzle->gameObject());
        for (auto* pin : pins) engine->world().Destroy(&pin->gameObject());
        engine->world().Destroy(&spin->gameObject());
        StepFrames(1);
    }
}

TEST_F(Level3PinsTest, ASecondPinwheelStillTurningWhenTheSolutionCompletesStagesNothingMore) {
    // Pinwheel 3 points Up, 4 Right already; 1 (Up) and 2 (Left) each need a quarter more.
    Build(Dir::Up, Dir::Left, Dir::Up, Dir::Right);
    LeftClick(*pins[0]);
    StepSeconds(0.5f);
    LeftClick(*pins[1]);  // counts as Down at once, while still turning
    // This is 1.05 s after the first click and 0.55 s after the second. Pinwheel 1 has finished as
    // Left and pinwheel 2 already counts as Down, which completes the set in mid-turn.
    StepSeconds(0.55f);
    ASSERT_TRUE(puzzle->PinsAreInRightOrder) << "solved at the end of the first turn";
    EXPECT_EQ(director->Count(FrameIndex::DIRECTION_6), 1);
    StepSeconds(0.5f);  // the second pinwheel's turn ends: its check finds the puzzle solved
    EXPECT_FALSE(pins[1]->RotationIsAllowed);
    // Longer than the two expected moves take, so an extra move started by the second pinwheel's
    // check would show in the record.
    StepSeconds(3 * director->moveSeconds);
    EXPECT_EQ(director->moves, (std::vector<FrameIndex>{FrameIndex::DIRECTION_6, FrameIndex::DIRECTION_7}))
        << "one pair of camera moves, one end";
}

}  // namespace
}  // namespace game::test
