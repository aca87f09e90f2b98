#include "game/levels/level1/LogicMonsters.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/level1/Level1Staging.h"

namespace game {

void LogicMonsters::PlayMonsterAppearAudio() { Level1Staging::Play(eventEmitterHandsAppear); }
void LogicMonsters::PlayMonsterDisappearAudio() { Level1Staging::Play(eventEmitterHandsDisappear); }

void LogicMonsters::Reflect(engine::Reflector<LogicMonsters>& r) {
    r.Field("eventEmitterHandsAppear", &LogicMonsters::eventEmitterHandsAppear)
        .Field("eventEmitterHandsDisappear", &LogicMonsters::eventEmitterHandsDisappear)
        .Method("PlayMonsterAppearAudio", &LogicMonsters::PlayMonsterAppearAudio)
        .Method("PlayMonsterDisappearAudio", &LogicMonsters::PlayMonsterDisappearAudio);
}

}  // namespace game
