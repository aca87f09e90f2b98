/*
 * Forwards the two bound calls to the level's sound functions, pick-up to PlayColorPick and drop
 * to PlayColorPut, without using any state of the component.
 */
#include "game/levels/level2/Level2GraveSFX.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/level2/Level2SFXFunctions.h"

namespace game {

void Level2GraveSFX::PlayPickupAudio() { Level2SFXFunctions::PlaySound(&Level2SFXFunctions::PlayColorPick); }

void Level2GraveSFX::PlayDropAudio() { Level2SFXFunctions::PlaySound(&Level2SFXFunctions::PlayColorPut); }

void Level2GraveSFX::Reflect(engine::Reflector<Level2GraveSFX>& r) {
    r.Method("PlayPickupAudio", &Level2GraveSFX::PlayPickupAudio).Method("PlayDropAudio", &Level2GraveSFX::PlayDropAudio);
}

}  // namespace game
