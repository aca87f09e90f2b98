// Level 5's frame: it opens in the crow world behind its sketch, which shuts Zeri in her clock; the
// cat jams the cat world's clock on the first arrival only; the cat and the crow carry their items
// across; the freed crow's flight; the ending at Zeri's lock, whose progress is saved as it begins.

#include "engine/content/AssetDatabase.h"
#include "engine/persist/Files.h"
#include "engine/render/Material.h"
#include "game/core/GameSettings.h"
#include "game/levels/level5/Level5InventoryActionsZeriLockKey.h"
#include "game/levels/level5/Level5Intro.h"
#include "game/levels/level5/Level5IntroSketch.h"
#include "game/levels/level5/Level5LogicCat.h"
#include "game/levels/level5/Level5LogicCrow.h"
#include "game/levels/level5/Level5LogicZeriLock.h"
#include "game/world/EndOfLevelEvent.h"
#include "game/world/ProjectLayers.h"
#include "tests/game/level5/Level5Fixture.h"

namespace game::test {
namespace {

// Checks the level's opening, the passage between the two worlds and its ending by clicking
// objects and stepping time. The recording director notes each camera move it is asked for, so the
// tests compare frame indices and wait 1.1 s to outlast a move. Delays are checked just before and
// just after they are due, which catches both an early and a late step. The inventory holds the
// carried item, and a click on the cat, the crow or the lock acts on what is in it.
class Level5Flow : public Level5Fixture {
protected:
    LevelRigDef RigDef() const override { return {.cameraPan = true}; }
};

TEST_F(Level5Flow, TheSketchShutsZeriInHerClockAndGivesControlBackAfterTheZoomOut) {
    // Begins with the wrong world active, so the switch to the crow world has to come from the
    // intro.
    ssm->catSceneActive = true;
    ssm->crowSceneActive = false;
    auto* intro = Make("Intro")->AddComponent<Level5Intro>();
    auto* door = Animated("ClockDoor", "level5/ClockDoor");
    auto* lock = Animated("Lock", "level5/Lock");
    intro->Level5CameraDirectorInstance = director;
    intro->ClockDoorAnimator = door;
    intro->LockAnimator = lock;
    auto* go = Target("IntroSketch", {0, 0, 0}, {19.2f, 10.8f});
    auto* drawn = SpriteObject("Drawn", go, "foreground")->GetComponent<engine::SpriteRenderer>();
    auto* dissolving = SpriteObject("Dissolving", go, "foreground")->GetComponent<engine::SpriteRenderer>();
    drawn->materialName("Sprites/SketchDissolve");
    dissolving->materialName("Sprites/SketchDissolve");
    auto* sketch = go->AddComponent<Level5IntroSketch>();
    sketch->Level5IntroInstance = intro;
    sketch->SketchSprites = {drawn, dissolving};
    StepFrames(1);
    EXPECT_TRUE(ssm->crowSceneActive) << "the level opens in the crow world";
    EXPECT_FALSE(ssm->catSceneActive);
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    // 4.8 s is just short of the 5 s wait and 4.8 + 0.3 = 5.1 s just past it, so both sides of the
    // limit are seen.
    StepSeconds(4.8f);
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    StepSeconds(0.3f);
    ASSERT_TRUE(ssm->PlayerInteractionAllowed()) << "the sketch answers 5 s after it starts";

    LeftClick(*go);
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    EXPECT_FLOAT_EQ(drawn->material()->GetFloat("_GrayScale"), 30);
    // Sent before the first click's sequence is over. A second intro would show up later as an
    // extra entry in the director's moves.
    LeftClick(*go);  // a second click changes nothing
    // 6.9 s after the click the door must still be open, and at 7.1 s it must be closing.
    StepSeconds(6.9f);
    EXPECT_EQ(State(door), "Open");
    StepSeconds(0.2f);
    EXPECT_EQ(State(door), "Closing") << "7 s after the click the door closes";
    EXPECT_TRUE(Playing(sfx->ClockDoorClose));
    EXPECT_EQ(State(lock), "Unlocked");
    StepSeconds(door->ClipLength(0) + 2);
    EXPECT_EQ(State(lock), "Locking") << "the lock follows the door's first clip and 2 s";
    // By now 7.1 s, the door's clip and 2 s have passed since the click. The clip therefore has to
    // last about 0.9 s or more for the 10 s to be over.
    EXPECT_FALSE(go->activeSelf()) << "the sketch is gone when its dissolve ends, 10 s after the click";
    // The camera must hold still until the lock has had its clip as well; the next wait covers
    // that.
    EXPECT_TRUE(director->moves.empty());
    StepSeconds(lock->ClipLength(0) + 2);
    ASSERT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_1}) << "one intro, however often clicked";
    EXPECT_FALSE(ssm->PlayerInteractionAllowed());
    StepSeconds(1.1f);
    EXPECT_TRUE(ssm->PlayerInteractionAllowed()) << "the zoom-out gives control back";
}

