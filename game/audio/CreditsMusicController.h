#pragma once
// In the credits scene: when it goes (the player leaves the credits), it destroys the outro's
// surviving music object, which ends that music. Credits reached from the menu find none.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"

namespace game {

class CreditsMusicController : public engine::Component {
public:
    void OnDestroyed() override;

    static void Reflect(engine::Reflector<CreditsMusicController>&) {}
};

}  // namespace game
