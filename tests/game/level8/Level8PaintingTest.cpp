// The mother's painting from its three parts (the car's counted at the click, the carried ones
// when their flight ends), the white half and the mother who appear with the third, and the two
// resolutions: the mother refuses the dark meter until her painting is whole; the crow, clickable
// only then, takes the white one; each dissolves into watercolour and reports to the final check.

#include "engine/camera/CameraComponents.h"
#include "engine/camera/CameraShaker.h"
#include "game/levels/level8/Level8FinalPuzzle.h"
#include "game/levels/level8/Level8InventoryActionsMagicMeter.h"
#include "game/levels/level8/Level8InventoryActionsMomPaintingFragment.h"
#include "game/levels/level8/Level8LogicCar.h"
#include "game/levels/level8/Level8LogicCrow.h"
#include "game/levels/level8/Level8LogicMagicMeter.h"
#include "game/levels/level8/Level8LogicMom.h"
#include "game/levels/level8/Level8LogicMomPaintingFraagment.h"
#include "game/levels/level8/Level8MomPuzzle.h"
#include "tests/game/level8/Level8Fixture.h"

namespace game::test {
namespace {

using engine::Vec3;

// Sets up the mother, the crow, the car, two loose fragments and both halves with their meters,
// all tied to one puzzle object. Control runs from a click through the inventory to the receiver:
// fragments raise the puzzle's count, the third one starts the camera moves and the fades, and the
// solved flag then opens the way for the meters. Each accepted meter sets a static flag in the
// final puzzle, and both together resolve the game. The helpers have to run in that order, because
// a meter given too early stays in the slot.
class Level8Painting : public Level8Fixture {
protected:
    Level8MomPuzzle* puzzle = nullptr;
    Level8LogicMom* mom = nullptr;
    Level8LogicCar* car = nullptr;
    Level8LogicCrow* crow = nullptr;
    engine::GameObject* white = nullptr;
    engine::GameObject* fragment1 = nullptr;
    engine::GameObject* fragment3 = nullptr;
    engine::SpriteRenderer* part2 = nullptr;
    engine::SpriteRenderer* painting = nullptr;
    engine::SpriteRenderer* paper = nullptr;
    engine::GameObject* darkHalf = nullptr;
    engine::GameObject* darkMeter = nullptr;
    engine::GameObject* whiteHalf = nullptr;
    engine::GameObject* whiteMeter = nullptr;
    engine::GameObject* watercolorMom = nullptr;
    engine::GameObject* watercolorCrow = nullptr;

    void SetUp() override {
        Level8Fixture::SetUp();
        white = Object("WhiteZeri", nullptr, false);
        auto* momObject = Target("Mom", {0, 1, 0});
        // The finished picture and its paper start fully transparent, so their later alpha of 1
        // shows that the puzzle has faded them in.
        painting = Sprite("MomPainting", momObject, 0);
        paper = Sprite("MomPaper", momObject, 0);
        part2 = Sprite("Part2", momObject, 0, false);
        auto* crowObject = Target("Crow", {4, 2, 0});
        watercolorMom = Object("WatercolorMom", nullptr, false);
        watercolorCrow = Object("WatercolorCrow", nullptr, false);
        // The puzzle is built inactive so that its references are in place before it first becomes
        // active.
        auto* puzzleObject = Object("MomPuzzle", nullptr, false);
        puzzle = puzzleObject->AddComponent<Level8MomPuzzle>();
        puzzle->Level8CameraDirectorInstance = director;
        puzzle->WhiteZeri = white;
        puzzle->MomPaper = paper;
        puzzle->MomPainting = painting;
        puzzle->MomPaintingPart2 = part2;
        puzzle->CrowCollider = crowObject->GetComponent<engine::Collider2D>();
        puzzleObject->SetActive(true);
        // The fragments come after the puzzle because each stores a pointer to it; the puzzle then
        // gets their renderers in return.
        fragment1 = MakeFragment("Fragment1", {-5, -3, 0}, {-0.5f, 1, 0}, momObject);
        fragment3 = MakeFragment("Fragment3", {3, -1, 0}, {0.5f, 1, 0}, momObject);
        puzzle->MomPaintingPart1 = fragment1->GetComponent<engine::SpriteRenderer>();
        puzzle->MomPaintingPart3 = fragment3->GetComponent<engine::SpriteRenderer>();
        car = Target("Car", {6, -3, 0})->AddComponent<Level8LogicCar>();
        car->Level8MomPuzzleScript = puzzle;
        car->MomPaintingPart2 = part2;
        car->CarCollider = car->gameObject().GetComponent<engine::Collider2D>();
        std::tie(darkHalf, darkMeter) = MakeHalf("DarkZeri", {-3, -2, 0});
        std::tie(whiteHalf, whiteMeter) = MakeHalf("WhiteHalf", {3, -2, 0});
        mom = momObject->AddComponent<Level8LogicMom>();
        mom->inventory = inv;
        mom->paintingFragment1 = fragment1;
        mom->paintingFragment3 = fragment3;
        mom->darkMagicMeter = darkMeter;
        mom->watercolorMom = watercolorMom;
        crow = crowObject->AddComponent<Level8LogicCrow>();
        crow->inventory = inv;
        crow->whiteMagicMeter = whiteMeter;
        crow->watercolorCrow = watercolorCrow;
        Make("Final")->AddComponent<Level8FinalPuzzle>();
        // The shaker's name is set while the object is inactive, before the component comes to
        // life, since the resolution test looks the shaker up in the registry under this name.
        auto* crowCamera = Object("CrowCamera", nullptr, false);
        crowCamera->AddComponent<engine::CameraShakeComponent>()->shakerName = "crow_camera";
        crowCamera->SetActive(true);
        StepFrames(1);
    }

