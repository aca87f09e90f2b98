/*
 * Publishes each sound twice, as an emitter field for scene data and as a method callable by name.
 */
#include "game/levels/level4/Level4SFXFunctions.h"

namespace game {

void Level4SFXFunctions::Reflect(engine::Reflector<Level4SFXFunctions>& r) {
    using C = Level4SFXFunctions;
    // The two names differ only in the case of their first letter, so lower case means the emitter
    // and upper case the operation.
    Sound(r, "boxClose", &C::boxClose, "BoxClose", &C::BoxClose);
    Sound(r, "boxOpen", &C::boxOpen, "BoxOpen", &C::BoxOpen);
    Sound(r, "clickTap", &C::clickTap, "ClickTap", &C::ClickTap);
    Sound(r, "darknessVanish", &C::darknessVanish, "DarknessVanish", &C::DarknessVanish);
    Sound(r, "fitKnob", &C::fitKnob, "FitKnob", &C::FitKnob);
    Sound(r, "hitBoard", &C::hitBoard, "HitBoard", &C::HitBoard);
    Sound(r, "openWindow", &C::openWindow, "OpenWindow", &C::OpenWindow);
    Sound(r, "pickup", &C::pickup, "Pickup", &C::Pickup);
    Sound(r, "put", &C::put, "Put", &C::Put);
}

}  // namespace game
