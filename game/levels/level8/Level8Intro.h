#pragma once
// The opening of the last level, which is played in the crow world only: when first enabled it
// makes the crow world the clickable one. Nothing else: no switch driver is made ready (Space
// finds nothing to dissolve and changes nothing), the camera and the pointer stay the player's.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"

namespace game {

class Level8Intro : public engine::Component {
public:
    void OnFirstEnabled() override;

    static void Reflect(engine::Reflector<Level8Intro>&) {}
};

}  // namespace game
