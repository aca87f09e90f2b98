// The packing carousel through the real physics step: pieces knocked off their loops fall into
// the boxes below (triggers), a wrong piece empties a box, the threshold and the room's edge send
// missed pieces back to their loops, and a full box closes and becomes a carried item.

#include "engine/anim/AnimatorComponent.h"
#include "engine/content/AssetRoots.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/camera/BezierSpline.h"
#include "game/camera/SplineWalker.h"
#include "game/levels/level4/Level4InventoryActionsCatWorldBox.h"
#include "game/levels/level4/Level4LogicMovingPieceBox.h"
#include "game/levels/level4/Level4LogicMovingPieceThreshold.h"
#include "game/levels/level4/Level4LogicMovingPuzzlePiece.h"
#include "game/world/ProjectLayers.h"
#include "tests/game/level4/Level4Fixture.h"

namespace game::test {
namespace {

using engine::Vec3;
using Piece = Level4LogicMovingPuzzlePiece;
using State = Piece::PieceState;

// Runs carousel pieces, catch boxes and the return threshold together under stepped physics. SetUp
// builds what the tests share, a room sprite that gives the camera its bounds and a trigger strip
// near the floor, while MakePiece and MakeBox add wired parts at chosen places. Loops sit at y 2,
// boxes at y -1 and the threshold at y -4, so a falling piece meets a box first and the threshold
// only if the box lets it go. Each test steps two frames before its first click, so the new
// components are running by then.
class Level4Packing : public Level4Fixture {
protected:
    LevelRigDef RigDef() const override { return {.cameraPan = true}; }

    void SetUp() override {
        Level4Fixture::SetUp();
        engine::AssetRoots::Set({std::string(ZERI_SOURCE_DIR) + "/assets", std::string(ZERI_SOURCE_DIR) + "/tests/fixtures/game"});
        // The room: 20 x 10 units around the origin, the level's bounds for the camera.
        auto* room = SpriteObject("Room", nullptr, "background");
        room->GetComponent<engine::SpriteRenderer>()->sprite("art/square");
        room->transform().localScale({20, 10, 1});
        pan->objectBounds = {engine::Ref<engine::SpriteRenderer>(room->GetComponent<engine::SpriteRenderer>())};
        // Centred on x 0 and 12 wide, the strip reaches from x -6 to 6 and from y -4.5 to -3.5.
        // The room reaches x 10 on each side and y -5 at the bottom, which leaves gaps beside the
        // strip where a piece can fall past it.
        auto* threshold = Target("Threshold", {0, -4, 0}, {12, 1});
        // As a trigger it reports a piece passing through. A solid strip would hold the piece up
        // like a floor.
        threshold->GetComponent<engine::Collider2D>()->isTrigger(true);
        threshold->AddComponent<Level4LogicMovingPieceThreshold>();
    }

    /// A piece riding a small loop (radius 0.1) around `at`, one pass a `seconds`.
    Piece* MakePiece(const std::string& name, Vec3 at, float seconds = 6) {
        auto* loop = Make(name + "Loop");
        loop->transform().position(at);
        auto* spline = loop->AddComponent<BezierSpline>();
        const float r = 0.1f, k = 0.5523f * r;
        // Four cubic curves share their end points, so the list holds 4 * 3 + 1 = 13 points. They
        // start at the top (0, r), run clockwise through right, bottom and left, and repeat the
        // first point to close the loop. Handles of length k, about 0.055 for r = 0.1, keep the
        // path close to a circle.
        spline->points = {{0, r, 0},  {k, r, 0},   {r, k, 0},   {r, 0, 0},   {r, -k, 0},  {k, -r, 0}, {0, -r, 0},
                          {-k, -r, 0}, {-r, -k, 0}, {-r, 0, 0}, {-r, k, 0}, {-k, r, 0}, {0, r, 0}};
        // One mode for each curve end: four curves have five ends, counting the repeated first
        // point.
        spline->modes.assign(5, BezierControlPointMode::Free);
        spline->loop = true;
        auto* go = SpriteObject(name);
        go->layer(ProjectLayers::kCat);
        go->transform().position(at);
        auto* collider = go->AddComponent<engine::BoxCollider2D>();
        collider->size({0.6f, 0.6f});
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        auto* walker = go->AddComponent<SplineWalker>();
        walker->spline = spline;
        walker->thisSpriteRenderer = go->GetComponent<engine::SpriteRenderer>();
        walker->duration = seconds;
        auto* piece = go->AddComponent<Piece>();
        piece->ThisObjectSplineWalker = walker;
        piece->PieceCollider = engine::Ref<engine::Collider2D>(collider);
        piece->PieceBody = body;
        // With no drop force a piece comes down under its own weight, so the tests can choose
        // where it lands by the x of its loop.
        piece->DropForceAmount = 0;
        return piece;
    }

