/*
 * Passes clicks on the key to CarriedItemProtocol while its state is INITIAL. Neither handler
 * changes the state; SandboxLogicLock sets it to PLACED when it takes the key.
 */
#include "game/inventory/SandboxLogicKey.h"

#include "engine/reflect/Reflector.h"
#include "game/inventory/CarriedItemProtocol.h"

namespace game {

namespace {
// The callback keeps a reference and looks the emitter up when it runs, so an unset or destroyed
// emitter simply plays nothing.
std::function<void()> Sound(const engine::Ref<engine::AudioEmitter>& emitter) {
    return [emitter] {
        if (auto* e = emitter.Get()) e->Play();
    };
}
}  // namespace

void SandboxLogicKey::OnMouseClickObject(engine::RaycastHit2D hit) {
    if (state != KeyState::INITIAL) return;
    CarriedItemProtocol::PickUp(gameObject(), hit, Sound(eventEmitterPickup));
}

void SandboxLogicKey::OnMouseRightClickObject(engine::RaycastHit2D hit) {
    if (state != KeyState::INITIAL) return;
    CarriedItemProtocol::PutBack(gameObject(), hit, Sound(eventEmitterDrop));
}

void SandboxLogicKey::Reflect(engine::Reflector<SandboxLogicKey>& r) {
    r.Field("state", &SandboxLogicKey::state)
        .Field("eventEmitterPickup", &SandboxLogicKey::eventEmitterPickup)
        .Field("eventEmitterDrop", &SandboxLogicKey::eventEmitterDrop);
}

}  // namespace game
