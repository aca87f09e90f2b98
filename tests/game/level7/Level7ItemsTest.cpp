// The drawing as a carried item, and the little monster that only writes to the log.

#include "game/levels/level7/Level7InventoryActionsDrawing.h"
#include "game/levels/level7/Level7LogicDrawing.h"
#include "game/levels/level7/Level7LogicMonster2.h"
#include "tests/game/level7/Level7Fixture.h"

namespace game::test {
namespace {

// Clicks two small objects of the level and checks what they leave behind. The drawing is picked
// up and put back twice with different waits, and the second round starts from whatever the first
// one restored, so a leftover change would show there. The monster needs no wiring, since its
// click only logs.
class Level7Items : public Level7Fixture {};

TEST_F(Level7Items, TheDrawingShrinksWhileCarriedAndIsFullSizeAtHomeHoweverSoonItIsPutBack) {
    auto* drawing = Target("Drawing", {-3.1f, -0.6f, 0});
    OnLayer(drawing, "CROW");
    drawing->AddComponent<engine::SpriteRenderer>()->sortingLayerName("playground");
    drawing->AddComponent<Level7InventoryActionsDrawing>();
    drawing->AddComponent<Level7LogicDrawing>()->Inventory = inv;
    StepFrames(1);
    // Put back within the first second, while the pop towards 1.2 still runs, and after it.
    for (float carried : {0.3f, 1.5f}) {
        SCOPED_TRACE(carried);
        LeftClick(*drawing);
        ASSERT_TRUE(inv->Holds(drawing));
        EXPECT_TRUE(Logged("Drawing, Object clicked, name: "));
        EXPECT_FALSE(drawing->GetComponent<engine::BoxCollider2D>()->enabled());
        EXPECT_EQ(drawing->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "UI");
        // At 0.3 s the pop is still running, at 1.5 s it is over; the scale limit below must hold
        // in both cases.
        StepSeconds(carried);
        EXPECT_LE(drawing->transform().localScale().x, 1.f) << "the second tween sets the scale: it never grows";
        // Moves the drawing off its layer on purpose, so that finding CROW after the right click
        // proves that putting it back sets the layer.
        OnLayer(drawing, "CAT");
        RightClick(*drawing);
        EXPECT_EQ(LayerOf(drawing), "CROW");
        StepSeconds(2);
        EXPECT_NEAR(drawing->transform().localScale().x, 1, 0.01f);
        EXPECT_NEAR(drawing->transform().position().x, -3.1f, 0.01f);
        EXPECT_EQ(drawing->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "playground");
        EXPECT_TRUE(drawing->GetComponent<engine::BoxCollider2D>()->enabled());
    }
    // An extra second catches a tween that outlived the put-back.
    StepSeconds(1);
    EXPECT_NEAR(drawing->transform().localScale().x, 1, 0.01f) << "nothing left running grows it later";
}

TEST_F(Level7Items, TheLittleMonsterOnlyWritesToTheLog) {
    auto* monster = Target("LittleMonster")->AddComponent<Level7LogicMonster2>();
    LeftClick(*monster);
    EXPECT_TRUE(Logged("Clicked on monster"));
}

}  // namespace
}  // namespace game::test