    // The painting parameter hides the fixture's member of the same name: callers pass the
    // mother's object, and the target place becomes its child, set by world position.
    engine::GameObject* MakeFragment(const std::string& name, Vec3 at, Vec3 place, engine::GameObject* painting) {
        auto* go = Target(name, at);
        // A lying scale other than 1 keeps the three stages apart: 0.6 on the ground, 0.6 * 0.8 =
        // 0.48 when carried, and exactly 1 once placed.
        go->transform().localScale({0.6f, 0.6f, 1});
        go->AddComponent<engine::SpriteRenderer>()->sortingLayerName("playground");
        auto* finalPlace = Child(painting, name + "Place");
        finalPlace->transform().position(place);
        auto* actions = go->AddComponent<Level8InventoryActionsMomPaintingFragment>();
        actions->finalPosition = finalPlace;
        actions->Level8MomPuzzleScript = puzzle;
        go->AddComponent<Level8LogicMomPaintingFraagment>();
        return go;
    }
    /// A half of Zeri with its meter hidden above it: the meter's click handler sits on both.
    std::pair<engine::GameObject*, engine::GameObject*> MakeHalf(const std::string& name, Vec3 at) {
        auto* half = Target(name, at);
        auto* meter = Object(name + "Meter", nullptr, false);
        OnCrow(meter);
        meter->transform().position(at + Vec3{0, 1, 0});
        meter->AddComponent<engine::SpriteRenderer>()->sortingLayerName("playground");
        auto* actions = meter->AddComponent<Level8InventoryActionsMagicMeter>();
        actions->MagicMeterAnimator = Animate(meter, "MagicMeter");
        // The meter holds its half's collider so that the half can be made unclickable while the
        // meter is away and clickable again when it returns.
        actions->blackAndWhiteZeriCollider = half->GetComponent<engine::Collider2D>();
        for (auto* go : {half, meter}) {
            auto* click = go->AddComponent<Level8LogicMagicMeter>();
            click->Inventory = inv;
            click->MagicMeter = meter;
        }
        return {half, meter};
    }
    /// Clicks `clicked` (an item, or a half of Zeri handing out its meter) and lets it fly to the slot.
    void Carry(engine::GameObject* clicked) {
        LeftClick(*clicked);
        // A clicked half is not what ends up in the slot: if the object has the meter's handler,
        // the meter it points to is expected there, otherwise the object itself.
        auto* meter = clicked->GetComponent<Level8LogicMagicMeter>();
        ASSERT_TRUE(inv->Holds(meter ? meter->MagicMeter.Get() : clicked));
        StepSeconds(1.1f);
    }
    void ShowParts() {
        for (auto* f : {fragment1, fragment3}) f->SetActive(true);
        StepFrames(1);
    }
    /// The car's part and both carried parts in place; the mother has appeared.
    void MendThePainting() {
        ShowParts();
        LeftClick(*car);
        // The inventory holds one item, so the parts go one at a time: take, give to the mother,
        // wait until the part has landed and been counted.
        for (auto* f : {fragment1, fragment3}) {
            Carry(f);
            LeftClick(*mom);
            StepSeconds(1.1f);
        }
        // The wait must outlast the whole sequence, because the solved flag and the crow's
        // collider change only at its end.
        StepSeconds(3.5f);  // the white half's moves and the mother's appearing
        ASSERT_TRUE(Level8MomPuzzle::MomPuzzleIsSolved);
    }
};

TEST_F(Level8Painting, TheCarCountsAtItsClickAndTheCarriedPartsWhenTheyArrive) {
    ShowParts();
    LeftClick(*car);
    EXPECT_EQ(puzzle->MomFragmentsOnPlace, 1) << "at the moment of the click";
    EXPECT_TRUE(part2->gameObject().activeSelf());
    EXPECT_TRUE(Playing(sfx->PaperFigPut));
    EXPECT_FALSE(car->CarCollider->enabled()) << "the car gives its part once";

    LeftClick(*fragment1);
    EXPECT_TRUE(Playing(sfx->PaperFigPick));
    StepSeconds(1.1f);
    EXPECT_NEAR(fragment1->transform().localScale().x, 0.48f, 1e-3) << "0.8 of its lying scale";
    LeftClick(*mom);
    // The slot is free as soon as the mother is clicked, but the count lags behind by the length
    // of the flight.
    EXPECT_FALSE(inv->inventoryIsFull);
    EXPECT_EQ(puzzle->MomFragmentsOnPlace, 1) << "not before it has flown to its place";
    StepSeconds(1.1f);
    EXPECT_EQ(puzzle->MomFragmentsOnPlace, 2);
    const Vec3 p = fragment1->transform().position();
    EXPECT_NEAR(p.x, -0.5f, 1e-4) << "its own place, not the mother's middle";
    EXPECT_NEAR(p.y, 1, 1e-4);
    for (float s : {fragment1->transform().localScale().x, fragment1->transform().localScale().y})
        EXPECT_NEAR(s, 1, 1e-4) << "scale 1 on all axes, whatever it lay at";
    EXPECT_EQ(fragment1->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "playground");
    EXPECT_FALSE(fragment1->GetComponent<engine::Collider2D>()->enabled()) << "placed, it takes no clicks";
    // Two of three parts are in place here, and that must not move the camera yet.
    EXPECT_TRUE(director->moves.empty());
}

TEST_F(Level8Painting, TheThirdPartShowsTheWhiteHalfAndTheMother) {
    ShowParts();
    LeftClick(*car);
    for (auto* f : {fragment1, fragment3}) {
        Carry(f);
        LeftClick(*mom);
        StepSeconds(1.1f);
    }
    // The first move belongs to the third arrival itself; the white half and the second move come
    // only after it.
    ASSERT_EQ(director->moves, std::vector<FrameIndex>{FrameIndex::DIRECTION_3});
    EXPECT_FALSE(crow->gameObject().GetComponent<engine::Collider2D>()->enabled()) << "the crow waits for the mother";
    // The 1.1 s step above already ran slightly past the arrival, so 0.95 s more lands just beyond
    // the 1 s mark.
    StepSeconds(0.95f);
    EXPECT_TRUE(white->activeSelf());
    EXPECT_EQ(director->Count(FrameIndex::DIRECTION_4), 1);
    EXPECT_TRUE(Playing(sfx->MomAppear)) << "1 s after the third part";
    EXPECT_FALSE(Level8MomPuzzle::MomPuzzleIsSolved);
    // During this second the picture and its paper fade in while the separate parts fade out, so
    // the whole replaces the pieces. The solved flag, still false before the step, is set by its
    // end.
    StepSeconds(1.1f);
    EXPECT_NEAR(paper->color().a, 1, 1e-4);
    EXPECT_NEAR(painting->color().a, 1, 1e-4);
    EXPECT_NEAR(part2->color().a, 0, 1e-4);
    EXPECT_NEAR(fragment3->GetComponent<engine::SpriteRenderer>()->color().a, 0, 1e-4);
    EXPECT_TRUE(Level8MomPuzzle::MomPuzzleIsSolved);
    EXPECT_TRUE(crow->gameObject().GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(Level8Painting, TheMotherGivenAMeterBeforeHerPaintingIsWholeKeepsItCarried) {
    Carry(darkHalf);
    LeftClick(*mom);
    EXPECT_TRUE(inv->Holds(darkMeter));
    EXPECT_TRUE(mom->gameObject().activeSelf());
    EXPECT_FALSE(Level8FinalPuzzle::MomResolved());
    // An accepted meter is gone within 0.9 s, as the resolution test checks, so a full second is
    // long enough to notice one vanishing by mistake.
    StepSeconds(1);
    EXPECT_TRUE(darkMeter->activeSelf()) << "no vanishing either";
}

TEST_F(Level8Painting, EachResolutionDissolvesItsReceiverAndTheSecondResolvesTheGame) {
    MendThePainting();
    // One row describes one receiver. A null wrongMeter skips the refusal step, and resolved
    // points to the static getter that should turn true for that receiver.
    struct Case {
        const char* name;
        engine::GameObject* half;
        engine::GameObject* wrongMeter;
        // The base component type lets the mother and the crow share a table; the test only needs
        // the object behind each.
        engine::Component* receiver;
        engine::GameObject* watercolor;
        engine::Ref<engine::AudioEmitter> sound;
        bool (*resolved)();
    };
    // The order of the rows matters: the mother's row borrows the white meter and sends it back,
    // and the crow's row then takes it for good. The crow has no wrong meter here because the dark
    // one has been used up by then; the test below covers that refusal.
    const Case cases[] = {
        {"the mother takes the dark meter", darkHalf, whiteMeter, mom, watercolorMom, sfx->MomDissolve, &Level8FinalPuzzle::MomResolved},
        {"the crow takes the white meter", whiteHalf, nullptr, crow, watercolorCrow, sfx->CrowDissolve, &Level8FinalPuzzle::CrowResolved},
    };
    auto* shaker = engine::CameraShakers::Registry().Find("crow_camera").get();
    ASSERT_NE(shaker, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.wrongMeter) {
            Carry(whiteHalf);
            LeftClick(*c.receiver);
            EXPECT_TRUE(inv->Holds(whiteMeter)) << "the white meter is the crow's";
            RightClick(*whiteMeter);
            // The meter must be home again before it is taken a second time, because its half
            // becomes clickable only on arrival.
            StepSeconds(1.1f);
        }
        // In the second row this is checked with the mother already resolved, so it also shows
        // that one resolution is not enough.
        EXPECT_FALSE(Level8FinalPuzzle::GameResolved());
        Carry(c.half);
        engine::GameObject* meter = c.half->GetComponent<Level8LogicMagicMeter>()->MagicMeter.Get();
        LeftClick(*c.receiver);
        EXPECT_FALSE(inv->inventoryIsFull);
        EXPECT_FALSE(c.receiver->gameObject().activeSelf());
        EXPECT_TRUE(c.watercolor->activeSelf());
        EXPECT_TRUE(Playing(c.sound));
        // The shake is read straight after the click, while it is still running.
        EXPECT_GT(shaker->ActiveShakes(), 0) << "the crow world shakes";
        EXPECT_TRUE(c.resolved());
        EXPECT_TRUE(meter->activeSelf()) << "it vanishes where it is";
        StepSeconds(0.9f);
        EXPECT_FALSE(meter->activeSelf());
        // A returned meter makes its half clickable again; a meter that was given away must not,
        // so the collider stays off.
        EXPECT_FALSE(c.half->GetComponent<engine::Collider2D>()->enabled()) << "the half gave its meter away";
    }
    EXPECT_TRUE(Level8FinalPuzzle::GameResolved());
}

TEST_F(Level8Painting, TheCrowWithoutTheWhiteMeterDoesNothing) {
    // The crow's collider is off until the mother has appeared. Without this step the click would
    // miss the crow, and the test would pass without reaching its logic.
    MendThePainting();
    Carry(darkHalf);
    LeftClick(*crow);
    EXPECT_TRUE(inv->Holds(darkMeter));
    EXPECT_TRUE(crow->gameObject().activeSelf());
    EXPECT_FALSE(Level8FinalPuzzle::CrowResolved());
}

}  // namespace
}  // namespace game::test