    // Pointers to the parts the tests read back. They own nothing; the objects belong to the
    // fixture's world.
    struct Box {
        Level4LogicMovingPieceBox* logic;
        engine::GameObject* closed;
        engine::AnimatorComponent* emptying;
        engine::AnimatorComponent* stroke;
    };
    Box MakeBox(const std::string& name, Vec3 at, std::vector<Piece*> pieces) {
        auto* go = Make(name);
        go->layer(ProjectLayers::kCat);
        go->transform().position(at);
        auto* collider = go->AddComponent<engine::BoxCollider2D>();
        // At y -1 the box covers 1 unit to each side and y from -1.5 to -0.5. A piece 0.6 wide
        // dropped from x 0.5 covers 0.2 to 0.8, so it falls wholly inside.
        collider->size({2, 1});
        collider->isTrigger(true);
        auto* catBox = SpriteObject("CatBox", go);
        auto* emptying = catBox->AddComponent<engine::AnimatorComponent>();
        emptying->controller("level4/BoxEmptying");
        // Starts switched off, so a later enabled() reading of true can only come from the box
        // being emptied.
        emptying->enabled(false);
        auto* closed = SpriteObject("Closed", catBox);
        closed->SetActive(false);
        auto* crowBox = SpriteObject("CrowBox", go);
        auto* outline = SpriteObject("Stroke", go);
        auto* stroke = outline->AddComponent<engine::AnimatorComponent>();
        stroke->controller("level4/BoxStroke");
        auto* logic = go->AddComponent<Level4LogicMovingPieceBox>();
        logic->BoxAnimator = emptying;
        logic->BoxStrokAnimator = stroke;
        logic->ClosedBoxSprite = closed;
        logic->BoxCollider = engine::Ref<engine::Collider2D>(collider);
        logic->BoxSprite = catBox->GetComponent<engine::SpriteRenderer>();
        // RequiredItems is the full set the box wants. The tests watch RequiredItemsList instead,
        // which gets shorter as pieces land and is back at full length once the box is emptied.
        for (auto* p : pieces) logic->RequiredItems.emplace_back(&p->gameObject());
        auto* carried = go->AddComponent<Level4InventoryActionsCatWorldBox>();
        carried->CatBox = catBox;
        carried->CrowBox = crowBox;
        carried->BoxStrok = outline;
        return {logic, closed, emptying, stroke};
    }

