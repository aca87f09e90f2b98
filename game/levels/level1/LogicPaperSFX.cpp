/*
 * Registers the pick-up and drop sounds with their play methods, which pieces and placeholders
 * call through the static instance.
 */
#include "game/levels/level1/LogicPaperSFX.h"

namespace game {

void LogicPaperSFX::Reflect(engine::Reflector<LogicPaperSFX>& r) {
    using C = LogicPaperSFX;
    Sound(r, "eventEmitterPickup", &C::eventEmitterPickup, "PlayPickupAudio", &C::PlayPickupAudio);
    Sound(r, "eventEmitterDrop", &C::eventEmitterDrop, "PlayDropAudio", &C::PlayDropAudio);
}

}  // namespace game
