/*
 * Routes a click by the power key's flag. With power, the tape is offered to the carried-item
 * protocol first and the lid moves only if that declines; without power only the lid moves.
 * StereoIsOpen is shared by both paths, so a lid opened with the power on closes properly with it
 * off. An accepted tape leads to TapeArrived, which ends the clicks and starts the outro.
 */
#include "game/levels/level3/Level3LogicStereo.h"

#include "game/inventory/CarriedItemProtocol.h"
#include "game/levels/level3/Level3LogicRibbonsPowerKey.h"
#include "game/levels/level3/Level3Outro.h"
#include "game/levels/level3/Level3SFXFunctions.h"
#include "game/levels/level3/Level3TapesPuzzle.h"

namespace game {

void Level3LogicStereo::Trigger(const char* trigger) {
    if (auto* a = StereoAnimator.Get()) a->SetTrigger(trigger);
}

void Level3LogicStereo::TurnStereoOn() { Trigger("PowerIsOn"); }
void Level3LogicStereo::TurnStereoOff() { Trigger("PowerIsOff"); }

void Level3LogicStereo::InteractionWithSterio() {
    auto* power = Level3LogicRibbonsPowerKeyInstance.Get();
    // A missing power key counts as power off.
    if (power && power->RibbonsPowerKeyIsOn) InteractionWithOnSterio();
    else InteractionWithOffSterio();
}

void Level3LogicStereo::InteractionWithOnSterio() {
    engine::Ref<Level3LogicStereo> self(this);
    // A true result means the click is used up, so the return keeps the lid still.
    if (CarriedItemProtocol::PlaceOn(gameObject(), Tape.Get(), {}, [self] {
            if (auto* s = self.Get()) s->TapeArrived();
        }))
        return;
    // Chosen before the flip below: a closed lid (false) gets "OpenOnStereo" and then becomes
    // true.
    Trigger(StereoIsOpen ? "CloseOnStereo" : "OpenOnStereo");
    StereoIsOpen = !StereoIsOpen;
    Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayOpenStereo);
}

void Level3LogicStereo::InteractionWithOffSterio() {
    // Closing returns before the sound, unlike on the powered path.
    if (StereoIsOpen) {
        Trigger("CloseOffStereo");
        StereoIsOpen = false;
        return;
    }
    Trigger("OpenOffStereo");
    Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayOpenStereo);
    StereoIsOpen = true;
}

void Level3LogicStereo::TapeArrived() {
    if (auto* notes = StereoParticles.Get()) notes->SetActive(true);
    Trigger("Solved");
    if (auto* c = StereoCollider.Get()) c->enabled(false);
    // The outro is reached through the tapes puzzle; if either is missing, the stereo still plays
    // but no outro starts.
    if (auto* tapes = Level3TapesPuzzleInstance.Get())
        if (auto* outro = tapes->Level3OutroInstance.Get()) outro->StartOutroCameraDirection();
    Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayPutCassetteInStereoAndPlay);
}

void Level3LogicStereo::PlayStereo() {
    Trigger("Solved");
    if (auto* c = StereoCollider.Get()) c->enabled(false);
}

void Level3LogicStereo::Reflect(engine::Reflector<Level3LogicStereo>& r) {
    using C = Level3LogicStereo;
    r.Field("Level3TapesPuzzleInstance", &C::Level3TapesPuzzleInstance)
        .Field("StereoParticles", &C::StereoParticles)
        .Field("StereoAnimator", &C::StereoAnimator)
        .Field("StereoCollider", &C::StereoCollider)
        .Field("Level3LogicRibbonsPowerKeyInstance", &C::Level3LogicRibbonsPowerKeyInstance)
        .Field("Tape", &C::Tape)
        .Field("StereoIsOpen", &C::StereoIsOpen)
        .Method("PlayStereo", &C::PlayStereo);
}

}  // namespace game
