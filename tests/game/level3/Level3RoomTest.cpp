/*
 * Plays the powered room of level 3 through mouse clicks and checks the animator states, flags and
 * objects that follow. The room is a chain of gates: the electric box needs the wheel in place,
 * the power key needs the box on, and the tapes and the stereo need the key on. SetUp builds it
 * unpowered and links the parts through their public fields, so each test starts at the first
 * gate. Playing all three tapes brings out the sol key, which is also the tape that the stereo
 * accepts. Tests click, step frames or seconds, and only then read animator states.
 */
#include "game/inventory/CarriedItemProtocol.h"
#include "game/levels/level3/Level3InventoryActionsSolKey.h"
#include "game/levels/level3/Level3LogicFan.h"
#include "game/levels/level3/Level3LogicFountainElectricBox.h"
#include "game/levels/level3/Level3LogicRibbonsPowerKey.h"
#include "game/levels/level3/Level3LogicSolKey.h"
#include "game/levels/level3/Level3LogicStereo.h"
#include "game/levels/level3/Level3LogicTape.h"
#include "game/levels/level3/Level3Outro.h"
#include "game/levels/level3/Level3TapesPuzzle.h"
#include "game/levels/level3/Level3WheelPuzzle.h"
#include "tests/game/level3/Level3Fixture.h"

#include <array>

namespace game::test {
namespace {

// The powered room: the electric box, the desk's power key with the lamps and the fan, the tapes
// and the stereo, wired as the scene wires them.
class Level3RoomTest : public Level3Fixture {
protected:
    // Plain pointers to objects and components of the test's world, filled by SetUp. A new fixture
    // object serves each test, so nothing carries over through them.
    Level3WheelPuzzle* wheel = nullptr;
    Level3LogicFountainElectricBox* box = nullptr;
    Level3LogicRibbonsPowerKey* power = nullptr;
    Level3LogicStereo* stereo = nullptr;
    Level3TapesPuzzle* tapes = nullptr;
    std::array<Level3LogicTape*, 3> tape{};
    // One object with two roles: the tapes puzzle brings it out, and the stereo takes it as its
    // Tape.
    engine::GameObject* solKey = nullptr;
    engine::GameObject* water = nullptr;
    engine::AnimatorComponent *ceiling = nullptr, *ground = nullptr, *fan = nullptr;

