#pragma once
// The crow, level 5's way to the crow world, tied up in the cat world until the benches have
// been cut: a click switches worlds and a carried chest key, lock key or traffic-light button
// crosses with the player (that object alone goes to "CROW"; the wooden knife's crow-world
// sprite for the knife). MakeCrowFree is its flight to freedom, run by whoever starts it: it
// takes off, flies to CrowDestination shrinking into the distance, lands, and Zeri tilts her
// head as the post card shows up. Inventory is the scene's, found when first enabled.
// Authored: ZeriAnimator, CrowAnimator, ZeriLockKey, WoodenKnife, ChestKey, PostCard,
// TrafficLightButton, CrowWoodenKnife, CrowDestination.

#include "engine/anim/AnimatorComponent.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level5LogicCrow : public engine::Component, public IMouseClickActions {
public:
    /// Seconds before the crow takes off, and of its flight.
    static constexpr float kTakeOffDelay = 0.5f, kFlightSeconds = 7;
    /// The crow's scale where it lands, far away.
    static constexpr float kLandedScale = 0.4f;
    /// How far the landing has played when the post card shows up.
    static constexpr float kPostCardAtLanding = 0.4f;

    void OnFirstEnabled() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    /// The freeing flight, a routine for the caller to start on a component of its own.
    engine::Routine MakeCrowFree();

    engine::Ref<engine::AnimatorComponent> ZeriAnimator;
    engine::Ref<engine::AnimatorComponent> CrowAnimator;
    engine::Ref<engine::GameObject> ZeriLockKey;
    engine::Ref<engine::GameObject> WoodenKnife;
    engine::Ref<engine::GameObject> ChestKey;
    engine::Ref<engine::GameObject> PostCard;
    engine::Ref<engine::GameObject> TrafficLightButton;
    engine::Ref<engine::GameObject> CrowWoodenKnife;
    engine::Ref<engine::GameObject> CrowDestination;
    engine::Ref<InventoryManager> Inventory;

    static void Reflect(engine::Reflector<Level5LogicCrow>& r);

private:
    static engine::Routine FreeingFlight(engine::Ref<Level5LogicCrow> crow);
};

}  // namespace game
