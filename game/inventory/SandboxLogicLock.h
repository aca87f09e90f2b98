#pragma once
// The sandbox lock, the key's target: left-clicked while the key is carried it takes the key,
// which travels onto it; on arrival the lock opens and the key stays there for good.
// Authored: expectedItem (the key), openSprite, eventEmitterDrop (optional).

#include "engine/audio/AudioEmitter.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

#include <string>

namespace game {

class SandboxLogicLock : public ExtendedBehavior, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::GameObject> expectedItem;
    std::string openSprite = "art/sandbox/lock_open";
    engine::Ref<engine::AudioEmitter> eventEmitterDrop;
    bool isOpen = false;

    static void Reflect(engine::Reflector<SandboxLogicLock>& r);
};

}  // namespace game