TEST_F(Level5Flow, TheCatWorldClockJamsOnTheFirstArrivalOnly) {
    auto* hands = Animated("Hands", "level5/CatWorldClockHands");
    auto* cat = Target("Cat", {0, 0, 0})->AddComponent<Level5LogicCat>();
    cat->ClockHandAnimator = hands;
    cat->Level5CameraDirectorInstance = director;
    StepFrames(2);
    // The clock has to be running first, since only a working clock can jam.
    ASSERT_EQ(State(hands), "WorkingClock");

    LeftClick(*cat);
    EXPECT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_13});
    // Outlasts the move to DIRECTION_13. The jam, its sound and the request for DIRECTION_14 all
    // follow the end of that move.
    StepSeconds(1.1f);
    EXPECT_EQ(State(hands), "Jammed");
    EXPECT_TRUE(Playing(sfx->ClockBreak));
    EXPECT_EQ(director->Count(FrameIndex::DIRECTION_14), 1);
    // Outlasts the second move, after which the player has control again.
    StepSeconds(1.1f);
    EXPECT_TRUE(ssm->PlayerInteractionAllowed());

    LeftClick(*cat);
    // Longer than both moves together, 2 * 1.1 = 2.2 s, so a repeated sequence would have time to
    // show.
    StepSeconds(2.5f);
    EXPECT_EQ(director->Count(FrameIndex::DIRECTION_13), 1) << "a stopped clock only lets the cat switch worlds";
}

TEST_F(Level5Flow, TheCatAndTheCrowTakeTheirCarriedItemAcrossThatObjectAlone) {
    auto* cat = Target("Cat", {0, 0, 0})->AddComponent<Level5LogicCat>();
    auto* crow = Target("Crow", {1, 0, 0})->AddComponent<Level5LogicCrow>();
    // Gives each item a child on the same layer, so the end of the test can tell whether a layer
    // change reaches the children.
    auto item = [&](const char* name, int layer) {
        auto* go = Make(name);
        go->layer(layer);
        Child(go, "Glint")->layer(layer);
        return go;
    };
    auto* chestKey = item("ChestKey", ProjectLayers::kCrow);
    auto* lockKey = item("ZeriLockKey", ProjectLayers::kCat);
    auto* button = item("TrafficLightButton", ProjectLayers::kCrow);
    auto* knife = item("WoodenKnife", ProjectLayers::kCat);
    // The crow's knife is a child of the carried knife and starts hidden. The crow's click reveals
    // this child and leaves the parent's layer alone.
    auto* crowKnife = Child(knife, "CrowKnife");
    crowKnife->layer(ProjectLayers::kHidden);
    auto* other = item("Other", ProjectLayers::kCat);
    // Cat and crow share three of the items. The knife is set on the crow only, so carrying it to
    // the cat must change nothing.
    cat->ChestKey = crow->ChestKey = chestKey;
    cat->ZeriLockKey = crow->ZeriLockKey = lockKey;
    cat->TrafficLightButton = crow->TrafficLightButton = button;
    crow->WoodenKnife = knife;
    crow->CrowWoodenKnife = crowKnife;
    StepFrames(1);

    struct Case {
        engine::GameObject* carried;
        bool byCat;
        engine::GameObject* moved;  // the object whose layer the click sets; null: none changes
        int layer;
    };
    // Rows run in order and each starts from the layers the last one left. The chest key starts on
    // the crow's layer, so the cat's row comes first: crow to cat, then back to crow. The lock key
    // starts on the cat's layer, so its rows are the other way round. Each row that names a moved
    // object therefore makes a real change.
    const Case cases[] = {
        {chestKey, true, chestKey, ProjectLayers::kCat},  {chestKey, false, chestKey, ProjectLayers::kCrow},
        {lockKey, false, lockKey, ProjectLayers::kCrow},  {lockKey, true, lockKey, ProjectLayers::kCat},
        {button, true, button, ProjectLayers::kCat},      {button, false, button, ProjectLayers::kCrow},
        {knife, true, nullptr, 0},                        {knife, false, crowKnife, ProjectLayers::kCrow},
        {other, true, nullptr, 0},                        {other, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carried->name() + (c.byCat ? " by the cat" : " by the crow"));
        ASSERT_TRUE(inv->AddObjectToInventory(c.carried));
        std::vector<int> before;
        // Taken after the item is in the inventory, so any difference found later comes from the
        // click alone.
        for (auto* go : {chestKey, lockKey, button, knife, crowKnife, other}) before.push_back(go->layer());
        // Cat and crow are different types, and the conditional needs one common type, so both are
        // cast to their Component base.
        LeftClick(c.byCat ? static_cast<engine::Component&>(*cat) : static_cast<engine::Component&>(*crow));
        int i = 0;
        for (auto* go : {chestKey, lockKey, button, knife, crowKnife, other}) {
            // The moved object must have the row's layer and the other objects their old one. With
            // a null moved, no object matches and all six must be unchanged.
            EXPECT_EQ(go->layer(), go == c.moved ? c.layer : before[static_cast<std::size_t>(i)]) << go->name();
            ++i;
        }
        // Empties the single place, or the next row's item would be refused.
        ASSERT_TRUE(inv->RemoveObjectFromInventory());
    }
    EXPECT_EQ(chestKey->GetChild(0)->layer(), ProjectLayers::kCrow) << "children keep their layers";
    EXPECT_EQ(lockKey->GetChild(0)->layer(), ProjectLayers::kCat);
}

