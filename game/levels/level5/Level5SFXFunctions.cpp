/*
 * Registers the level's sounds by name, pairing each emitter field with the method that plays it.
 * Level code does not need these names, since PlayOne takes the emitter's member pointer.
 */
#include "game/levels/level5/Level5SFXFunctions.h"

namespace game {

void Level5SFXFunctions::Reflect(engine::Reflector<Level5SFXFunctions>& r) {
    using C = Level5SFXFunctions;
    // Name, field and method must agree in each row. The fields share one type and so do the
    // methods, so a mixed-up pair still compiles and plays the wrong sound.
    Sound(r, "ClockDoorClose", &C::ClockDoorClose, &C::PlayClockDoorClose);
    Sound(r, "Bells", &C::Bells, &C::PlayBells);
    Sound(r, "ClockBreak", &C::ClockBreak, &C::PlayClockBreak);
    Sound(r, "IceCreamBite", &C::IceCreamBite, &C::PlayIceCreamBite);
    Sound(r, "CutRope", &C::CutRope, &C::PlayCutRope);
    Sound(r, "KeySpit", &C::KeySpit, &C::PlayKeySpit);
    Sound(r, "ClockSet", &C::ClockSet, &C::PlayClockSet);
    Sound(r, "ChestClick", &C::ChestClick, &C::PlayChestClick);
    Sound(r, "ChestOpen", &C::ChestOpen, &C::PlayChestOpen);
    Sound(r, "PickUp", &C::PickUp, &C::PlayPickUp);
    Sound(r, "ButtonClick", &C::ButtonClick, &C::PlayButtonClick);
    Sound(r, "ClockDoorOpen", &C::ClockDoorOpen, &C::PlayClockDoorOpen);
}

}  // namespace game
