#pragma once
// The crow's sounds for its animation clips. Editor-bound: PlayCrowAppearSFX, PlayCrowIdleSFX.

#include "engine/object/Component.h"

namespace game {

class Level2CrowSFX : public engine::Component {
public:
    void PlayCrowAppearSFX();
    void PlayCrowIdleSFX() {}

    static void Reflect(engine::Reflector<Level2CrowSFX>& r);
};

}  // namespace game
