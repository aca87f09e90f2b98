/*
 * Lays out coloured pieces on graves, moves them with clicks and stepped time, and checks where
 * they end up. A test calls Build first, since it fills the maps that the other helpers look names
 * up in. A piece's place is read in two ways, PlaceOf from its parent object and ExpectAt from its
 * position, and the two can disagree. Swap does a full exchange: one click to carry a piece, a
 * second to set it down, and a wait until the move is over.
 */
#include "engine/physics/BoxCollider2D.h"
#include "game/inventory/InventoryManager.h"
#include "game/levels/level2/Level2GravesPuzzle.h"
#include "game/levels/level2/Level2InventoryActionsGrave.h"
#include "game/levels/level2/Level2LogicGrave.h"
#include "tests/game/level2/Level2Fixture.h"

#include <map>
#include <string>

namespace game::test {
namespace {

// Four graves (red, blue, green, yellow) in a row and the statue's hand above them, each a place
// whose child is the piece on it; pieces sit 1.5 units above their place's origin.
class Level2GravesTest : public Level2Fixture {
protected:
    Level2GravesPuzzle* puzzle = nullptr;
    // Keyed by the short name, "Red", while the object itself is called "GraveRed". Spot takes the
    // short name and PlaceOf returns the long one.
    std::map<std::string, engine::GameObject*> places;
    // Holds raw pointers into the current level. A test that rebuilds the level must call Build
    // again, which overwrites the entries under the same keys.
    std::map<std::string, Level2LogicGrave*> pieces;

    static constexpr float kAbove = 1.5f;

