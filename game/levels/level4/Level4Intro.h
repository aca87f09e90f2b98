#pragma once
// Opens level 4 in the crow world, whatever world the last level ended in: the switch driver is
// reset and the camera and pointer are taken until the intro sketch's zoom-out gives them back.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"

namespace game {

class Level4Intro : public engine::Component {
public:
    void OnStarted() override;

    static void Reflect(engine::Reflector<Level4Intro>&) {}
};

}  // namespace game
