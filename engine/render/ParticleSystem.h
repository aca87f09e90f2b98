#pragma once
// Simple CPU particles. An emitter spawns particles at `emissionRate` x `rateMultiplier` per
// second while playing, or one at a time through Emit; each moves by its velocity, gravity,
// optional curl-free noise and optional velocity over lifetime, and dies when its lifetime
// runs out. Nothing reads the clock: Step(dt) advances everything. Drawn as sprites.

#include "engine/math/Vec.h"
#include "engine/render/SpriteBatcher.h"

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace engine {

struct Particle {
    Vec3 position{};
    Vec3 velocity{};
    float remainingLifetime = 0;  ///< seconds
    float startLifetime = 1;      ///< seconds
    float size = 1;               ///< world units
    Color color{};
    float rotation = 0;           ///< degrees about z
};

struct ParticleEmitterDef {
    int maxParticles = 1000;
    float duration = 5.f;          ///< seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    float emissionRate = 10.f;     ///< particles per second
    float startLifetime = 5.f;     ///< seconds
    float startSpeed = 5.f;        ///< world units per second, along a random direction of the cone
    float startSize = 1.f;
    float startSizeMax = 0.f;      ///< above startSize: each particle's size is random between them
    Color startColor{};
    bool randomStartColor = false; ///< each particle's colour random between startColor and startColor2, per channel
    Color startColor2{};
    float gravity = 0.f;           ///< world units per second squared, pulls toward -y
    float spawnRadius = 0.f;       ///< spawn inside a circle of this radius around the emitter
    Vec3 direction{0, 1, 0};       ///< cone axis
    float coneAngle = 25.f;        ///< degrees, half angle
    bool noiseEnabled = false;
    float noiseStrength = 1.f;     ///< world units per second
    float noiseFrequency = 0.5f;   ///< cycles per world unit
    bool velocityOverLifetimeEnabled = false;
    Vec3 velocityOverLifetime{};   ///< added to the velocity, world units per second
    bool sizeFadeOut = false;      ///< shrink to 0 over the lifetime
    bool colorFadeOut = true;      ///< alpha to 0 over the last fifth of the lifetime
    std::uint32_t seed = 1;
};

struct EmitParams {
    Vec3 position{};
    Vec3 velocity{};
    float lifetime = -1;  ///< < 0 uses startLifetime
    float size = -1;      ///< < 0 uses startSize
    Color color{};
    bool useColor = false;
};

class ParticleSystem {
public:
    explicit ParticleSystem(ParticleEmitterDef def = {});

    ParticleEmitterDef settings;
    Vec3 position{};               ///< emitter origin, world
    float rateMultiplier = 1.f;    ///< scales emissionRate (tweened by content)
    /// Called once when the system stops and its last particle has died (the "destroy when done" hook).
    std::function<void()> onFinished;

    void Play();
    /// Stops emitting; live particles play out unless `clear`.
    void Stop(bool clear = false);
    bool IsPlaying() const { return playing_; }
    /// True once stopped (or a non-looping cycle ended) with no particle left.
    bool Finished() const { return !playing_ && particles_.empty(); }

    /// Spawns `count` particles as the emitter would, at once.
    void Emit(int count);
    /// Spawns one particle exactly as given (ignores the emitter shape). False when full.
    bool Emit(const EmitParams& params);
    /// Spawns one particle as the emitter would (speed, cone, lifetime, size, colour) but
    /// centred on `position` instead of the emitter's origin. False when full.
    bool EmitAt(Vec3 position);

    void Step(float dt);

    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// Live particles; edit freely, a particle with remainingLifetime <= 0 dies at the next Step.
    std::vector<Particle>& Particles() { return particles_; }
    const std::vector<Particle>& Particles() const { return particles_; }
    void SetParticles(std::vector<Particle> particles);

    /// Appends one sprite per particle, using `prototype` for texture, material, layer and sorting.
    void AppendTo(DrawList& list, const SpriteDrawItem& prototype) const;

private:
    Particle Spawn(Vec3 origin);
    Vec3 Noise(Vec3 p) const;

    std::vector<Particle> particles_;
    std::mt19937 rng_;
    bool playing_ = false;
    bool finishedReported_ = true;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    float noiseTime_ = 0;
};

}  // namespace engine
