/*
 * Lets animation clips play the crow's appearance sound by handing a Level2SFXFunctions member to
 * PlaySound; the idle call is bound but plays nothing.
 */
#include "game/levels/level2/Level2CrowSFX.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/level2/Level2SFXFunctions.h"

namespace game {

void Level2CrowSFX::PlayCrowAppearSFX() { Level2SFXFunctions::PlaySound(&Level2SFXFunctions::PlayCrowAppearance); }

void Level2CrowSFX::Reflect(engine::Reflector<Level2CrowSFX>& r) {
    r.Method("PlayCrowAppearSFX", &Level2CrowSFX::PlayCrowAppearSFX).Method("PlayCrowIdleSFX", &Level2CrowSFX::PlayCrowIdleSFX);
}

}  // namespace game
