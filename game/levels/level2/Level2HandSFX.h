#pragma once
// A stone hand's rising sound for its animation clip: Hand1, Hand2 or Hand3 for its index 1 to 3,
// nothing for another index. Authored: handSFXIndex. Editor-bound: PlayHandRiseSFX.

#include "engine/object/Component.h"

namespace game {

class Level2HandSFX : public engine::Component {
public:
    void PlayHandRiseSFX();

    int handSFXIndex = 0;

    static void Reflect(engine::Reflector<Level2HandSFX>& r);
};

}  // namespace game
