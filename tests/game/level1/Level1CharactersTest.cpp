/*
 * Follows the crow, the crow's door and the cat of level 1 through their clicks and timed
 * switches. The set-up wires them to recorders: a director that counts camera moves, a manager
 * that counts world switches and listeners that count television events. Tests click, step time to
 * just before and just after an expected moment, and compare the counts and log entries. The door
 * links the characters, since opening it is what makes the cat clickable.
 */
#include "engine/content/AssetDatabase.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/level1/Level1CameraDirector.h"
#include "game/levels/level1/LogicCat.h"
#include "game/levels/level1/LogicCrow.h"
#include "game/levels/level1/LogicCrowDoor.h"
#include "game/world/IMouseClickActions.h"
#include "game/world/ZeriGameEvent.h"
#include "tests/game/support/RecordingDirector.h"
#include "tests/game/support/GameFixture.h"

namespace game::test {
namespace {

// Stands where the puzzle manager would be and counts the switches announced to it through the
// interface.
struct SwitchRecorder : engine::Component, ISceneSwitchActions {
    int toCrow = 0, toCat = 0;
    void OnCatToCrowSwitch() override { ++toCrow; }
    void OnCrowToCatSwitch() override { ++toCat; }
};

class Level1CharactersTest : public GameFixture {
protected:
    RecordingDirector<Level1CameraDirector>* director = nullptr;
    SwitchRecorder* manager = nullptr;
    ZeriGameEvent* tvCat = nullptr;
    ZeriGameEvent* tvCrow = nullptr;
    int tvCatRaised = 0, tvCrowRaised = 0;
    LogicCrow* crow = nullptr;
    LogicCat* cat = nullptr;
    LogicCrowDoor* door = nullptr;
    engine::GameObject* inkAndCup = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        director = Make("Director")->AddComponent<RecordingDirector<Level1CameraDirector>>();
        manager = Make("PuzzleManager")->AddComponent<SwitchRecorder>();
        tvCat = engine::AssetDatabase::Get().Load<ZeriGameEvent>("level1/tvCatSoundEvent");
        tvCrow = engine::AssetDatabase::Get().Load<ZeriGameEvent>("level1/tvCrowSoundEvent");
        ASSERT_TRUE(tvCat && tvCrow);
        tvCat->AddListener([this] { ++tvCatRaised; }, director);
        tvCrow->AddListener([this] { ++tvCrowRaised; }, director);

        inkAndCup = Make("InkAndCup");
        // Starts switched off, so a test can see the cat's first switch turn it on.
        inkAndCup->SetActive(false);
        auto* catObj = Make("Cat");
        // Off from the start, as the cat is not to be clicked until the door has let it in.
        catObj->AddComponent<engine::PolygonCollider2D>()->enabled(false);
        cat = catObj->AddComponent<LogicCat>();
        cat->inkAndCup = inkAndCup;
        cat->puzzleManager = &manager->gameObject();
        cat->tvCatSoundEvent = tvCat;

        auto* glow = Make("DoorGlow");
        glow->AddComponent<engine::SpriteRenderer>()->color({1, 1, 1, 0});
        door = Make("Door")->AddComponent<LogicCrowDoor>();
        door->cat = catObj;
        door->doorGlow = glow;

