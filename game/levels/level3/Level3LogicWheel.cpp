/*
 * Gives the inherited pick-up its sound, the one for pins.
 */
#include "game/levels/level3/Level3LogicWheel.h"

#include "game/levels/level3/Level3SFXFunctions.h"

namespace game {

void Level3LogicWheel::PlayPickUpSound() { Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayPickUpPin); }

}  // namespace game
