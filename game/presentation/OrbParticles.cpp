/*
 * Steers a particle system's particles by hand. Pull, click and release copy the live particles
 * into AllOrbParticles, edit the copy and write it back, so an edit has no effect until
 * WriteParticles runs. OnFrame repeats the pull, while emission, click and release are exposed
 * through Reflect for outside callers. Click and release also flip the system's noise and velocity
 * switches.
 */
#include "game/presentation/OrbParticles.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/Reflector.h"

#include <cmath>

namespace game {

void OrbParticles::OnFirstEnabled() {
    OrbParticleSystem = GetComponent<engine::ParticleEmitter>();
    // This stops only the pull made by OnFrame; the emission, click and release methods do not
    // check the enabled flag.
    enabled(false);
}

void OrbParticles::OnFrame() { OnOrbHoldParticle(); }

float OrbParticles::Random(float from, float to) { return std::uniform_real_distribution<float>(from, to)(rng_); }

void OrbParticles::ReadParticles() {
    auto* system = OrbParticleSystem.Get();
    AllOrbParticles = system ? system->particles() : std::vector<engine::Particle>{};
    ParticlesAmount = static_cast<int>(AllOrbParticles.size());
}

void OrbParticles::WriteParticles() {
    if (auto* system = OrbParticleSystem.Get()) system->SetParticles(AllOrbParticles);
}

void OrbParticles::ParticleEmissionFunction() {
    auto* system = OrbParticleSystem.Get();
    if (!system) return;
    // The angle is stepped before it is used, so from 0 the first particle goes out at 20 degrees:
    // with Radial 3 that is about (2.82, 1.03) from the orb, before the jitter.
    AngleVariable += kAngleStep;
    const float a = AngleVariable * engine::kDeg2Rad;
    const engine::Vec3 orb = transform().position();
    system->EmitAt({orb.x + Radial * std::cos(a) + Random(-0.5f, 0.5f), orb.y + Radial * std::sin(a) + Random(-0.5f, 0.5f), 0});
}

void OrbParticles::OnOrbHoldParticle() {
    ReadParticles();
    const engine::Vec3 orb = transform().position();
    for (auto& p : AllOrbParticles) {
        const engine::Vec2 d{orb.x - p.position.x, orb.y - p.position.y};
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Within one step the particle is put on the orb, which prevents overshooting and a
        // division by zero length. Farther out, d / len is a unit vector: d = (3, 4) has length 5
        // and gives a move of (0.018, 0.024).
        if (len <= kPullStep) p.position = {orb.x, orb.y, 0};
        else p.position = {p.position.x + d.x / len * kPullStep, p.position.y + d.y / len * kPullStep, 0};
    }
    WriteParticles();
}

void OrbParticles::OnOrbClickedParticle() {
    auto* system = OrbParticleSystem.Get();
    if (!system) return;
    // Both modules go off so that neither keeps moving the particles that the loop below brings to
    // rest.
    system->noiseEnabled = false;
    system->velocityOverLifetimeEnabled = false;
    ReadParticles();
    for (auto& p : AllOrbParticles) {
        p.remainingLifetime = kFrozenLifetime;
        p.velocity = {};
    }
    WriteParticles();
}

void OrbParticles::OnOrbClickReleasedParticle(bool WithExplosion) {
    auto* system = OrbParticleSystem.Get();
    if (!system) return;
    system->noiseEnabled = true;
    ReadParticles();
    RandomExplosionDirection.clear();
    for (int i = 0; i < ParticlesAmount; ++i) {
        // A random point inside the unit sphere, of which the explosion keeps x and y.
        engine::Vec3 v;
        // Draws from the surrounding cube until a point lands in the sphere: (0.9, 0.9, 0) has
        // squared length 1.62 and is drawn again.
        do v = {Random(-1, 1), Random(-1, 1), Random(-1, 1)};
        while (v.x * v.x + v.y * v.y + v.z * v.z > 1);
        RandomExplosionDirection.push_back({v.x, v.y});
    }
    for (int i = 0; i < ParticlesAmount; ++i) {
        auto& p = AllOrbParticles[static_cast<std::size_t>(i)];
        if (WithExplosion) {
            const engine::Vec2 d = RandomExplosionDirection[static_cast<std::size_t>(i)];
            // The direction is not normalised, so speeds differ between particles: (0.3, 0.4)
            // gives (6, 8), which is 10 units a second.
            p.velocity = {kExplosionSpeed * d.x, kExplosionSpeed * d.y, 0};
        }
        p.remainingLifetime = 1;
    }
    // The delay equals the lifetime just given, so the particles are due to expire by the time
    // this step runs.
    WaitAndThenDo(1, [this, WithExplosion] {
        if (WithExplosion) gameObject().SetActive(false);
        else if (auto* s = OrbParticleSystem.Get()) s->velocityOverLifetimeEnabled = true;
    });
    WriteParticles();
}

void OrbParticles::Reflect(engine::Reflector<OrbParticles>& r) {
    r.Field("Radial", &OrbParticles::Radial)
        .Field("AngleVariable", &OrbParticles::AngleVariable)
        .Field("ParticlesAmount", &OrbParticles::ParticlesAmount)
        .Method("ParticleEmissionFunction", &OrbParticles::ParticleEmissionFunction)
        .Method("OnOrbHoldParticle", &OrbParticles::OnOrbHoldParticle)
        .Method("OnOrbClickedParticle", &OrbParticles::OnOrbClickedParticle)
        .Method("OnOrbClickReleasedParticle", &OrbParticles::OnOrbClickReleasedParticle);
}

}  // namespace game