        crow = Make("Crow")->AddComponent<LogicCrow>();
        crow->puzzleManager = &manager->gameObject();
        crow->crowDoor = door;
        crow->tvCrowSoundEvent = tvCrow;
        StepFrames(1);
    }
    // Calls the handler directly, past any search for what lies under the pointer, so objects
    // without a collider can be clicked too. The object must carry a component with
    // IMouseClickActions, because the result is used unchecked.
    static void Click(engine::Component& c) { c.gameObject().GetComponent<IMouseClickActions>()->OnMouseClickObject({}); }
};

TEST_F(Level1CharactersTest, TheCrowRefusesClicksDuringItsSwitchAndRaisesTheTvEventFromTheSecondVisitOn) {
    Click(*crow);
    StepSeconds(1);
    // One second into the switch, which is still running at that point: the click must not start a
    // second one.
    Click(*crow);
    EXPECT_EQ(CountLogged("Enable Crow world"), 1);
    // 2.1 s after the first click, just past the end of the two-second switch.
    StepSeconds(1.1f);
    EXPECT_EQ(CountLogged("done transition"), 1);
    EXPECT_EQ(tvCrowRaised, 0) << "no event on the first visit";
    EXPECT_EQ(manager->toCrow, 0);
    EXPECT_EQ(director->Count("CrowWorldZoomOnZeri"), 1);
    EXPECT_TRUE(door->doorGlowTween.IsPlaying());

    StepSeconds(3.8f);  // 5.9 s after the click
    // There is no shaker in this scene, so the attempt to shake the camera leaves this log entry,
    // which serves as the sign that the hands have come.
    EXPECT_FALSE(Logged("No camera shaker named crow_camera"));
    StepSeconds(0.2f);
    EXPECT_TRUE(Logged("No camera shaker named crow_camera")) << "the hands come 4 s after the lock";

    // On a later visit the television event comes with the click itself, while the manager is told
    // by the end of the switch.
    Click(*crow);
    EXPECT_EQ(tvCrowRaised, 1);
    StepSeconds(2.1f);
    EXPECT_EQ(manager->toCrow, 1);
    EXPECT_EQ(director->Count("CrowWorldZoomOnZeri"), 1) << "the zoom on Zeri is for the first visit";
    // 7.1 s after the second click, well past the 6 s at which the hands came the first time; the
    // count must stay at one.
    StepSeconds(5);
    EXPECT_EQ(CountLogged("No camera shaker named crow_camera"), 1);
}

TEST_F(Level1CharactersTest, TheDoorOpensOnceAndLetsTheCatInWhichBringsTheInkOnItsFirstSwitch) {
    auto* catCollider = cat->GetComponent<engine::PolygonCollider2D>();
    door->glowDoorStart();
    Click(*door);
    StepSeconds(1);
    Click(*door);
    // 3.3 s after the first click the camera has not moved yet; the next step makes it 3.5 s. Had
    // the second click restarted the opening, the move would still be a second away then.
    StepSeconds(2.3f);
    EXPECT_FALSE(catCollider->enabled());
    EXPECT_EQ(director->Count("FrameOnCatAndDoor"), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(director->Count("FrameOnCatAndDoor"), 1);
    StepFrames(2);
    EXPECT_TRUE(catCollider->enabled()) << "a cat without an entrance clip is clickable at once";
    // Long enough for an opening started by the second click to show up as another camera move.
    StepSeconds(5);
    EXPECT_EQ(director->Count("FrameOnCatAndDoor"), 1);
    EXPECT_FALSE(door->doorGlowTween.IsValid()) << "the glow ends at its next loop step once the cat comes in";

    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit + 1);
        Click(*cat);
        EXPECT_EQ(tvCatRaised, visit + 1) << "every switch to the cat world tells the television";
        EXPECT_TRUE(inkAndCup->activeSelf());
        // Read right after the click, so the manager's count is one behind: 0, 1 and 2 after the
        // first, second and third visit.
        EXPECT_EQ(manager->toCat, visit) << "the puzzle manager hears of every switch but the first";
        StepSeconds(2.1f);
    }
    EXPECT_FALSE(cat->firstTimeTransition);
}

TEST_F(Level1CharactersTest, TheInkAndCupCopyIsASecondGroupBesideTheFirst) {
    auto* room = Make("CatWorld");
    inkAndCup->SetParent(room, false);
    Make("Ink")->SetParent(inkAndCup, false);
    cat->InstantiateInkAndCup();
    // The copy is added under the same parent, after the original, which is why it is found at
    // index 1.
    ASSERT_EQ(room->childCount(), 2u);
    engine::GameObject* copy = room->GetChild(1);
    EXPECT_NE(copy, inkAndCup);
    EXPECT_EQ(copy->childCount(), 1u);
    EXPECT_EQ(inkAndCup->childCount(), 1u) << "the original keeps its objects";
    EXPECT_FALSE(copy->activeSelf()) << "a copy of the inactive group waits like the group";
}

}  // namespace
}  // namespace game::test
