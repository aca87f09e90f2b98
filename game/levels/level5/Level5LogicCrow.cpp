/*
 * Reacts to clicks on the crow and scripts its flight as a coroutine. The click path works with
 * the inventory and layers, while the flight path works with animators, tweens and the post card.
 * The flight is paced partly by fixed times and partly by polling the crow's animator, so the
 * state names "Flying" and "Landing" must exist in its controller. Because the crow may vanish
 * during any wait, the routine tests its reference again after each one.
 */
#include "game/levels/level5/Level5LogicCrow.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level5/Level5LogicCat.h"
#include "game/world/ProjectLayers.h"

namespace game {

namespace {
// Gives a default state when the animator is missing, so the wait conditions below can poll
// without a null check of their own.
engine::AnimStateInfo StateOf(const engine::Ref<engine::AnimatorComponent>& animator) {
    auto* a = animator.Get();
    return a ? a->GetCurrentAnimatorStateInfo(0) : engine::AnimStateInfo{};
}
}  // namespace

void Level5LogicCrow::OnFirstEnabled() {
    if (!Inventory) Inventory = Staging::Find<InventoryManager>();
}

void Level5LogicCrow::OnMouseClickObject(engine::RaycastHit2D) {
    Staging::SwitchWorlds();
    auto* inventory = Inventory.Get();
    CarryAcrossWorlds(inventory, {&ChestKey, &ZeriLockKey, &TrafficLightButton}, ProjectLayers::kCrow);
    if (inventory && inventory->Holds(WoodenKnife.Get()))
        if (auto* crowKnife = CrowWoodenKnife.Get()) crowKnife->layer(ProjectLayers::kCrow);
}

engine::Routine Level5LogicCrow::MakeCrowFree() { return FreeingFlight(engine::Ref<Level5LogicCrow>(this)); }

// Static, with the reference taken by value: the coroutine frame keeps its own copy, and nothing
// after a wait depends on a raw this pointer.
engine::Routine Level5LogicCrow::FreeingFlight(engine::Ref<Level5LogicCrow> crow) {
    co_await engine::Seconds{kTakeOffDelay};
    if (!crow) co_return;
    Staging::SetBool(crow->CrowAnimator, "CrowIsFree", true);
    Staging::SetTrigger(crow->CrowAnimator, "MakeCrowFree");
    // Holds the tweens back until the take-off has blended into "Flying". A vanished crow also
    // ends the wait, and the next line then leaves.
    co_await engine::Until{[crow] { return !crow || StateOf(crow->CrowAnimator).IsName("Flying"); }};
    if (!crow) co_return;
    engine::GameObject& bird = crow->gameObject();
    const engine::GameObject* destination = crow->CrowDestination.Get();
    // Without a destination the crow moves to where it already is, so it shrinks on the spot and
    // the landing still follows.
    engine::Vec3 to = destination ? destination->transform().position() : bird.transform().position();
    engine::Tweens::Move(bird, to, kFlightSeconds).SetEase(engine::Ease::Flash);
    // Both tweens last kFlightSeconds, so the end of the scaling also marks the arrival; change
    // one duration and "Land" no longer fires as the crow gets there.
    engine::Tweens::Scale(bird, {kLandedScale, kLandedScale, kLandedScale}, kFlightSeconds).OnComplete([crow] {
        if (crow) Staging::SetTrigger(crow->CrowAnimator, "Land");
    });
    co_await engine::Until{[crow] {
        if (!crow) return true;
        engine::AnimStateInfo state = StateOf(crow->CrowAnimator);
        // The name is tested first because normalizedTime belongs to whichever state is current.
        // The comparison is >= since polling may step over the exact value; a landing of 2 s would
        // show the card from 0.8 s on.
        return state.IsName("Landing") && state.normalizedTime >= kPostCardAtLanding;
    }};
    if (!crow) co_return;
    Staging::SetTrigger(crow->ZeriAnimator, "Tilt");
    if (auto* card = crow->PostCard.Get()) card->SetActive(true);
}

void Level5LogicCrow::Reflect(engine::Reflector<Level5LogicCrow>& r) {
    using C = Level5LogicCrow;
    r.Field("ZeriAnimator", &C::ZeriAnimator)
        .Field("CrowAnimator", &C::CrowAnimator)
        .Field("ZeriLockKey", &C::ZeriLockKey)
        .Field("WoodenKnife", &C::WoodenKnife)
        .Field("ChestKey", &C::ChestKey)
        .Field("PostCard", &C::PostCard)
        .Field("TrafficLightButton", &C::TrafficLightButton)
        .Field("CrowWoodenKnife", &C::CrowWoodenKnife)
        .Field("CrowDestination", &C::CrowDestination)
        .Field("Inventory", &C::Inventory);
}

}  // namespace game
