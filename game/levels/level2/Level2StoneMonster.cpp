/*
 * Binds the gargoyle's animator by name; the click response is inline in the class.
 */
#include "game/levels/level2/Level2StoneMonster.h"

#include "engine/reflect/Reflector.h"

namespace game {

void Level2StoneMonster::Reflect(engine::Reflector<Level2StoneMonster>& r) {
    r.Field("StoneMonsterAnimator", &Level2StoneMonster::StoneMonsterAnimator);
}

}  // namespace game
