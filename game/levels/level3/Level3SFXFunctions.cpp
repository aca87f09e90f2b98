/*
 * Ties each sound's name to its emitter field and to the method that plays it, one Sound call per
 * emitter.
 */
#include "game/levels/level3/Level3SFXFunctions.h"

namespace game {

void Level3SFXFunctions::Reflect(engine::Reflector<Level3SFXFunctions>& r) {
    using C = Level3SFXFunctions;
    // The three arguments must belong to the same sound. All the fields share one type and all the
    // methods one signature, so a mismatched pair would still compile.
    Sound(r, "CatWorldDoorOpen", &C::CatWorldDoorOpen, &C::PlayCatWorldDoorOpen);
    Sound(r, "OpenStereo", &C::OpenStereo, &C::PlayOpenStereo);
    Sound(r, "PutCassetteInStereoAndPlay", &C::PutCassetteInStereoAndPlay, &C::PlayPutCassetteInStereoAndPlay);
    // The field and the method share this spelling; the compiler does not check the string against
    // them, so a rename has to change all three.
    Sound(r, "CatAppearacne", &C::CatAppearacne, &C::PlayCatAppearacne);
    Sound(r, "CrowWorldDoorOpen", &C::CrowWorldDoorOpen, &C::PlayCrowWorldDoorOpen);
    Sound(r, "FlowerBloom", &C::FlowerBloom, &C::PlayFlowerBloom);
    Sound(r, "GearPowerOn", &C::GearPowerOn, &C::PlayGearPowerOn);
    Sound(r, "WheelInRightPlace", &C::WheelInRightPlace, &C::PlayWheelInRightPlace);
    Sound(r, "KeyPickUp", &C::KeyPickUp, &C::PlayKeyPickUp);
    Sound(r, "PowerStrip", &C::PowerStrip, &C::PlayPowerStrip);
    Sound(r, "RibbonMove", &C::RibbonMove, &C::PlayRibbonMove);
    Sound(r, "PickUpPin", &C::PickUpPin, &C::PlayPickUpPin);
    Sound(r, "SelectPin", &C::SelectPin, &C::PlaySelectPin);
    Sound(r, "TurnOnLights", &C::TurnOnLights, &C::PlayTurnOnLights);
    Sound(r, "UnlockCrowWorldLock", &C::UnlockCrowWorldLock, &C::PlayUnlockCrowWorldLock);
}

}  // namespace game
