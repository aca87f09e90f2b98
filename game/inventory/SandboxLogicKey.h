#pragma once
// The sandbox key's click handler: a left click picks it up, a right click while carried puts it
// back; once the lock has taken it (state PLACED) both are ignored.
// Authored: eventEmitterPickup, eventEmitterDrop (optional sounds).

#include "engine/audio/AudioEmitter.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class SandboxLogicKey : public ExtendedBehavior, public IMouseClickActions {
public:
    enum class KeyState { INITIAL = 0, PLACED = 1 };

    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D hit) override;

    KeyState state = KeyState::INITIAL;
    engine::Ref<engine::AudioEmitter> eventEmitterPickup;
    engine::Ref<engine::AudioEmitter> eventEmitterDrop;

    static void Reflect(engine::Reflector<SandboxLogicKey>& r);
};

}  // namespace game
