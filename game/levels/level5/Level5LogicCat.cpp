/*
 * Switches worlds on each click and adds two side effects: a one-time clock scene and a layer
 * change for a carried item. The clock's own animator state serves as the memory of whether the
 * scene has played, so no flag is kept here. The scene runs through the camera director's
 * completions, the last of which returns control.
 */
#include "game/levels/level5/Level5LogicCat.h"

#include "engine/camera/CameraComponents.h"
#include "engine/object/GameObject.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level5/Level5SFXFunctions.h"
#include "game/world/ProjectLayers.h"

namespace game {

void CarryAcrossWorlds(const InventoryManager* inventory, std::initializer_list<const engine::Ref<engine::GameObject>*> items,
                       int layer) {
    if (!inventory) return;
    // Items that are not held keep their layer: with only the lock key carried, the chest key and
    // the button stay where they are.
    for (const auto* item : items)
        if (inventory->Holds(item->Get())) item->Get()->layer(layer);
}

void Level5LogicCat::OnFirstEnabled() {
    // An inventory set beforehand is kept; the search runs only when the reference is empty.
    if (!Inventory) Inventory = Staging::Find<InventoryManager>();
}

void Level5LogicCat::CatAppearance() { gameObject().SetActive(true); }

void Level5LogicCat::OnMouseClickObject(engine::RaycastHit2D) {
    Staging::SwitchWorlds();
    auto* hand = ClockHandAnimator.Get();
    // "StopTime" takes the hand out of "WorkingClock", so later clicks fail this test. Until it is
    // triggered, the director's gate, closed on request, keeps a second click from starting the
    // scene again.
    if (hand && hand->GetCurrentAnimatorStateInfo(0).IsName("WorkingClock")) JamTheClock();
    CarryAcrossWorlds(Inventory.Get(), {&ChestKey, &ZeriLockKey, &TrafficLightButton}, ProjectLayers::kCat);
}

void Level5LogicCat::JamTheClock() {
    auto* director = Level5CameraDirectorInstance.Get();
    if (!director) return;
    // The zoom finishes later, so the callback holds a Ref and gives up if the cat no longer
    // exists.
    engine::Ref<Level5LogicCat> self(this);
    director->ZoomOnCatWorldClock([self] {
        auto* s = self.Get();
        if (!s) return;
        Staging::SetTrigger(s->ClockHandAnimator, "StopTime");
        Level5SFXFunctions::PlayOne(&Level5SFXFunctions::ClockBreak);
        (void)engine::CameraShakeComponent::ShakeOnce("cat_camera", kShakeMagnitude, kShakeRoughness, kShakeFadeIn, kShakeFadeOut);
        // Requested right after the shake starts, without waiting for its 0.7 s fade-out.
        if (auto* d = s->Level5CameraDirectorInstance.Get()) d->ZoomOutFromCatWorldClock([] { Staging::EndDirection(); });
    });
}

void Level5LogicCat::Reflect(engine::Reflector<Level5LogicCat>& r) {
    using C = Level5LogicCat;
    r.Field("ChestKey", &C::ChestKey)
        .Field("ZeriLockKey", &C::ZeriLockKey)
        .Field("TrafficLightButton", &C::TrafficLightButton)
        .Field("ClockHandAnimator", &C::ClockHandAnimator)
        .Field("Level5CameraDirectorInstance", &C::Level5CameraDirectorInstance)
        .Field("Inventory", &C::Inventory)
        .Method("CatAppearance", &C::CatAppearance);
}

}  // namespace game
