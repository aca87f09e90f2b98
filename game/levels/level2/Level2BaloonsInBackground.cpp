/*
 * Raises the particle limit of the sky's balloon system through static members, so a puzzle can
 * call it without holding the component.
 */
#include "game/levels/level2/Level2BaloonsInBackground.h"

#include "engine/reflect/Reflector.h"

namespace game {

void Level2BaloonsInBackground::OnCreated() {
    main = BackgroundBaloonsParticleSystem;
    // Being static, the count would otherwise carry over from an earlier component.
    BaloonsModifier = 0;
}

void Level2BaloonsInBackground::IncreaseBaloonsParticle() {
    // Set, not added: with BaloonsModifier at 1 the limit becomes 15 * 2 = 30, whatever it was
    // before.
    if (auto* system = main.Get()) system->maxParticles = kBalloonsPerStep * (BaloonsModifier + 1);
    ++BaloonsModifier;
}

void Level2BaloonsInBackground::Reflect(engine::Reflector<Level2BaloonsInBackground>& r) {
    r.Field("BackgroundBaloonsParticleSystem", &Level2BaloonsInBackground::BackgroundBaloonsParticleSystem);
}

}  // namespace game
