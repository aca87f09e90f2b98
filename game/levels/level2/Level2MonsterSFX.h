#pragma once
// The ink monster's sounds for its animation clips. Editor-bound: PlayMonsterDisappearSFX,
// PlayMonsterBreathSFX (the breathing is the sound holder's own, following the worlds).

#include "engine/object/Component.h"

namespace game {

class Level2MonsterSFX : public engine::Component {
public:
    void PlayMonsterDisappearSFX();
    void PlayMonsterBreathSFX() {}

    static void Reflect(engine::Reflector<Level2MonsterSFX>& r);
};

}  // namespace game