    void SetUp() override {
        // Has to come first, since the engine and the director used below are set up by the base.
        Level3Fixture::SetUp();
        water = Make("FountainWater");
        water->SetActive(false);
        ceiling = Animate(Make("CeilingLamp"), "CeilingLamp");
        ground = Animate(Make("GroundLamp"), "GroundLamp");
        wheel = Make("WheelPuzzle")->AddComponent<Level3WheelPuzzle>();
        wheel->FountainWater = water;
        // The wheel puzzle and the power key get the same two lamp animators. Turning the box on
        // takes the lamps to "Connected", and the key then moves them between that state and
        // "Lit".
        wheel->CeilingLampAnimator = ceiling;
        wheel->GroundLampAnimator = ground;

        auto* boxObj = Make("ElectricBox");
        boxObj->AddComponent<engine::BoxCollider2D>();
        box = boxObj->AddComponent<Level3LogicFountainElectricBox>();
        box->ElectricBoxAnimator = Animate(boxObj, "ElectricBox");
        // The gears animate on a child, apart from the box's own animator, so one click can show
        // "UnSolved" on the box and "Jerking" on the gears.
        engine::GameObject* gears = engine->world().CreateObject("Gears", boxObj);
        box->WheelsAnimator = Animate(gears, "BoxGears");
        auto* lights = Make("Lights")->AddComponent<engine::SpriteRenderer>();
        // The lights, like the glow below, start disabled, so finding them enabled later proves
        // that the box did it.
        lights->enabled(false);
        box->RibbonsPowerKeyLights = lights;
        auto* glow = Make("BoxGlow")->AddComponent<engine::PostProcessVolume>();
        glow->enabled(false);
        box->postProcessElectricityBox = glow;

        auto* outro = MakeOff("Outro")->AddComponent<Level3Outro>();
        // The outro gets the recording director, whose list of moves is how the stereo test sees
        // that the outro has begun.
        outro->Level3CameraDirectorInstance = director;
        tapes = Make("Tapes")->AddComponent<Level3TapesPuzzle>();
        tapes->Level3OutroInstance = outro;
        solKey = MakeSolKey();
        tapes->SolKey = solKey;
        // The puzzle needs the collider as well as the object: the key starts inactive with its
        // collider disabled, and the last tape has to turn on both before it can be picked up.
        tapes->SolKeyCollider = solKey->GetComponent<engine::Collider2D>();

        auto* powerObj = Make("PowerKey");
        power = powerObj->AddComponent<Level3LogicRibbonsPowerKey>();
        // This animator sits on the key object itself and is enabled only while the power is on.
        // The switch's animator is on a child, so GetComponent on the key finds the blinking
        // lights.
        Animate(powerObj, "PowerKeyLights")->enabled(false);
        power->DeskPowerAnimator = Animate(engine->world().CreateObject("Switch", powerObj), "DeskPower");
        power->CeilingLampAnimator = ceiling;
        power->GroundLampAnimator = ground;
        fan = Animate(Make("Fan"), "Fan");
        power->FanAnimator = fan;

        auto* stereoObj = Make("Stereo");
        stereo = stereoObj->AddComponent<Level3LogicStereo>();
        stereo->StereoAnimator = Animate(stereoObj, "Stereo");
        stereo->StereoCollider = stereoObj->AddComponent<engine::BoxCollider2D>();
        auto* notes = Make("StereoNotes");
        notes->SetActive(false);
        stereo->StereoParticles = notes;
        stereo->Level3LogicRibbonsPowerKeyInstance = power;
        stereo->Level3TapesPuzzleInstance = tapes;
        stereo->Tape = solKey;
        // The link back from the key to the stereo lets a press of the key change the stereo's
        // state without a click on the stereo. It can be set only now that both exist.
        power->Level3LogicStereoInstance = stereo;

        for (int i = 0; i < 3; ++i) {
            auto* go = Make("Tape" + std::to_string(i));
            tape[i] = go->AddComponent<Level3LogicTape>();
            tape[i]->TapeCollider = go->AddComponent<engine::BoxCollider2D>();
            tape[i]->TapeAnimator = Animate(go, "Tape");
            // The same notes object goes to the tape, which turns it on when it plays, and into
            // the puzzle's list, so both refer to one state.
            auto* n = engine->world().CreateObject("Notes", go);
            n->SetActive(false);
            tape[i]->TapeNotes = n;
            tape[i]->Level3LogicRibbonsPowerKeyInstance = power;
            tape[i]->Level3TapesPuzzleInstance = tapes;
            tapes->TapesNotes.push_back(n);
        }
        StepFrames(1);
    }
    // Builds the key inactive and unclickable, as it is before the tapes are solved. It carries
    // two copies of its picture, one on the cat's layer and one on the hidden layer.
    engine::GameObject* MakeSolKey() {
        auto* go = MakeOff("SolKey");
        OnLayer(go, "CAT");
        go->transform().position({26.7f, 0.06f, 0});
        go->AddComponent<engine::BoxCollider2D>()->enabled(false);
        auto* actions = go->AddComponent<Level3InventoryActionsSolKey>();
        auto* cat = engine->world().CreateObject("CatTape", go);
        OnLayer(cat, "CAT");
        cat->AddComponent<engine::SpriteRenderer>();
        auto* crow = engine->world().CreateObject("CrowTape", go);
        OnLayer(crow, "HIDDEN");
        crow->AddComponent<engine::SpriteRenderer>();
        actions->CatCopy = cat;
        actions->CrowCopy = crow;
        actions->sceneSwitchToCrow = toCrow;
        go->AddComponent<Level3LogicSolKey>();
        return go;
    }
    // Sets the wheel's flag directly instead of solving the wheel, then clicks box before key,
    // because the key ignores clicks until the box is on. Call it with the key off: the key
    // toggles, so a click with the power on would cut it.
    void PowerTheRoom() {
        wheel->WheelIsInRightPlace = true;
        LeftClick(*box);
        LeftClick(*power);
        StepFrames(2);
    }
};

TEST_F(Level3RoomTest, TheBoxOnlySputtersUntilTheWheelIsInItsPlaceAndThenPowersTheRoomForGood) {
    // The second round shows that a failed try leaves nothing behind: after a second the box is
    // idle again and the next click sputters anew.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        LeftClick(*box);
        StepFrames(2);
        EXPECT_EQ(box->ElectricBoxAnimator->stateName(), "UnSolved") << "the sputter plays every time";
        EXPECT_EQ(box->WheelsAnimator->stateName(), "Jerking");
        StepSeconds(1);
        EXPECT_EQ(box->ElectricBoxAnimator->stateName(), "electricbox-idle");
    }
    LeftClick(*power);
    EXPECT_FALSE(power->RibbonsPowerKeyIsOn) << "the power key does nothing before the box is on";
    EXPECT_TRUE(box->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(water->activeSelf());

    wheel->WheelIsInRightPlace = true;
    LeftClick(*box);
    StepFrames(2);
    EXPECT_TRUE(wheel->ElectricBoxIsOn);
    EXPECT_TRUE(water->activeSelf());
    // "Connected" and not "Lit": current reaches the lamps, but the key has not been pressed with
    // effect yet.
    EXPECT_EQ(ceiling->stateName(), "Connected");
    EXPECT_EQ(ground->stateName(), "Connected");
    EXPECT_TRUE(box->RibbonsPowerKeyLights->enabled());
    EXPECT_TRUE(box->postProcessElectricityBox->enabled());
    // With its collider off the box takes no more clicks, so it cannot be switched off again.
    EXPECT_FALSE(box->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(box->ElectricBoxAnimator->stateName(), "On");

    // From now on the power key switches the room on and off, the floor lamp by the same trigger.
    const char* lit[] = {"Lit", "Connected", "Lit"};
    // The clicks alternate from off: i = 0 turns the power on (lamps "Lit"), i = 1 off
    // ("Connected"), i = 2 on again. The stereo's lid is never clicked, so only the On or Off half
    // of its state name changes.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        LeftClick(*power);
        StepFrames(2);
        EXPECT_EQ(power->RibbonsPowerKeyIsOn, i % 2 == 0);
        EXPECT_EQ(ground->stateName(), lit[i]);
        EXPECT_EQ(ceiling->stateName(), lit[i]);
        EXPECT_EQ(power->GetComponent<engine::AnimatorComponent>()->enabled(), i % 2 == 0) << "its own lights blink while on";
        EXPECT_EQ(stereo->StereoAnimator->stateName(), i % 2 == 0 ? "OnClosed" : "OffClosed");
    }
}

TEST_F(Level3RoomTest, TapesPlayOnlyWithThePowerOnKeepPlayingWithoutItAndTheLastBringsTheSolKey) {
    LeftClick(*tape[0]);
    EXPECT_FALSE(tape[0]->TapeNotes->activeSelf());
    EXPECT_TRUE(tape[0]->TapeCollider->enabled()) << "still clickable with the power off";
    PowerTheRoom();
    LeftClick(*tape[0]);
    // Two of the three tapes now play, which must not be enough for the key.
    LeftClick(*tape[1]);
    EXPECT_TRUE(tape[0]->TapeNotes->activeSelf());
    EXPECT_FALSE(tape[0]->TapeCollider->enabled());
    EXPECT_FALSE(solKey->activeSelf());
    LeftClick(*power);  // off again
    StepFrames(2);
    EXPECT_TRUE(tape[1]->TapeNotes->activeSelf()) << "a playing tape plays on";
    EXPECT_EQ(tape[1]->TapeAnimator->stateName(), "Playing");
    // Two tapes play on without power, but a new one cannot start, so the count stays at two and
    // the key stays away.
    LeftClick(*tape[2]);
    EXPECT_FALSE(solKey->activeSelf());
    LeftClick(*power);
    // Tapes 0 and 1 are not clicked again; the third alone completes the set, since the power cut
    // did not stop them.
    LeftClick(*tape[2]);
    EXPECT_TRUE(tapes->AllTapesArePlaying());
    EXPECT_TRUE(solKey->activeSelf());
    EXPECT_TRUE(solKey->GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(Level3RoomTest, TheTapeGoesIntoThePoweredStereoWhateverItsLidAndStaysCarriedWithThePowerOff) {
    // Brings the key out by hand instead of playing the tapes. Both the object and its collider
    // must be on for the click to reach it.
    solKey->SetActive(true);
    solKey->GetComponent<engine::Collider2D>()->enabled(true);
    StepFrames(1);
    LeftClick(*solKey);
    StepSeconds(1.1f);
    ASSERT_EQ(inv->inventoryObject.Get(), solKey);

    // Power off: the lid opens and shuts, the tape stays carried.
    const char* off[] = {"OffOpen", "OffClosed"};
    for (const char* state : off) {
        // The first click opens the lid and the second shuts it, so the room is powered below with
        // the lid shut.
        LeftClick(*stereo);
        StepFrames(2);
        EXPECT_EQ(stereo->StereoAnimator->stateName(), state);
        EXPECT_EQ(inv->inventoryObject.Get(), solKey);
    }
    PowerTheRoom();
    LeftClick(*stereo);  // with the power on the carried tape goes in, the lid shut or open
    // A spent item leaves the dummy object in the inventory, not null.
    EXPECT_EQ(inv->inventoryObject.Get(), dummy);
    EXPECT_FALSE(solKey->FindChild("CatTape")->activeSelf());
    // Waits just past the length of the move into the slot, so the position read next is the final
    // one.
    StepSeconds(Level3InventoryActionsSolKey::kIntoSlotSeconds + 0.05f);
    const engine::Vec3 slot = solKey->transform().position();
    // The key was made at (26.7, 0.06, 0). The slot is only 0.2 away in x, so y and z are what
    // really show the move.
    EXPECT_NEAR(slot.x, 26.9f, 1e-4);
    EXPECT_NEAR(slot.y, -2.8f, 1e-4);
    EXPECT_NEAR(slot.z, -17.4f, 1e-4);
    StepFrames(2);
    EXPECT_EQ(stereo->StereoAnimator->stateName(), "Playing");
    EXPECT_TRUE(stereo->StereoParticles->activeSelf());
    EXPECT_FALSE(stereo->StereoCollider->enabled());
    // Comparing the whole list also proves that the camera made no other move during the test.
    EXPECT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_12}) << "the outro starts";
}

TEST_F(Level3RoomTest, ThePoweredStereoWithoutTheTapeOpensAndShutsWithItsSound) {
    PowerTheRoom();
    const char* states[] = {"OnOpen", "OnClosed", "OnOpen"};
    // From a shut lid three clicks give open, shut, open. The odd number leaves it open for the
    // power cut that follows.
    for (const char* state : states) {
        LeftClick(*stereo);
        StepFrames(2);
        EXPECT_EQ(stereo->StereoAnimator->stateName(), state);
    }
    LeftClick(*power);  // the power goes while the lid is open
    StepFrames(2);
    // Losing power changes "OnOpen" to "OffOpen": the lid keeps its position, and the next click
    // shuts it without power.
    EXPECT_EQ(stereo->StereoAnimator->stateName(), "OffOpen");
    LeftClick(*stereo);
    StepFrames(2);
    EXPECT_EQ(stereo->StereoAnimator->stateName(), "OffClosed");
    EXPECT_FALSE(stereo->StereoIsOpen);
}

}  // namespace
}  // namespace game::test
