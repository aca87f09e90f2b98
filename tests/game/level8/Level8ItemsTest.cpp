// The last level's carried items beyond the common behaviour: Zeri's hand opening onto the light
// brush, the brush returned into the hand (its animation back at "BrushIdle"), and the magic
// meters handed out by the halves of Zeri (hidden until taken, refused by a full inventory, the
// half unclickable while its meter is carried).

#include "game/levels/level8/Level8InventoryActionsLightBrush.h"
#include "game/levels/level8/Level8InventoryActionsMagicMeter.h"
#include "game/levels/level8/Level8LogicLightBrush.h"
#include "game/levels/level8/Level8LogicMagicMeter.h"
#include "game/levels/level8/Level8LogicZeriHand.h"
#include "game/world/ProjectLayers.h"
#include "tests/game/level8/Level8Fixture.h"

namespace game::test {
namespace {

using engine::Vec3;

// Follows an item through its round trip: a click on its holder or on itself puts it into the
// inventory slot, a right click sends it home. Layer, sorting layer, scale, collider and animator
// are checked at each end of the trip, since carrying changes them and returning has to undo it.
// Flights are waited out with 1.1 s steps, because position and clickability are only restored on
// arrival.
class Level8Items : public Level8Fixture {};

TEST_F(Level8Items, TheHandOpensOnceAndTheBrushReturnsIntoIt) {
    auto* hand = Target("ZeriHand", {-6, -3, 0});
    auto* handAnimator = Animate(hand, "ZeriHand");
    auto* open = Sprite("OpenHand", hand, 1, false);
    auto* closed = Sprite("ClosedHand", hand);
    auto* brush = Target("LightBrush", {-6, -2.5f, 0});
    brush->AddComponent<engine::SpriteRenderer>()->sortingLayerName("playground");
    Sprite("Glow", brush);
    auto* brushAnimator = Animate(brush, "LightBrush");
    auto* brushCollider = brush->GetComponent<engine::Collider2D>();
    // The brush lies in the closed hand and must not take clicks yet; opening the hand turns this
    // collider on.
    brushCollider->enabled(false);
    brush->AddComponent<Level8InventoryActionsLightBrush>();
    // Despite the field's name, this receives the brush's own animator, the one that stops while
    // the brush is carried.
    brush->AddComponent<Level8LogicLightBrush>()->HandAnimator = brushAnimator;
    auto* logic = hand->AddComponent<Level8LogicZeriHand>();
    logic->HandAnimator = handAnimator;
    logic->OpenHand = &open->gameObject();
    logic->ClosedHand = &closed->gameObject();
    logic->HandCollider = hand->GetComponent<engine::Collider2D>();
    logic->LightBrushCollider = brushCollider;
    StepFrames(1);

    LeftClick(*hand);
    EXPECT_TRUE(open->gameObject().activeSelf());
    EXPECT_FALSE(closed->gameObject().activeSelf());
    EXPECT_FALSE(hand->GetComponent<engine::Collider2D>()->enabled()) << "the hand opens once";
    EXPECT_TRUE(brushCollider->enabled()) << "now the brush can be clicked";
    // The state machine needs frames after the click before its state name changes.
    StepFrames(2);
    EXPECT_EQ(handAnimator->stateName(), "Opening");

    LeftClick(*brush);
    ASSERT_TRUE(inv->Holds(brush));
    EXPECT_FALSE(brushAnimator->enabled()) << "its sway in the hand stops while it is carried";
    EXPECT_FALSE(brushCollider->enabled());
    EXPECT_EQ(brush->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "UI");
    StepSeconds(1.1f);
    EXPECT_NEAR(brush->transform().localScale().x, 0.6f, 1e-3);
    // The layer is changed by hand so that the next check proves the return sets it, and not
    // merely that nobody touched it.
    brush->layer(ProjectLayers::kHidden);
    RightClick(*brush);
    EXPECT_EQ(brush->layer(), ProjectLayers::kCrow) << "back in the crow world";
    // Scale and layer are right immediately after the right click, while the position is checked
    // only after the flight.
    EXPECT_NEAR(brush->transform().localScale().x, 1, 1e-4) << "full size at once";
    StepSeconds(1.1f);
    const Vec3 p = brush->transform().position();
    EXPECT_NEAR(p.x, -6, 1e-4) << "home is its place in the hand";
    EXPECT_NEAR(p.y, -2.5f, 1e-4);
    EXPECT_TRUE(brushCollider->enabled());
    EXPECT_EQ(brush->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "playground");
    EXPECT_TRUE(brushAnimator->enabled());
    EXPECT_EQ(brushAnimator->stateName(), "BrushIdle");
}

TEST_F(Level8Items, AHalfHandsOutItsMeterWhichGoesBackToIt) {
    auto* half = Target("DarkZeri", {-3, -2, 0});
    // The meter is created inactive and gets its fields in that state; taking it from the half is
    // what activates it.
    auto* meter = Object("DarkMeter", nullptr, false);
    OnCrow(meter);
    meter->transform().position({-3, -1, 0});
    meter->AddComponent<engine::SpriteRenderer>()->sortingLayerName("playground");
    auto* actions = meter->AddComponent<Level8InventoryActionsMagicMeter>();
    actions->MagicMeterAnimator = Animate(meter, "MagicMeter");
    actions->blackAndWhiteZeriCollider = half->GetComponent<engine::Collider2D>();
    // The same handler sits on both objects and points at the meter, so a click on the half takes
    // the meter and not the half itself.
    for (auto* go : {half, meter}) go->AddComponent<Level8LogicMagicMeter>()->MagicMeter = meter;
    auto* other = Target("Stone", {5, -3, 0});
    StepFrames(1);

    // The single slot is filled with an unrelated item to provoke the refusal. A refused click
    // must leave the half clickable, or its meter could never be fetched later.
    ASSERT_TRUE(inv->AddObjectToInventory(other));
    LeftClick(*half);
    EXPECT_TRUE(Logged("DarkZeri, Object clicked, name: "));
    EXPECT_FALSE(meter->activeSelf()) << "a full inventory refuses it: the meter stays hidden";
    EXPECT_TRUE(half->GetComponent<engine::Collider2D>()->enabled());
    ASSERT_TRUE(inv->RemoveObjectFromInventory());

    LeftClick(*half);
    ASSERT_TRUE(inv->Holds(meter));
    EXPECT_TRUE(meter->activeSelf());
    EXPECT_FALSE(half->GetComponent<engine::Collider2D>()->enabled()) << "the half cannot be clicked while its meter is carried";
    EXPECT_EQ(meter->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "UI");
    StepSeconds(1.1f);
    EXPECT_NEAR(meter->transform().localScale().x, 0.8f, 1e-3);
    RightClick(*meter);
    EXPECT_FALSE(inv->inventoryIsFull);
    StepSeconds(1.1f);
    EXPECT_NEAR(meter->transform().position().y, -1, 1e-4) << "back to where it hung when first shown";
    EXPECT_TRUE(half->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(meter->layer(), ProjectLayers::kCrow);
    EXPECT_EQ(meter->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "playground");

    // The second taking starts from a meter that is already active and has been home once, unlike
    // the hidden one of the first click.
    LeftClick(*half);
    EXPECT_TRUE(inv->Holds(meter)) << "taken again from the half";
}

}  // namespace
}  // namespace game::test
