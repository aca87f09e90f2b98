#pragma once
// Level 3's opening: the crow world is the active one, the world-switch driver is made ready and
// the camera and pointer are held until the intro sketch's zoom-out gives them back.

#include "game/world/ExtendedBehavior.h"

namespace game {

class Level3Intro : public ExtendedBehavior {
public:
    void OnStarted() override;

    static void Reflect(engine::Reflector<Level3Intro>&) {}
};

}  // namespace game
