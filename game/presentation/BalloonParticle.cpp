/*
 * Finds the emitter on its own object when first enabled; only the camera and EmitOnEdge are
 * exposed through reflection.
 */
#include "game/presentation/BalloonParticle.h"

#include "engine/reflect/Reflector.h"

namespace game {

void BalloonParticle::OnFirstEnabled() { BalloonParticleSystem = GetComponent<engine::ParticleEmitter>(); }

void BalloonParticle::Reflect(engine::Reflector<BalloonParticle>& r) {
    r.Field("CrowCamera", &BalloonParticle::CrowCamera).Method("EmitOnEdge", &BalloonParticle::EmitOnEdge);
}

}  // namespace game
