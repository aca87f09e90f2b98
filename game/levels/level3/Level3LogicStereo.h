#pragma once
// The stereo of the crow world. With the room's power on, the sol-key tape carried to it goes in
// and plays, which starts the outro; any other click opens or closes its lid (with its sound).
// With the power off a click only opens or closes the lid and a carried tape stays carried.
// Authored: Level3TapesPuzzleInstance, StereoParticles (inactive until it plays), StereoAnimator
// ("PowerIsOn", "PowerIsOff", "OpenOnStereo", "CloseOnStereo", "OpenOffStereo", "CloseOffStereo",
// "Solved"), StereoCollider, Level3LogicRibbonsPowerKeyInstance, Tape (the sol-key tape).
// Editor-bound: PlayStereo.

#include "engine/anim/AnimatorComponent.h"
#include "engine/physics/Collider2D.h"
#include "game/world/IMouseClickActions.h"
#include "engine/object/Component.h"

namespace game {

class Level3LogicRibbonsPowerKey;
class Level3TapesPuzzle;

class Level3LogicStereo : public engine::Component, public IMouseClickActions {
public:
    void OnStarted() override { StereoIsOpen = false; }
    void OnMouseClickObject(engine::RaycastHit2D hit) override { InteractionWithSterio(); }

    void TurnStereoOn();
    void TurnStereoOff();
    void InteractionWithSterio();
    void InteractionWithOnSterio();
    void InteractionWithOffSterio();
    /// Plays without a tape: "Solved" and no more clicks (nothing in the level calls it).
    void PlayStereo();

    engine::Ref<Level3TapesPuzzle> Level3TapesPuzzleInstance;
    engine::Ref<engine::GameObject> StereoParticles;
    engine::Ref<engine::AnimatorComponent> StereoAnimator;
    engine::Ref<engine::Collider2D> StereoCollider;
    engine::Ref<Level3LogicRibbonsPowerKey> Level3LogicRibbonsPowerKeyInstance;
    engine::Ref<engine::GameObject> Tape;
    bool StereoIsOpen = false;

    static void Reflect(engine::Reflector<Level3LogicStereo>& r);

private:
    void Trigger(const char* trigger);
    void TapeArrived();
};

}  // namespace game
