/*
 * Takes the emitter from its own object when first enabled; reflection exposes only the camera and
 * EmitOnEdge.
 */
#include "game/presentation/DandelionParticle.h"

#include "engine/reflect/Reflector.h"

namespace game {

void DandelionParticle::OnFirstEnabled() { DandelionParticleSystem = GetComponent<engine::ParticleEmitter>(); }

void DandelionParticle::Reflect(engine::Reflector<DandelionParticle>& r) {
    r.Field("CatCamera", &DandelionParticle::CatCamera).Method("EmitOnEdge", &DandelionParticle::EmitOnEdge);
}

}  // namespace game
