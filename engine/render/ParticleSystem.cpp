/*
 * Simulates particles on the CPU from a seeded generator, so the same seed, settings and calls
 * give the same particles. Play opens an emission cycle and Step does the rest in a fixed order:
 * age and move, remove the dead, emit new ones, then report the end once. Both emitting by shape
 * and emitting given particles respect maxParticles and re-arm that report. AppendTo only reads
 * the state and makes one sprite per particle.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Mixes a lattice point into a repeatable value in 0..1. The arithmetic is unsigned, so overflow
// and negative coordinates wrap in a defined way; 24 bits are kept because a float holds them
// exactly.
float Hash(int x, int y, int z) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(z) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float ValueNoise(float x, float y, float z) {
    // floor rather than a plain cast keeps cells even below zero: -0.3 falls in cell -1 with
    // fraction 0.7.
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y)), iz = static_cast<int>(std::floor(z));
    float fx = x - ix, fy = y - iy, fz = z - iz;
    // Eases the fraction so the slope is 0 at cell borders and the noise shows no creases; 0.25
    // becomes 0.15625.
    auto s = [](float t) { return t * t * (3 - 2 * t); };
    float ux = s(fx), uy = s(fy), uz = s(fz);
    auto lerp2 = [&](int dz) {
        float a = Lerp(Hash(ix, iy, iz + dz), Hash(ix + 1, iy, iz + dz), ux);
        float b = Lerp(Hash(ix, iy + 1, iz + dz), Hash(ix + 1, iy + 1, iz + dz), ux);
        return Lerp(a, b, uy);
    };
    return Lerp(lerp2(0), lerp2(1), uz) * 2 - 1;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleEmitterDef def) : settings(def), rng_(def.seed) {
    if (settings.playOnAwake) Play();
}

// While already playing this does not restart the cycle. From a stop, the cycle time and the owed
// fraction begin at 0; live particles stay.
void ParticleSystem::Play() {
    if (!playing_) {
        cycleTime_ = 0;
        emitDebt_ = 0;
    }
    playing_ = true;
    finishedReported_ = false;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

Particle ParticleSystem::Spawn(Vec3 origin) {
    std::uniform_real_distribution<float> u(0.f, 1.f);
    Particle p;
    // The square root spreads points evenly over the disc: with radius 2, a draw of 0.25 gives r =
    // 1, and that inner circle is a quarter of the area.
    float r = settings.spawnRadius * std::sqrt(u(rng_)), a = u(rng_) * 2 * kPi;
    p.position = origin + Vec3{r * std::cos(a), r * std::sin(a), 0};
    // A direction inside the cone around settings.direction (in the xy plane).
    Vec3 axis = settings.direction;
    float base = std::atan2(axis.y, axis.x);
    // A cone angle of 25 gives -25..25 degrees around the axis; a draw of 0.75 gives +12.5.
    float spread = (u(rng_) * 2 - 1) * settings.coneAngle * kDeg2Rad;
    p.velocity = Vec3{std::cos(base + spread), std::sin(base + spread), 0} * settings.startSpeed;
    // The floor keeps startLifetime above 0, as AppendTo divides by it.
    p.startLifetime = p.remainingLifetime = std::max(1e-3f, settings.startLifetime);
    p.size = settings.startSizeMax > settings.startSize ? Lerp(settings.startSize, settings.startSizeMax, u(rng_)) : settings.startSize;
    p.color = settings.startColor;
    if (settings.randomStartColor) {
        const Color &a = settings.startColor, &b = settings.startColor2;
        p.color = {Lerp(a.r, b.r, u(rng_)), Lerp(a.g, b.g, u(rng_)), Lerp(a.b, b.b, u(rng_)), Lerp(a.a, b.a, u(rng_))};
    }
    return p;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && ParticleCount() < settings.maxParticles; ++i) particles_.push_back(Spawn(position));
    if (count > 0) finishedReported_ = false;
}

bool ParticleSystem::EmitAt(Vec3 at) {
    if (ParticleCount() >= settings.maxParticles) return false;
    particles_.push_back(Spawn(at));
    finishedReported_ = false;
    return true;
}

// Draws no random numbers, so it does not shift the sequence that Spawn uses. A lifetime of 0 is
// kept as given and ends at the next Step.
bool ParticleSystem::Emit(const EmitParams& params) {
    if (ParticleCount() >= settings.maxParticles) return false;
    Particle p;
    p.position = params.position;
    p.velocity = params.velocity;
    p.startLifetime = p.remainingLifetime = params.lifetime >= 0 ? params.lifetime : settings.startLifetime;
    p.size = params.size >= 0 ? params.size : settings.startSize;
    p.color = params.useColor ? params.color : settings.startColor;
    particles_.push_back(p);
    finishedReported_ = false;
    return true;
}

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
    particles_ = std::move(particles);
    // Keeps the first particles and drops the tail. A negative maximum counts as 0, since the cast
    // would turn it into a huge size.
    if (static_cast<int>(particles_.size()) > settings.maxParticles) particles_.resize(static_cast<std::size_t>(std::max(0, settings.maxParticles)));
}

Vec3 ParticleSystem::Noise(Vec3 p) const {
    float f = settings.noiseFrequency, t = noiseTime_ * 0.5f;
    // The y part samples the same field at an offset, so it does not simply repeat the x part.
    // Time moves through the third axis.
    return Vec3{ValueNoise(p.x * f, p.y * f, t), ValueNoise(p.x * f + 31.4f, p.y * f + 17.7f, t), 0} * settings.noiseStrength;
}

void ParticleSystem::Step(float dt) {
    if (dt < 0) dt = 0;
    noiseTime_ += dt;
    // Ageing first, so a particle edited to a lifetime of 0 dies at this step.
    for (auto& p : particles_) {
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) continue;
        p.velocity.y -= settings.gravity * dt;
        // Gravity stays in the particle's velocity, but the two additions below go into a copy;
        // stored, they would pile up with each step.
        Vec3 v = p.velocity;
        if (settings.velocityOverLifetimeEnabled) v += settings.velocityOverLifetime;
        if (settings.noiseEnabled) v += Noise(p.position);
        p.position += v * dt;
    }
    // Removed before emitting, so the freed places count toward maxParticles in this same step.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    // Newly emitted particles are then aged only by their share of the step.
    if (playing_) {
        // Carries the fraction over: 10 per second at 0.016 s adds 0.16 a step, so the seventh
        // step reaches 1.12, emits one and keeps 0.12.
        emitDebt_ += settings.emissionRate * std::max(0.f, rateMultiplier) * dt;
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
        cycleTime_ += dt;
        if (!settings.looping && cycleTime_ >= settings.duration) playing_ = false;
    }
    if (Finished() && !finishedReported_) {
        // Set before the call, so a callback that plays or emits again can re-arm the report.
        finishedReported_ = true;
        if (onFinished) onFinished();
    }
}

void ParticleSystem::AppendTo(DrawList& list, const SpriteDrawItem& prototype) const {
    for (const auto& p : particles_) {
        SpriteDrawItem item = prototype;
        float life = p.startLifetime > 0 ? Clamp01(p.remainingLifetime / p.startLifetime) : 0;
        float size = settings.sizeFadeOut ? p.size * life : p.size;
        Color c = prototype.color * p.color;
        // Alpha is full while at least a fifth of the life is left; at life 0.1 it is halved.
        if (settings.colorFadeOut) c.a *= Clamp01(life * 5);
        item.world = Mat4::TRS(p.position, Quat::Euler({0, 0, p.rotation}), {1, 1, 1});
        item.size = {size, size};
        item.pivot = {0.5f, 0.5f};
        item.color = c;
        list.Add(item);
    }
}

}  // namespace engine