TEST_F(Level5Flow, TheFreedCrowFliesToItsPerchAndThePostCardShowsOnlyWhenTheLandingIsWellUnderWay) {
    auto* crowAnimator = Animated("Crow", "level5/Crow");
    auto& bird = crowAnimator->gameObject();
    bird.transform().position({-3.4f, -2.1f, 0});
    auto* ropes = SpriteObject("Ropes", &bird);
    // The ropes were added after the animator was set up, so it binds again now that this child
    // exists.
    crowAnimator->Rebind();
    auto* crow = bird.AddComponent<Level5LogicCrow>();
    auto* zeri = Animated("Zeri", "level5/ZeriOnBench");
    auto* card = Make("PostCard");
    card->SetActive(false);
    auto* destination = Make("CrowDestination");
    destination->transform().position({-8, 3.55f, 0});
    crow->CrowAnimator = crowAnimator;
    crow->ZeriAnimator = zeri;
    crow->PostCard = card;
    crow->CrowDestination = destination;
    StepFrames(1);

    // Runs the crow's routine directly, without the steps that lead to it in play, and uses the
    // director as the object that carries it.
    director->StartRoutine(crow->MakeCrowFree());
    // 0.4 s and then 0.6 s lie on either side of the half second the crow stays tied.
    StepSeconds(0.4f);
    EXPECT_EQ(State(crowAnimator), "Tied") << "half a second before it stirs";
    StepSeconds(0.2f);
    EXPECT_EQ(State(crowAnimator), "Freeing");
    EXPECT_EQ(bird.transform().position().x, -3.4f) << "the flight waits for the crow to be flying";
    float landedAt = -1;
    // Stops at the first frame with the card showing, or after 60 * 12 = 720 frames, 12 s. The
    // assertion after the loop tells the two apart.
    for (int frame = 0; frame < 60 * 12 && !card->activeSelf(); ++frame) {
        engine::AnimStateInfo state = crowAnimator->GetCurrentAnimatorStateInfo(0);
        if (state.IsName("Landing") && landedAt < 0) landedAt = state.normalizedTime;
        EXPECT_FALSE(state.IsName("Landing") && state.normalizedTime < 0.4f && card->activeSelf());
        StepFrames(1);
    }
    ASSERT_TRUE(card->activeSelf());
    EXPECT_FALSE(ropes->activeSelf()) << "the ropes fell off";
    EXPECT_EQ(State(crowAnimator), "Landing");
    // Read when the card has just appeared, so it gives the landing's progress at that moment: at
    // least 0.4 of the clip.
    EXPECT_GE(crowAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);
    // The flight goes from (-3.4, -2.1) to the destination object at (-8, 3.55), and has to be
    // complete by the time the card shows.
    EXPECT_NEAR(bird.transform().position().x, -8, 1e-3);
    EXPECT_NEAR(bird.transform().position().y, 3.55f, 1e-3);
    EXPECT_NEAR(bird.transform().localScale().x, 0.4f, 1e-3);
    // Gives Zeri's state machine time to react to the card.
    StepFrames(2);
    EXPECT_EQ(State(zeri), "LookingUp") << "Zeri tilts her head at the post card";
}