    /// `layout`: the place of each piece, as "piece:place" pairs.
    void Build(std::initializer_list<std::pair<const char*, const char*>> layout, bool countEmpty = false) {
        auto* root = Make("Graves");
        OnLayer(root, "CAT");
        puzzle = root->AddComponent<Level2GravesPuzzle>();
        const std::pair<const char*, engine::Vec3> at[] = {
            {"Red", {-3, -3, 0}}, {"Blue", {-1, -3, 0}}, {"Green", {1, -3, 0}}, {"Yellow", {3, -3, 0}}, {"Hand", {5, 2, 0}}};
        for (auto [name, p] : at) {
            auto* place = Child(root, std::string("Grave") + name);
            place->transform().position(p);
            places[name] = place;
        }
        for (auto [piece, place] : layout) {
            // The object stays inactive until its components are attached and TargetGrave is set,
            // so that they are in place when it is switched on.
            auto* go = MakeOff(piece, places[place]);
            Clickable(go, places[place]->transform().position() + engine::Vec3{0, kAbove, 0}, {0.9f, 1.3f});
            auto* sprite = go->AddComponent<engine::SpriteRenderer>();
            sprite->sortingLayerName("midground");
            go->AddComponent<Level2InventoryActionsGrave>();
            auto* logic = go->AddComponent<Level2LogicGrave>();
            // Copied into a std::string so that the comparisons below compare text and not
            // pointers.
            const std::string name = piece;
            // A coloured piece belongs on the grave of its own name. The empty flame has a target
            // only with `countEmpty`, and then it is the hand.
            if (name != "Empty") logic->TargetGrave = places[name];
            else if (countEmpty) logic->TargetGrave = places["Hand"];
            // The puzzle gets four pieces to count, or five with `countEmpty`, which makes a total
            // above four possible.
            if (name != "Empty" || countEmpty) puzzle->LogicofGraves.push_back(logic);
            go->SetActive(true);
            pieces[piece] = logic;
        }
        // Each layout has to name "Empty": for a missing key the map would insert a null pointer,
        // which is dereferenced here.
        puzzle->EmptyFlame = &pieces["Empty"]->gameObject();
        puzzle->FlameHand = places["Hand"];
        StepSeconds(1.1f);  // the stand-in move of the puzzle's start is over
    }
    engine::GameObject& Piece(const char* name) { return pieces[name]->gameObject(); }
    std::string PlaceOf(const char* piece) { return Piece(piece).parent()->name(); }
    // Where a piece at rest on the place should be: (-3, -1.5) for "Red" and (5, 3.5) for "Hand".
    engine::Vec3 Spot(const char* place) { return places[place]->transform().position() + engine::Vec3{0, kAbove, 0}; }
    // Whether the piece can be clicked, read from its collider.
    bool Takes(const char* piece) { return Piece(piece).GetComponent<engine::BoxCollider2D>()->enabled(); }
    void Click(const char* piece) { LeftClick(Piece(piece)); }
    /// Takes `carried` and clicks `on`, then lets the move finish.
    void Swap(const char* carried, const char* on) {
        Click(carried);
        StepSeconds(1.1f);
        Click(on);
        // The extra 0.1 s steps past the end of the move, so that the checks after it see the
        // final state.
        StepSeconds(Level2LogicGrave::kMoveSeconds + 0.1f);
    }
    // Compares x and y to within 0.001; z is left unchecked.
    static void ExpectAt(engine::GameObject& go, engine::Vec3 at) {
        EXPECT_NEAR(go.transform().position().x, at.x, 1e-3) << go.name();
        EXPECT_NEAR(go.transform().position().y, at.y, 1e-3) << go.name();
    }
};

TEST_F(Level2GravesTest, ACarriedPieceAndTheClickedOneChangePlaces) {
    // No piece starts on its own grave, so the count of 1 after the swap comes from Blue alone.
    Build({{"Blue", "Red"}, {"Green", "Blue"}, {"Empty", "Green"}, {"Red", "Yellow"}, {"Yellow", "Hand"}});
    Click("Blue");
    EXPECT_TRUE(Logged("Blue, Object clicked, name: "));
    EXPECT_TRUE(inv->inventoryIsFull);
    EXPECT_TRUE(Playing(sfx->ColorPick));
    StepSeconds(1.1f);
    Click("Green");
    EXPECT_FALSE(inv->inventoryIsFull);
    EXPECT_TRUE(Playing(sfx->ColorPut));
    // One frame is enough for the carried piece, while the clicked one still has its move of
    // kMoveSeconds ahead.
    StepFrames(1);
    ExpectAt(Piece("Blue"), Spot("Blue"));  // at once, full size
    EXPECT_NEAR(Piece("Blue").transform().localScale().x, 1, 1e-4);
    EXPECT_FALSE(Takes("Blue")) << "not before the other piece has arrived";
    EXPECT_FALSE(Takes("Green")) << "a moving piece cannot be taken in mid-air";
    StepSeconds(Level2LogicGrave::kMoveSeconds + 0.1f);
    ExpectAt(Piece("Green"), Spot("Red"));
    EXPECT_EQ(PlaceOf("Blue"), "GraveBlue");
    EXPECT_EQ(PlaceOf("Green"), "GraveRed");
    EXPECT_TRUE(Takes("Blue"));
    EXPECT_TRUE(Takes("Green"));
    EXPECT_EQ(puzzle->PlacedPieces(), 1);
    // Their homes are the new places: carried and put back, each returns there.
    Click("Green");
    StepSeconds(1.1f);
    // The right click puts the carried piece back. Had the swap not changed its home, Green would
    // return to the blue grave, where Build placed it.
    RightClick(Piece("Green"));
    StepSeconds(1.1f);
    ExpectAt(Piece("Green"), Spot("Red"));
}

// The hand's flame set down while the empty flame stands on a grave: the piece clicked goes where
// the empty flame stands, and the empty flame, left there under it, counts as the hand's for good.
TEST_F(Level2GravesTest, TheHandsFlameSetDownLeavesTheEmptyFlameInTheHandForGood) {
    // Red stands on a third place, so three pieces change place. In the second case the empty
    // flame is itself the piece clicked.
    struct Case {
        const char* clicked;
        const char* clickedGoesTo;  // the place it takes
    } cases[] = {{"Red", "GraveGreen"}, {"Empty", "GraveHand"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicked);
        // Both cases run in one test, so the level is torn down and set up by hand to give the
        // second a fresh one.
        TearDown();
        SetUp();
        Build({{"Blue", "Red"}, {"Green", "Blue"}, {"Empty", "Green"}, {"Red", "Yellow"}, {"Yellow", "Hand"}});
        // Both values are read before the swap, which changes the parents. The empty flame stands
        // on the green grave, at (1, -1.5).
        const engine::Vec3 emptyAt = Piece("Empty").transform().position();
        const std::string clickedPlace = PlaceOf(c.clicked);
        Swap("Yellow", c.clicked);
        EXPECT_EQ(PlaceOf("Yellow"), clickedPlace);
        EXPECT_EQ(PlaceOf("Empty"), "GraveHand");
        EXPECT_EQ(PlaceOf(c.clicked), c.clickedGoesTo);
        // Parent and position disagree here: the empty flame now belongs to the hand but has not
        // left the green grave.
        ExpectAt(Piece("Empty"), emptyAt);
        ExpectAt(Piece(c.clicked), emptyAt);
        EXPECT_FALSE(Takes("Empty"));
        // Five seconds more show that the collider is off for good, unlike that of a moving piece,
        // which comes back on arrival.
        StepSeconds(5);
        EXPECT_FALSE(Takes("Empty"));
    }
}

TEST_F(Level2GravesTest, TheEmptyFlameInTheHandTakesThePlaceOfTheCarriedPiece) {
    // Here the empty flame already stands in the hand, so a swap with it is an ordinary one: it
    // moves, and can be clicked again afterwards.
    Build({{"Blue", "Red"}, {"Green", "Blue"}, {"Yellow", "Green"}, {"Red", "Yellow"}, {"Empty", "Hand"}});
    Click("Empty");
    EXPECT_FALSE(inv->inventoryIsFull) << "the empty flame is never carried";
    Swap("Green", "Empty");
    EXPECT_EQ(PlaceOf("Green"), "GraveHand");
    EXPECT_EQ(PlaceOf("Empty"), "GraveBlue");
    ExpectAt(Piece("Empty"), Spot("Blue"));
    ExpectAt(Piece("Green"), Spot("Hand"));
    EXPECT_TRUE(Takes("Empty"));
}

TEST_F(Level2GravesTest, AClickDuringAMoveWithAPieceCarriedIsRefusedAndNothingMoves) {
    Build({{"Blue", "Red"}, {"Green", "Blue"}, {"Empty", "Green"}, {"Red", "Yellow"}, {"Yellow", "Hand"}});
    Click("Blue");
    StepSeconds(1.1f);
    Click("Green");
    StepFrames(2);
    // Blue has just been set down, so the inventory is free and Red can be picked up even though
    // Green is still on its way.
    Click("Red");  // now the only thing carried...
    EXPECT_TRUE(inv->inventoryIsFull);
    StepFrames(2);
    Click("Empty");  // ...while Green still moves: a pick-up click, refused
    Click("Yellow");
    EXPECT_TRUE(Logged("Inventory is full! Can't add new objects."));
    EXPECT_EQ(PlaceOf("Yellow"), "GraveHand");
    EXPECT_EQ(PlaceOf("Empty"), "GraveGreen");
    EXPECT_EQ(inv->inventoryObject.Get(), &Piece("Red"));
    // Long enough for a swap started by the refused clicks to show itself before the places are
    // checked again.
    StepSeconds(1.2f);
    EXPECT_EQ(PlaceOf("Red"), "GraveYellow");
    EXPECT_EQ(PlaceOf("Yellow"), "GraveHand");
    EXPECT_TRUE(inv->inventoryIsFull);
}

TEST_F(Level2GravesTest, OnlyExactlyFourPiecesOnTheirGravesSolveThePuzzle) {
    struct Case {
        const char* name;
        // With it, the layout below starts with three pieces at home instead of two.
        bool countEmpty;  // the empty flame counts too, with the hand as its grave
        std::pair<const char*, const char*> swap;
        int placed;
        bool solved;
    } cases[] = {
        {"the last two pieces swapped home: four", false, {"Red", "Yellow"}, 4, true},
        {"three to five in one swap: not four", true, {"Red", "Yellow"}, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Blue and Green are at home, Red and Yellow stand on each other's graves. One swap brings
        // both home, so the count goes from 2 to 4, or from 3 to 5 without stopping at 4.
        Build({{"Red", "Yellow"}, {"Blue", "Blue"}, {"Green", "Green"}, {"Yellow", "Red"}, {"Empty", "Hand"}}, c.countEmpty);
        Swap(c.swap.first, c.swap.second);
        EXPECT_EQ(puzzle->PlacedPieces(), c.placed);
        // The flag is static and the first case leaves it true, so the second case also needs the
        // rebuilt level to start with it false.
        EXPECT_EQ(Level2GravesPuzzle::GaravesPuzzleSolved, c.solved);
        EXPECT_EQ(ssm->PlayerInteractionAllowed(), !c.solved) << "the crow's beat";
        if (!c.solved) continue;
        StepFrames(2);
        EXPECT_EQ(Shot(), "CrowAppearanceVirtualCamera");
        Click("Blue");
        EXPECT_FALSE(inv->inventoryIsFull) << "a solved puzzle takes no more clicks";
    }
}

}  // namespace
}  // namespace game::test
