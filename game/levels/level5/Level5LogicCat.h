#pragma once
// The cat, level 5's way to the cat world. Hidden until the stone monsters' mouths are all shut
// (CatAppearance). A click switches worlds; on the first arrival, while the cat world's clock
// still runs ("WorkingClock"), the camera goes to the clock and it jams ("StopTime", a break and a
// jolt of the cat camera); a carried chest key, lock key or traffic-light button crosses with the
// player (that object alone goes to "CAT"). Inventory is the scene's, found when first enabled.
// Authored: ChestKey, ZeriLockKey, TrafficLightButton, ClockHandAnimator, Level5CameraDirectorInstance.

#include "engine/anim/AnimatorComponent.h"
#include "engine/object/Component.h"
#include "game/inventory/InventoryManager.h"
#include "game/levels/level5/Level5CameraDirector.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level5LogicCat : public engine::Component, public IMouseClickActions {
public:
    /// The cat camera's jolt when the clock breaks: magnitude, roughness, fade-in and fade-out (s).
    static constexpr float kShakeMagnitude = 0.8f, kShakeRoughness = 10, kShakeFadeIn = 0, kShakeFadeOut = 0.7f;

    void OnFirstEnabled() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    /// Shows the cat (its object is inactive until the bells have been rung).
    void CatAppearance();

    engine::Ref<engine::GameObject> ChestKey;
    engine::Ref<engine::GameObject> ZeriLockKey;
    engine::Ref<engine::GameObject> TrafficLightButton;
    engine::Ref<engine::AnimatorComponent> ClockHandAnimator;
    engine::Ref<Level5CameraDirector> Level5CameraDirectorInstance;
    engine::Ref<InventoryManager> Inventory;

    static void Reflect(engine::Reflector<Level5LogicCat>& r);

private:
    void JamTheClock();
};

/// Moves the carried item to `layer` (that object only, its children keep theirs) when it is one of `items`.
void CarryAcrossWorlds(const InventoryManager* inventory, std::initializer_list<const engine::Ref<engine::GameObject>*> items,
                       int layer);

}  // namespace game