TEST_F(Level5Flow, TheEndingIsSavedAsItBeginsAndTheLevelEndsTenSecondsAfterZeriSteppedOut) {
    GameSettings::InitializeFromDefault(engine::AssetDatabase::Get().Load<GameSettings>("data/settings/DefaultGameSettings"));
    auto* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    // Saves a known earlier level first, so the file has a definite value that the ending must
    // replace.
    settings->lastSolvedLevelName = "Level4";
    settings->SaveToJson();
    // Reads the file again on each call and gives an empty string if there is no text, so a
    // missing file fails the searches below.
    auto saved = [] { return engine::Files::ReadText(GameSettings::SavedSettingsPath()).text.value_or(""); };
    // The search is for plain text, so it depends on the JSON being written with one space after
    // the colon.
    const std::string active = "\"lastSolvedLevelName\": \"" + engine->scenes().activeSceneName() + "\"";

    auto* door = Animated("ClockDoor", "level5/ClockDoor");
    auto* lockAnimator = Animated("Lock", "level5/Lock");
    auto* zeri = Animated("Zeri", "level5/ZeriInClock");
    // Switched off here, so the moment it is enabled marks Zeri stepping out and starts the 10 s
    // count.
    zeri->enabled(false);
    auto* key = Target("ZeriLockKey", {2, -3, 0});
    key->AddComponent<engine::SpriteRenderer>();
    auto* keyActions = key->AddComponent<Level5InventoryActionsZeriLockKey>();
    auto* lockObject = Target("ZeriLock", {1, -0.5f, 0});
    auto* lock = lockObject->AddComponent<Level5LogicZeriLock>();
    EndOfLevelEvent levelEnd;
    int ended = 0;
    float endedAfterZeri = -1, sinceZeri = 0;
    // The listener holds references to locals and the lock holds a pointer to the event, so all of
    // them must live until the last frame is stepped.
    levelEnd.AddListener([&] {
        ++ended;
        endedAfterZeri = sinceZeri;
    });
    lock->ZeriLockKey = key;
    lock->ZeriAnimator = zeri;
    lock->LockAnimator = lockAnimator;
    lock->ClockDoorAnimator = door;
    lock->Inventory = inv;
    lock->LevelEndEvent = &levelEnd;
    lock->ZeriLockKeyInventoryAction = keyActions;
    lock->Level5CameraDirectorInstance = director;
    StepFrames(1);
    // Puts lock and door straight into the states the intro would leave them in, without playing
    // it.
    lockAnimator->Play("Locked");
    door->Play("Closed");

    LeftClick(*lock);
    EXPECT_TRUE(director->moves.empty()) << "without the key the lock does nothing";
    // The file must still name Level4, which shows that a click without the key doesn't save.
    EXPECT_NE(saved().find("\"Level4\""), std::string::npos);

    ASSERT_TRUE(inv->AddObjectToInventory(key));
    LeftClick(*lock);
    EXPECT_FALSE(key->activeSelf());
    EXPECT_FALSE(inv->inventoryIsFull);
    // Checked before any time is stepped, so the save can't be waiting for the camera or the
    // animations.
    EXPECT_NE(saved().find(active), std::string::npos) << "saved as soon as the ending begins: " << saved();
    ASSERT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_17});
    StepSeconds(1.1f);
    EXPECT_EQ(State(lockAnimator), "Unlocking");
    EXPECT_TRUE(Playing(sfx->ClockDoorOpen));
    // The door follows the lock's clip and a 2 s pause, the mirror of the intro's order, where the
    // door moved first.
    StepSeconds(lockAnimator->ClipLength(0) + 2);
    EXPECT_EQ(State(door), "Opening");
    while (!zeri->enabled()) StepFrames(1);
    // Counting starts once Zeri's animator is on. The limit of 12 s leaves room for the expected
    // 10 s and ends the loop if the event doesn't come.
    for (int frame = 0; frame < 60 * 12 && !ended; ++frame) {
        StepFrames(1);
        // Added after the step, so the listener sees the time without the current frame. An end
        // raised in the 600th step is recorded as 599 / 60 = 9.983 s, well within the 0.05 s
        // allowed, which is three frames.
        sinceZeri += 1.f / 60;
    }
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(endedAfterZeri, 10, 0.05f);
}

}  // namespace
}  // namespace game::test
