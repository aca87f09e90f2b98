#pragma once
// In the credits scene: when it goes (the player leaves the credits), it destroys the outro's
// surviving music object, which ends that music. Credits reached from the menu find none and
// play their own music instead, so the outro's music is never doubled.
// Authored: ownMusic (the credits' music emitter, not playing by itself).

#include "engine/audio/AudioEmitter.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"

namespace game {

class CreditsMusicController : public engine::Component {
public:
    void OnStarted() override;
    void OnDestroyed() override;

    engine::Ref<engine::AudioEmitter> ownMusic;

    static void Reflect(engine::Reflector<CreditsMusicController>& r) { r.Field("ownMusic", &CreditsMusicController::ownMusic); }
};

}  // namespace game
