/*
 * Keeps the cat inactive until the camera director calls for it, then returns the clip length by
 * which the director times its next step.
 */
#include "game/levels/level2/Level2Cat.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level2/Level2SFXFunctions.h"

namespace game {

void Level2Cat::OnCreated() {
    Instance = this;
    // Instance is set first because the director reaches the hidden cat through it.
    gameObject().SetActive(false);
}

float Level2Cat::MakeCatVisibleAndReturnEndTime() {
    gameObject().SetActive(true);
    return Staging::FirstClipLength(&gameObject());
}

void Level2Cat::PlayCatJumpSFX() { Level2SFXFunctions::PlaySound(&Level2SFXFunctions::PlayCatAppearance); }

void Level2Cat::Reflect(engine::Reflector<Level2Cat>& r) {
    r.Method("PlayCatJumpSFX", &Level2Cat::PlayCatJumpSFX).Method("PlayCatIdleSFX", &Level2Cat::PlayCatIdleSFX);
}

}  // namespace game
