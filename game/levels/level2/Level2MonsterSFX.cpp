/*
 * Gives the monster's animation clips methods they can call by name and passes the vanish call on
 * to the level's sound holder, keeping no emitter here.
 */
#include "game/levels/level2/Level2MonsterSFX.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/level2/Level2SFXFunctions.h"

namespace game {

void Level2MonsterSFX::PlayMonsterDisappearSFX() { Level2SFXFunctions::PlaySound(&Level2SFXFunctions::PlayMonsterVanish); }

void Level2MonsterSFX::Reflect(engine::Reflector<Level2MonsterSFX>& r) {
    r.Method("PlayMonsterDisappearSFX", &Level2MonsterSFX::PlayMonsterDisappearSFX)
        .Method("PlayMonsterBreathSFX", &Level2MonsterSFX::PlayMonsterBreathSFX);
}

}  // namespace game
