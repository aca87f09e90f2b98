#pragma once
// A cloud of particles around an orb: emitted one at a time on a circle walked in 20-degree
// steps, pulled towards the orb every frame while this component is enabled (it disables
// itself when first enabled; the orb's events switch it on), frozen when the orb is clicked,
// and released (or blown apart) when the click ends. On the orb's object, beside its particle
// system, whose noise and velocity-over-lifetime switches stand for the two modules.
// Authored: Radial (3). Editor-bound: ParticleEmissionFunction, OnOrbHoldParticle,
// OnOrbClickedParticle, OnOrbClickReleasedParticle(bool WithExplosion).

#include "engine/render/ParticleComponent.h"
#include "game/world/ExtendedBehavior.h"

#include <random>
#include <vector>

namespace game {

class OrbParticles : public ExtendedBehavior {
public:
    void OnFirstEnabled() override;
    void OnFrame() override;

    /// Emits one particle on the circle, 20 degrees on from the last one, jittered by up to 0.5.
    void ParticleEmissionFunction();
    /// Moves every live particle 0.03 world units straight towards the orb (onto it when closer).
    void OnOrbHoldParticle();
    /// Noise and velocity over lifetime off; every live particle still, with 10 s left to live.
    void OnOrbClickedParticle();
    /// Noise on; every live particle has 1 s left (and flies off at up to 20 units/s when
    /// exploding). A second later the orb's object goes (explosion) or the drift comes back.
    void OnOrbClickReleasedParticle(bool WithExplosion);

    static constexpr float kAngleStep = 20.f;     ///< degrees between emissions
    static constexpr float kPullStep = 0.03f;     ///< world units a frame
    static constexpr float kFrozenLifetime = 10.f;
    static constexpr float kExplosionSpeed = 20.f;

    float Radial = 3;
    /// Current angle on the emission circle, degrees.
    float AngleVariable = 0;
    engine::Ref<engine::ParticleEmitter> OrbParticleSystem;
    /// Working copy of the live particles.
    std::vector<engine::Particle> AllOrbParticles;
    std::vector<engine::Vec2> RandomExplosionDirection;
    /// Live particles at the last operation.
    int ParticlesAmount = 0;

    static void Reflect(engine::Reflector<OrbParticles>& r);

private:
    float Random(float from, float to);
    void ReadParticles();
    void WriteParticles();
    std::minstd_rand rng_{11};
};

}  // namespace game
