// The CPU particle core: emission, editing live particles, modules, stop and finish.
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// Steps the particle simulation by hand, with no render device, and checks the particle list
// afterwards. The tests start from Quiet(), where nothing is emitted by itself and gravity is off,
// and switch on what they study, so that positions and counts can be worked out exactly. The order
// is to fill the definition, build the system from it, call Emit or Play, Step, and then read
// Particles().
ParticleEmitterDef Quiet() {
    ParticleEmitterDef d;
    d.playOnAwake = false;
    d.emissionRate = 0;
    d.gravity = 0;
    return d;
}

TEST(ParticleSystem, EmitOneMovesByVelocityAndDiesAtItsLifetime) {
    ParticleSystem ps(Quiet());
    ASSERT_TRUE(ps.Emit({.position = {1, 2, 0}, .velocity = {2, 0, 0}, .lifetime = 0.5f}));
    // A quarter second at 2 units a second moves x from 1 to 1.5 and leaves half of the lifetime.
    ps.Step(0.25f);
    ASSERT_EQ(ps.ParticleCount(), 1);
    EXPECT_NEAR(ps.Particles()[0].position.x, 1.5f, 1e-5f);
    EXPECT_NEAR(ps.Particles()[0].remainingLifetime, 0.25f, 1e-5f);
    // Brings the remaining lifetime to exactly 0, which must already remove the particle.
    ps.Step(0.25f);
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST(ParticleSystem, EmitAtTakesTheSystemsOwnMotionAndLookAtTheGivenPoint) {
    auto d = Quiet();
    d.startSpeed = 2;
    d.direction = {0, 1, 0};
    // No cone here and no spawn radius below: without random spread the velocity is exactly 2
    // upwards and the position exactly the given point.
    d.coneAngle = 0;
    d.startLifetime = 3;
    d.startSize = 0.4f;
    d.spawnRadius = 0;
    d.startColor = {1, 0, 0, 1};
    ParticleSystem ps(d);
    ps.position = {50, 50, 0};  // the emitter's own origin is not used
    ASSERT_TRUE(ps.EmitAt({-4, -5.4f, -9}));
    const Particle& p = ps.Particles()[0];
    EXPECT_EQ(p.position, (Vec3{-4, -5.4f, -9}));
    EXPECT_NEAR(p.velocity.y, 2, 1e-5f);
    EXPECT_NEAR(p.velocity.x, 0, 1e-5f);
    EXPECT_FLOAT_EQ(p.remainingLifetime, 3);
    EXPECT_FLOAT_EQ(p.size, 0.4f);
    EXPECT_EQ(p.color, (Color{1, 0, 0, 1}));
    // The cap is read from the live settings at each emission: with one particle alive, lowering
    // it to 1 makes the next EmitAt return false.
    ps.settings.maxParticles = 1;
    EXPECT_FALSE(ps.EmitAt({0, 0, 0})) << "full";
}

TEST(ParticleSystem, RandomSizesAndColoursStayBetweenTheirBounds) {
    auto d = Quiet();
    d.startSize = 0.5f;
    d.startSizeMax = 1.5f;
    d.randomStartColor = true;
    d.startColor = {1, 0, 0.2f, 1};
    // Blue is the same in both colours, so it must come out as 0.2 whatever the random mix.
    d.startColor2 = {0.2f, 1, 0.2f, 0.5f};
    ParticleSystem ps(d);
    for (int i = 0; i < 50; ++i) ps.EmitAt({});
    // Start values beyond the opposite bounds, so the first particle replaces both.
    float smallest = 2, largest = 0;
    for (const Particle& p : ps.Particles()) {
        smallest = std::min(smallest, p.size);
        largest = std::max(largest, p.size);
        EXPECT_GE(p.color.r, 0.2f);
        EXPECT_LE(p.color.r, 1.f);
        EXPECT_LE(p.color.g, 1.f);
        EXPECT_FLOAT_EQ(p.color.b, 0.2f);
        EXPECT_GE(p.color.a, 0.5f);
    }
    EXPECT_GE(smallest, 0.5f);
    EXPECT_LE(largest, 1.5f);
    // A constant or barely varying size would pass the two bounds above but not this.
    EXPECT_GT(largest - smallest, 0.5f) << "spread over the range";
    EXPECT_NE(ps.Particles()[0].color, ps.Particles()[1].color);
}

TEST(ParticleSystem, WrittenParticlesTakeEffect) {
    ParticleSystem ps(Quiet());
    ps.Emit({.position = {0, 0, 0}, .lifetime = 10});
    ps.Emit({.position = {5, 0, 0}, .lifetime = 10});
    // Particles() gives the live list, so writes to it count from the next Step.
    ps.Particles()[0].velocity = {0, 4, 0};
    // The particle stays in the list until that Step removes it.
    ps.Particles()[1].remainingLifetime = 0;  // killed by the caller
    ps.Step(0.5f);
    ASSERT_EQ(ps.ParticleCount(), 1);
    // Half a second at 4 units a second; the survivor is the one that was given a velocity.
    EXPECT_NEAR(ps.Particles()[0].position.y, 2.f, 1e-5f);
}

TEST(ParticleSystem, MaxCountCapsEmissionAndRateMultiplierScalesIt) {
    struct Case { int max; float rate, multiplier; float seconds; int want; };
    // The first row would emit 100 in its second but stops at the cap of 15; the third gives 10 *
    // 2.5 = 25.
    const Case cases[] = {{15, 100, 1, 1, 15}, {1000, 10, 1, 1, 10}, {1000, 10, 2.5f, 1, 25}, {1000, 10, 0, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiplier);
        auto d = Quiet();
        d.maxParticles = c.max;
        d.emissionRate = c.rate;
        // Far longer than the run, so no particle dies and the count equals the number emitted.
        d.startLifetime = 100;
        ParticleSystem ps(d);
        ps.rateMultiplier = c.multiplier;
        ps.Play();
        // At 10 a second a step is worth a sixth of a particle, so the fractions must add up
        // across steps or nothing would appear.
        for (int i = 0; i < 60; ++i) ps.Step(c.seconds / 60);
        EXPECT_EQ(ps.ParticleCount(), c.want);
    }
    ParticleSystem full(Quiet());
    full.settings.maxParticles = 1;
    EXPECT_TRUE(full.Emit(EmitParams{}));
    EXPECT_FALSE(full.Emit(EmitParams{}));
}

TEST(ParticleSystem, StopLetsParticlesPlayOutThenFinishesOnce) {
    auto d = Quiet();
    d.emissionRate = 20;
    d.startLifetime = 0.5f;
    ParticleSystem ps(d);
    int finished = 0;
    ps.onFinished = [&] { ++finished; };
    ps.Play();
    ps.Step(0.2f);
    ASSERT_GT(ps.ParticleCount(), 0);
    ps.Stop();
    // Stop ends the emission only; particles are still alive, so the system isn't finished yet.
    EXPECT_FALSE(ps.Finished());
    // One second outlasts the 0.5 lifetime; the steps left over check that onFinished isn't called
    // again.
    for (int i = 0; i < 10; ++i) ps.Step(0.1f);
    EXPECT_TRUE(ps.Finished());
    EXPECT_EQ(finished, 1);
    ps.Play();
    EXPECT_FALSE(ps.Finished()) << "playing again";
}

TEST(ParticleSystem, NonLoopingCycleEndsByItself) {
    auto d = Quiet();
    d.emissionRate = 10;
    d.looping = false;
    d.duration = 1;
    d.startLifetime = 0.25f;
    ParticleSystem ps(d);
    ps.Play();
    // Two seconds cover the 1 second cycle and the 0.25 seconds its last particle may live on.
    for (int i = 0; i < 120; ++i) ps.Step(1.f / 60);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.Finished());
}

