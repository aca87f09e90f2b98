/*
 * Plays one of three hand sounds, picked by the component's index, and registers both the index
 * and the method by name for reflection.
 */
#include "game/levels/level2/Level2HandSFX.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/level2/Level2SFXFunctions.h"

namespace game {

void Level2HandSFX::PlayHandRiseSFX() {
    using C = Level2SFXFunctions;
    switch (handSFXIndex) {
        case 1: C::PlaySound(&C::PlayHand1); break;
        case 2: C::PlaySound(&C::PlayHand2); break;
        case 3: C::PlaySound(&C::PlayHand3); break;
        // The default index 0 ends up here, so a hand whose index was never set stays silent.
        default: break;
    }
}

void Level2HandSFX::Reflect(engine::Reflector<Level2HandSFX>& r) {
    r.Field("handSFXIndex", &Level2HandSFX::handSFXIndex).Method("PlayHandRiseSFX", &Level2HandSFX::PlayHandRiseSFX);
}

}  // namespace game
