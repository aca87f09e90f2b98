// The window beat: the handle turns the right window, the wooden stick knocks it off, the handle
// is carried to the left window and fitted, and clicked there it opens that window for the cat.

#include "engine/anim/AnimatorComponent.h"
#include "game/levels/level4/Level4InventoryActionsWindowHandleActions.h"
#include "game/levels/level4/Level4InventoryActionsWoodenStick.h"
#include "game/levels/level4/Level4LogicLeftWindow.h"
#include "game/levels/level4/Level4LogicWoodenStick.h"
#include "game/levels/level4/Level4LoginWindowHandle.h"
#include "tests/game/level4/Level4Fixture.h"

namespace game::test {
namespace {

using engine::Vec3;
using HandleStates = Level4LoginWindowHandle::HandleStates;

// Plays the handle's whole route between the two windows with real clicks and stepped time. SetUp
// builds windows, cat, stick and handle and wires them by hand; the handle and the left window
// share one inventory action for the handle, so both act on the same carried item. HandleState is
// a static member, one value for the whole program, and moves from OnRightWindow to Dropped to
// OnLeftWindow. KnockTheHandleOff makes the first of these steps, and the tests about carrying,
// fitting and the cat begin with it.
class Level4Window : public Level4Fixture {
protected:
    engine::GameObject* handleObject = nullptr;
    Level4LoginWindowHandle* handle = nullptr;
    engine::AnimatorComponent* handleAnimator = nullptr;
    engine::AnimatorComponent* cat = nullptr;
    engine::GameObject* stick = nullptr;
    engine::GameObject *openLeft = nullptr, *closedLeft = nullptr, *openRight = nullptr, *place = nullptr;
    Level4LogicLeftWindow* leftWindow = nullptr;

    void SetUp() override {
        Level4Fixture::SetUp();
        openRight = SpriteObject("OpenRightWindow", nullptr, "midground");
        // Both open-window sprites start hidden, so activeSelf() on them tells the tests directly
        // whether a window is open.
        openRight->SetActive(false);
        openLeft = SpriteObject("OpenLeftWindow", nullptr, "midground");
        openLeft->SetActive(false);
        closedLeft = SpriteObject("ClosedLeftWindow", nullptr, "midground");
        auto* catObject = SpriteObject("WindowCat", nullptr, "background");
        cat = catObject->AddComponent<engine::AnimatorComponent>();
        cat->controller("level4/WindowCat");

        stick = Target("WoodenStick", {-6, -4, 0}, {3, 0.5f});
        stick->AddComponent<engine::SpriteRenderer>()->sortingLayerName("playground");
        auto* stickActions = stick->AddComponent<Level4InventoryActionsWoodenStick>();
        stickActions->WoodenStick = stick;
        auto* stickLogic = stick->AddComponent<Level4LogicWoodenStick>();
        stickLogic->LevelInventoryManager = inv;
        stickLogic->WoodenStickInventoryActions = stickActions;

        handleObject = Target("WindowHandle", {4.8f, 2.6f, 0}, {0.5f, 1.4f});
        handleObject->AddComponent<engine::SpriteRenderer>()->sortingLayerName("midground");
        handleAnimator = handleObject->AddComponent<engine::AnimatorComponent>();
        handleAnimator->controller("level4/WindowHandle");
        auto* handleActions = handleObject->AddComponent<Level4InventoryActionsWindowHandleActions>();
        handleActions->WindowHandle = handleObject;
        handle = handleObject->AddComponent<Level4LoginWindowHandle>();
        handle->Cat = catObject->GetComponent<engine::SpriteRenderer>();
        handle->CatAnimator = cat;
        handle->HandleAnimator = handleAnimator;
        handle->OpenLeftWindow = openLeft;
        handle->ClosedLeftWindow = closedLeft;
        handle->OpenRightWindow = openRight;
        handle->WoodenStick = stick;
        handle->LevelInventoryManager = inv;
        // The same action object that sits on the stick, so the handle can take the stick out of
        // the inventory once it has struck.
        handle->WoodenStickInventoryActions = stickActions;
        handle->WindowHandleInventoryActions = handleActions;

        place = Make("WindowHandlePlace");
        // Mirrors the handle's starting point: x -4.8 for 4.8, at the same height of 2.6.
        place->transform().position({-4.8f, 2.6f, 0});
        // Covers x -7.9 to -4.9. A fitted handle 0.5 wide at x -4.8 covers -5.05 to -4.55, so the
        // two click areas overlap by 0.15.
        auto* left = Target("LeftWindow", {-6.4f, 2.8f, 0}, {3, 3.6f});
        leftWindow = left->AddComponent<Level4LogicLeftWindow>();
        leftWindow->WindowHandle = handleObject;
        leftWindow->WindowHandlePlace = place;
        leftWindow->WindowHandleAnimator = handleAnimator;
        leftWindow->LeftWindowCollider = left->GetComponent<engine::Collider2D>();
        leftWindow->LevelInventoryManager = inv;
        leftWindow->WindowHandleInventoryActions = handleActions;
        // Steps only after each field is wired, so the components find their references when they
        // first run.
        StepFrames(2);
    }

    // Needs an empty inventory and the handle still on the right window. It returns void because
    // gtest's ASSERT macros return from the function they stand in.
    void KnockTheHandleOff() {
        LeftClick(*stick);
        // Gives the stick time to reach the inventory before it is used.
        StepSeconds(1.2f);
        ASSERT_EQ(inv->inventoryObject.Get(), stick);
        LeftClick(*handleObject);
        EXPECT_EQ(inv->inventoryObject.Get(), stick) << "the stick leaves the inventory when it has hit";
        StepFrames(2);
        EXPECT_TRUE(Playing(sfx->hitBoard));
        ASSERT_EQ(Level4LoginWindowHandle::HandleState, HandleStates::Dropped);
        // Waits for the handle's first clip and a little more, so that callers find the handle at
        // rest.
        StepSeconds(handleAnimator->ClipLength(0) + 0.2f);
    }
};

TEST_F(Level4Window, TheHandleTurnsTheRightWindowUntilTheStickKnocksItOff) {
    ASSERT_EQ(Level4LoginWindowHandle::HandleState, HandleStates::OnRightWindow);
    LeftClick(*handleObject);
    EXPECT_TRUE(openRight->activeSelf());
    // Half a second between clicks lets one turn of the handle end before the next begins.
    StepSeconds(0.5f);
    LeftClick(*handleObject);
    EXPECT_FALSE(openRight->activeSelf());
    StepSeconds(0.5f);
    LeftClick(*handleObject);
    // The window must be open at this point, or its shutting after the knock would prove nothing.
    ASSERT_TRUE(openRight->activeSelf());

    KnockTheHandleOff();
    EXPECT_FALSE(inv->inventoryIsFull);
    EXPECT_FALSE(stick->activeSelf());
    EXPECT_FALSE(openRight->activeSelf()) << "the right window shuts for good";
    EXPECT_EQ(handleAnimator->stateName(), "Dropped");
    // The handle began at y 2.6, so a height below -4 shows that the fall moved the object itself
    // and not just its state.
    EXPECT_LT(handleObject->transform().position().y, -4) << "on the floor";
}

TEST_F(Level4Window, TheDroppedHandleIsCarriedPutBackAndFitted) {
    KnockTheHandleOff();
    // Copied by value before the pick-up, because the transform changes as soon as the handle is
    // carried.
    const Vec3 floor = handleObject->transform().position();
    LeftClick(*handleObject);
    ASSERT_EQ(inv->inventoryObject.Get(), handleObject);
    EXPECT_FALSE(handleAnimator->enabled()) << "its state machine stops while it is carried";
    EXPECT_EQ(handleObject->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "UI");
    StepSeconds(1.2f);
    RightClick(*handleObject);
    StepSeconds(1.2f);
    EXPECT_FALSE(inv->inventoryIsFull);
    EXPECT_NEAR(handleObject->transform().position().y, floor.y, 1e-4) << "back where it was picked up";
    EXPECT_EQ(Level4LoginWindowHandle::HandleState, HandleStates::Dropped);

    // Clicked with empty hands, the left window must leave the state at Dropped. The same click
    // made while carrying the handle fits it.
    LeftClick(leftWindow->gameObject());
    EXPECT_EQ(Level4LoginWindowHandle::HandleState, HandleStates::Dropped) << "the left window wants the handle";
    LeftClick(*handleObject);
    StepSeconds(1.2f);
    LeftClick(leftWindow->gameObject());
    EXPECT_TRUE(Playing(sfx->fitKnob));
    EXPECT_FALSE(inv->inventoryIsFull) << "fitted, it leaves the inventory at once";
    EXPECT_TRUE(handleAnimator->enabled());
    // Short enough to catch the handle on its way to the window; the 1 s wait after the right
    // click then covers the rest of the slide.
    StepSeconds(0.3f);
    RightClick(*handleObject);  // mid-slide: it is no longer carried, so it is not sent home
    StepSeconds(1);
    EXPECT_EQ(Level4LoginWindowHandle::HandleState, HandleStates::OnLeftWindow);
    // Compared with the place object and not with a number, so moving the place in SetUp keeps
    // this check valid.
    EXPECT_NEAR(handleObject->transform().position().x, place->transform().position().x, 1e-4) << "it stays fitted";
    // The window's collider overlaps the fitted handle's, so it has to go off for clicks there to
    // belong to the handle.
    EXPECT_FALSE(leftWindow->LeftWindowCollider->enabled());
    EXPECT_FALSE(leftWindow->enabled());
    EXPECT_TRUE(handleObject->GetComponent<engine::Collider2D>()->enabled()) << "the fitted handle answers clicks";
}

TEST_F(Level4Window, TheFirstOpeningOfTheLeftWindowLetsTheCatIn) {
    KnockTheHandleOff();
    LeftClick(*handleObject);
    StepSeconds(1.2f);
    LeftClick(leftWindow->gameObject());
    // Covers the slide into place. The cat's state is asserted next because the first opening
    // depends on it.
    StepSeconds(1.2f);
    ASSERT_EQ(cat->stateName(), "CatOpening");

    // The same object that turned the right window now works the left one, because HandleState has
    // changed.
    LeftClick(*handleObject);
    EXPECT_TRUE(Playing(sfx->openWindow));
    EXPECT_TRUE(openLeft->activeSelf()) << "the click that lets the cat in also opens the window";
    EXPECT_FALSE(closedLeft->activeSelf());
    EXPECT_EQ(handle->Cat->sortingLayerName(), "playground");
    StepFrames(2);
    ASSERT_EQ(cat->stateName(), "CatJumpingIn");
    // An ordinary click would shut the open window. That it stays open shows the click was held
    // back during the jump.
    LeftClick(*handleObject);
    EXPECT_TRUE(openLeft->activeSelf()) << "while the cat jumps, clicks only sound";
    StepSeconds(2);
    ASSERT_EQ(cat->stateName(), "CatInside");
    // With the cat inside, the handle turns the window normally again, and the open and closed
    // sprites swap.
    LeftClick(*handleObject);
    EXPECT_FALSE(openLeft->activeSelf());
    EXPECT_TRUE(closedLeft->activeSelf());
}

}  // namespace
}  // namespace game::test