    // Calls the click handler directly with an empty event, so the result doesn't depend on where
    // the piece is on its loop or on what overlaps it.
    static void KnockOff(Piece* p) { p->OnMouseClickObject({}); }
    // Compares object addresses, so two pieces with the same name would still be told apart.
    static bool Missing(const Level4LogicMovingPieceBox* box, const Piece* p) {
        for (const auto& ref : box->RequiredItemsList)
            if (ref.Get() == &p->gameObject()) return true;
        return false;
    }
};

TEST_F(Level4Packing, ABoxClosesOnItsThirdPieceAndAWrongPieceEmptiesItFirst) {
    Piece* a = MakePiece("A", {-0.5f, 2, 0});
    Piece* b = MakePiece("B", {0, 2, 0});
    Piece* c = MakePiece("C", {0.5f, 2, 0});
    Piece* stranger = MakePiece("Stranger", {0.2f, 2, 0});
    Box box = MakeBox("Box", {0, -1, 0}, {a, b, c});
    StepFrames(2);
    ASSERT_EQ(a->state(), State::Riding);
    EXPECT_TRUE(a->PieceBody->isKinematic()) << "only its loop moves a riding piece";

    KnockOff(a);
    EXPECT_TRUE(Playing(sfx->clickTap));
    EXPECT_TRUE(a->PieceCollider->isTrigger());
    EXPECT_FALSE(a->ThisObjectSplineWalker->enabled());
    StepSeconds(1.5f);
    EXPECT_EQ(a->state(), State::Packed);
    EXPECT_FALSE(a->PieceCollider->enabled());
    EXPECT_FALSE(Missing(box.logic, a));
    KnockOff(b);
    StepSeconds(1.5f);
    // Only c may be left here. If the box still wanted more, or were already full, the stranger's
    // fall would test a different case.
    ASSERT_EQ(box.logic->RequiredItemsList.size(), 1u);

    KnockOff(stranger);
    // A shorter wait than the 1.5 s used for packing, so that the checks see the box while it
    // still shakes.
    StepSeconds(0.8f);
    EXPECT_EQ(box.logic->RequiredItemsList.size(), 3u) << "the stranger empties the box";
    EXPECT_TRUE(box.emptying->enabled()) << "the box shakes";
    // Rules out Packed alone, because the exact moment of the return to the loop is not what this
    // step is about.
    EXPECT_NE(a->state(), State::Packed) << "what it held falls out, and is not taken back on the way";
    EXPECT_TRUE(c->ThisObjectSplineWalker->enabled()) << "a riding piece rides on";
    StepSeconds(3);
    EXPECT_FALSE(box.emptying->enabled()) << "only for the length of its clip";
    for (Piece* p : {a, b, stranger}) {
        SCOPED_TRACE(p->gameObject().name());
        EXPECT_EQ(p->state(), State::Riding) << "the threshold puts it back on its loop";
        EXPECT_TRUE(p->PieceBody->isKinematic());
        EXPECT_FALSE(p->PieceCollider->isTrigger());
        // One pass takes 6 s, so a piece set back at progress 0 during the 3 s wait has covered
        // less than 3 / 6 = 0.5. A piece that resumed from an arbitrary point could be further on.
        EXPECT_LT(p->ThisObjectSplineWalker->progress, 0.5f) << "from the loop's start";
    }
    EXPECT_FALSE(box.logic->BoxIsClosed);

    // The emptied box wants all three again, so a and b are packed a second time and must still
    // leave it open.
    for (Piece* p : {a, b}) {
        KnockOff(p);
        StepSeconds(1.5f);
    }
    EXPECT_FALSE(box.logic->BoxIsClosed);
    KnockOff(c);
    // Stops on the very frame the box closes, so the closing sound is checked while it is fresh.
    // The limit of 120 frames ends the loop if the box stays open.
    for (int i = 0; i < 120 && !box.logic->BoxIsClosed; ++i) StepFrames(1);
    EXPECT_TRUE(box.logic->BoxIsClosed) << "on the third distinct piece";
    EXPECT_TRUE(Playing(sfx->boxClose));
    EXPECT_FALSE(box.logic->BoxCollider->isTrigger()) << "a closed box is solid";
    EXPECT_TRUE(box.closed->activeSelf());
    EXPECT_EQ(box.logic->BoxSprite->sortingOrder(), 3);
    for (Piece* p : {a, b, c}) EXPECT_FALSE(p->gameObject().activeSelf());
    StepFrames(2);
    EXPECT_EQ(box.stroke->stateName(), "Glowing");
}

TEST_F(Level4Packing, APieceThatMissesEverythingComesBackOnceItLeavesTheRoom) {
    // Over no box and beside the threshold: before, it fell for ever and its box could never close.
    Piece* lost = MakePiece("Lost", {8.5f, 2, 0});
    // The lost piece covers x 8.2 to 8.8, while this box ends at x 1 and the threshold at x 6. It
    // touches neither and leaves through the bottom of the room.
    MakeBox("Box", {0, -1, 0}, {lost});
    StepFrames(2);
    KnockOff(lost);
    StepSeconds(1);
    EXPECT_EQ(lost->state(), State::Falling);
    StepSeconds(2);
    EXPECT_EQ(lost->state(), State::Riding);
    EXPECT_TRUE(lost->ThisObjectSplineWalker->enabled());
    // The loop keeps to y 1.9 to 2.1, so a height above 1.5 can't be a piece that is still far
    // down its fall.
    EXPECT_GT(lost->transform().position().y, 1.5f) << "back on its loop";
}

TEST_F(Level4Packing, ClicksOnAPieceOffItsLoopAndOnAnOpenBoxDoNothing) {
    Piece* a = MakePiece("A", {0, 2, 0});
    Box box = MakeBox("Box", {0, -1, 0}, {a});
    StepFrames(2);
    KnockOff(a);
    // A few frames take the piece off its loop but leave it well above the box, so the second
    // click hits it in mid-fall.
    StepFrames(5);
    engine::Vec3 falling = a->transform().position();
    a->OnMouseClickObject({});
    EXPECT_EQ(a->state(), State::Falling);
    box.logic->OnMouseClickObject({});
    EXPECT_FALSE(inv->inventoryIsFull) << "an open box is not picked up";
    // No frame runs between the two readings, so the heights should be equal. The 0.01 of slack
    // allows for that and still catches a click that lifts the piece back to its loop.
    EXPECT_LT(a->transform().position().y, falling.y + 0.01f);
}

TEST_F(Level4Packing, AClosedBoxSoundsItsPickUpOnlyWhenItIsTaken) {
    Piece* a = MakePiece("A", {0, 2, 0});
    // One required piece is enough to close this box, which keeps the test on the pick-up.
    Box box = MakeBox("Box", {0, -1, 0}, {a});
    auto* other = Make("Other");
    StepFrames(2);
    KnockOff(a);
    StepSeconds(1.5f);
    ASSERT_TRUE(box.logic->BoxIsClosed);
    // Fills the inventory's single place first, so the click on the closed box has to be refused.
    ASSERT_TRUE(inv->AddObjectToInventory(other));

    box.logic->OnMouseClickObject({});
    EXPECT_FALSE(Playing(sfx->pickup)) << "the inventory refused: nothing was picked up";
    EXPECT_EQ(inv->inventoryObject.Get(), other);
    EXPECT_TRUE(box.stroke->gameObject().activeSelf());

    ASSERT_TRUE(inv->RemoveObjectFromInventory());
    box.logic->OnMouseClickObject({});
    EXPECT_TRUE(Playing(sfx->pickup));
    EXPECT_EQ(inv->inventoryObject.Get(), &box.logic->gameObject());
    EXPECT_FALSE(box.stroke->gameObject().activeSelf()) << "the outline hides while it is carried";
    // Lets the move into the inventory finish before the right click puts the box down again.
    StepSeconds(1.2f);

    box.logic->OnMouseRightClickObject({});
    EXPECT_TRUE(Playing(sfx->put));
    EXPECT_FALSE(inv->inventoryIsFull);
    EXPECT_TRUE(box.stroke->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::test
