/*
 * Registers the two hand sounds, each emitter together with the method that plays it; LogicCrow
 * also calls PlayMonsterAppearAudio directly when the hands appear.
 */
#include "game/levels/level1/LogicMonsters.h"

namespace game {

void LogicMonsters::Reflect(engine::Reflector<LogicMonsters>& r) {
    using C = LogicMonsters;
    Sound(r, "eventEmitterHandsAppear", &C::eventEmitterHandsAppear, "PlayMonsterAppearAudio", &C::PlayMonsterAppearAudio);
    Sound(r, "eventEmitterHandsDisappear", &C::eventEmitterHandsDisappear, "PlayMonsterDisappearAudio",
          &C::PlayMonsterDisappearAudio);
}

}  // namespace game
