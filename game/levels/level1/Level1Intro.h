#pragma once
// Level 1's start once the sketch has dissolved: the cat world becomes the active one, the
// camera director takes the intro zoom-out and gives control back when it is over, and the
// world-switch driver is made ready. Disabled until the sketch enables it.

#include "game/world/ExtendedBehavior.h"

namespace game {

class Level1Intro : public ExtendedBehavior {
public:
    /// Cat world active, camera direction started, world switch reset.
    void OnStarted() override;
    /// The intro zoom-out (DIRECTION_1); player control returns when it completes.
    void StartCameraDirection();

    static void Reflect(engine::Reflector<Level1Intro>& r);
};

}  // namespace game
