/*
 * Answers a click by asking CarriedItemProtocol to place the expected key on the lock, with one
 * callback for the drop sound and one that opens the lock. The key's own state changes only if the
 * call reports that the key was placed.
 */
#include "game/inventory/SandboxLogicLock.h"

#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/inventory/SandboxLogicKey.h"

namespace game {

void SandboxLogicLock::OnMouseClickObject(engine::RaycastHit2D) {
    // The opening callback can run after the click has returned, so it holds a reference instead
    // of this and does nothing if the lock has been destroyed by then.
    engine::Ref<SandboxLogicLock> self(this);
    engine::Ref<engine::AudioEmitter> drop = eventEmitterDrop;
    engine::GameObject* key = expectedItem.Get();
    // The key stops answering clicks as soon as it leaves the slot, not only once it arrives.
    bool placed = CarriedItemProtocol::PlaceOn(
        gameObject(), key,
        [drop] {
            if (auto* e = drop.Get()) e->Play();
        },
        [self] {
            auto* s = self.Get();
            if (!s) return;
            // Set before the sprite is looked up, so a lock without a renderer still counts as
            // open.
            s->isOpen = true;
            if (auto* sprite = s->GetComponent<engine::SpriteRenderer>()) sprite->sprite(s->openSprite);
            engine::Log::Info("{0}, unlocked", s->gameObject().name());
        });
    if (placed)
        if (auto* logic = key->GetComponent<SandboxLogicKey>()) logic->state = SandboxLogicKey::KeyState::PLACED;
}

void SandboxLogicLock::Reflect(engine::Reflector<SandboxLogicLock>& r) {
    r.Field("expectedItem", &SandboxLogicLock::expectedItem)
        .Field("openSprite", &SandboxLogicLock::openSprite)
        .Field("eventEmitterDrop", &SandboxLogicLock::eventEmitterDrop)
        .Field("isOpen", &SandboxLogicLock::isOpen);
}

}  // namespace game