TEST(ParticleSystem, NoiseAndVelocityOverLifetimeSwitches) {
    auto run = [](bool noise, bool vol) {
        auto d = Quiet();
        d.noiseEnabled = noise;
        // Strength and velocity are set in every run, so the plain run also shows that the
        // switches turn them off.
        d.noiseStrength = 2;
        d.velocityOverLifetimeEnabled = vol;
        d.velocityOverLifetime = {0, -3, 0};
        ParticleSystem ps(d);
        ps.Emit({.position = {0.3f, 0.7f, 0}, .velocity = {1, 0, 0}, .lifetime = 10});
        for (int i = 0; i < 30; ++i) ps.Step(1.f / 60);
        return ps.Particles()[0].position;
    };
    Vec3 plain = run(false, false), noisy = run(true, false), vol = run(false, true);
    // Thirty frames are half a second: 0.3 + 1 * 0.5 = 0.8.
    EXPECT_NEAR(plain.x, 0.8f, 1e-4f);
    EXPECT_NEAR(plain.y, 0.7f, 1e-4f);
    EXPECT_GT(Distance(plain, noisy), 1e-3f);
    EXPECT_EQ(noisy, run(true, false)) << "noise is deterministic";
    EXPECT_NEAR(vol.y, 0.7f - 1.5f, 1e-4f);
    // Velocity over lifetime adds to the particle's own: x still moves by half a unit.
    EXPECT_NEAR(vol.x, 0.8f, 1e-4f);
}

TEST(ParticleSystem, DrawsOneSpritePerParticle) {
    ParticleSystem ps(Quiet());
    ps.Emit({.position = {1, 1, 0}, .size = 0.5f});
    ps.Emit({.position = {2, 1, 0}, .size = 0.5f});
    DrawList list;
    // The prototype gives what the sprites share, such as the sorting order; place and size come
    // from the particle.
    SpriteDrawItem proto;
    proto.sortingOrder = 3;
    ps.AppendTo(list, proto);
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_EQ(list.Items()[1].sortingOrder, 3);
    EXPECT_NEAR(ItemBounds(list.Items()[1]).Center().x, 2, 1e-5f);
    EXPECT_NEAR(list.Items()[1].size.x, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine
