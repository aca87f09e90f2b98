/*
 * Counts cut benches and, at the last one, plays a chain in which each step starts the next: knife
 * removed, crow freed, flight followed, post card shown, clock hands revealed. Control passes
 * through camera callbacks and timers, so nothing here polls or keeps a state besides the count.
 * The director is fetched again at each stage, and a null one ends the chain there.
 */
#include "game/levels/level5/Level5WoodenKnifePuzzle.h"

#include "game/inventory/IInventoryActions.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level5/Level5LogicCrow.h"
#include "game/levels/level5/Level5StoneClocksPuzzle.h"

namespace game {

void Level5WoodenKnifePuzzle::OnFirstEnabled() {
    NumberOfCutBenches = 0;
    // An inventory that is already set is kept; the scene is searched only when the reference is
    // empty.
    if (!Inventory) Inventory = Staging::Find<InventoryManager>();
}

void Level5WoodenKnifePuzzle::CheckCutBench() {
    // The count goes up before the test, so cuts 1 and 2 return and cut 3 goes on. A fourth would
    // return too, as 4 differs from 3, so the ending starts once per reset.
    if (++NumberOfCutBenches != kBenches) return;
    engine::GameObject* knife = WoodenKnif.Get();
    if (auto* inventory = Inventory.Get()) (void)inventory->RemoveObjectFromInventory();
    if (!knife) return;
    knife->SetActive(false);
    // One callback serves both branches below: it is handed to the knife's inventory actions if it
    // has them and called directly if not, so the crow is freed either way.
    auto placed = Staging::Guarded(this, [this] { CrowIsFreed(); });
    if (auto* actions = knife->GetComponent<IInventoryActions>()) actions->OnRemoveFromInventoryToPosition(knife, placed);
    else placed();
}

void Level5WoodenKnifePuzzle::CrowIsFreed() {
    // This timer and the zoom below start together: the switch comes 2 s from now, however long
    // the camera takes.
    WaitAndThenDo(kToCatWorld, [] { Staging::SwitchTo(SceneLayerNames::CAT); });
    if (auto* director = Level5CameraDirectorInstance.Get())
        director->ZoomOnCrowAndBench(Staging::Guarded(this, [this] { WaitAndThenDo(kBeforeFlight, [this] { FollowTheCrow(); }); }));
}

void Level5WoodenKnifePuzzle::FollowTheCrow() {
    auto* director = Level5CameraDirectorInstance.Get();
    if (!director) return;
    director->FollowCrowWhileFlying(Staging::Guarded(this, [this] {
        // The clip length is read when the follow move reports back, not when it is requested. A
        // first clip of 5 s would give a wait of 5 * 0.2 = 1 s.
        WaitAndThenDo(Staging::FirstClipLength(ZeriBenchAnimator) * kPostCardWaitPart, [this] { ShowThePostCard(); });
    }));
    // The flight starts right after the camera request, so the two run side by side.
    if (auto* crow = Level5LogicCrowInstance.Get()) StartRoutine(crow->MakeCrowFree());
}

void Level5WoodenKnifePuzzle::ShowThePostCard() {
    auto* director = Level5CameraDirectorInstance.Get();
    if (!director) return;
    director->ZoomOnPostCard(Staging::Guarded(this, [this] {
        // The director is looked up again because this runs after the zoom, when the pointer taken
        // above may no longer be valid.
        if (auto* d = Level5CameraDirectorInstance.Get())
            d->ZoomBackFromPostCard(Staging::Guarded(this, [this] {
                if (auto* clocks = Level5StoneClocksPuzzleInstance.Get()) clocks->MakeHandlesAppear();
            }));
    }));
}

void Level5WoodenKnifePuzzle::Reflect(engine::Reflector<Level5WoodenKnifePuzzle>& r) {
    using C = Level5WoodenKnifePuzzle;
    r.Field("WoodenKnif", &C::WoodenKnif)
        .Field("ZeriBenchAnimator", &C::ZeriBenchAnimator)
        .Field("Level5LogicCrowInstance", &C::Level5LogicCrowInstance)
        .Field("Level5StoneClocksPuzzleInstance", &C::Level5StoneClocksPuzzleInstance)
        .Field("Level5CameraDirectorInstance", &C::Level5CameraDirectorInstance)
        .Field("NumberOfCutBenches", &C::NumberOfCutBenches)
        .Field("Inventory", &C::Inventory)
        .Method("CheckCutBench", &C::CheckCutBench);
}

}  // namespace game
