/*
 * Supplies only the sound; the click handling itself is inherited from CarriedItemPickUp.
 */
#include "game/levels/level3/Level3LogicCrowWorldKey.h"

#include "game/levels/level3/Level3SFXFunctions.h"

namespace game {

void Level3LogicCrowWorldKey::PlayPickUpSound() { Level3SFXFunctions::PlaySound(&Level3SFXFunctions::PlayKeyPickUp); }

}  // namespace game
