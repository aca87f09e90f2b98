/*
 * Plays one of two emitters on request and skips an unset one silently; reflection exposes the two
 * methods but not the emitter fields, which code fills.
 */
#include "game/audio/GenericPickableObjectSFX.h"

namespace game {

void GenericPickableObjectSFX::PlayPickupAudio() {
    if (auto* e = eventEmitterPickup.Get()) e->Play();
}

void GenericPickableObjectSFX::PlayDropAudio() {
    if (auto* e = eventEmitterDrop.Get()) e->Play();
}

void GenericPickableObjectSFX::Reflect(engine::Reflector<GenericPickableObjectSFX>& r) {
    r.Method("PlayPickupAudio", &GenericPickableObjectSFX::PlayPickupAudio)
        .Method("PlayDropAudio", &GenericPickableObjectSFX::PlayDropAudio);
}

}  // namespace game
