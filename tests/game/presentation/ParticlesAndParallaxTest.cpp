// Ambient edge emitters, the orb's cloud (pull, freeze, release, explosion) and parallax layers.
#include "engine/render/Camera.h"
#include "engine/render/ParticleComponent.h"
#include "engine/render/RenderSystem.h"
#include "game/presentation/BalloonParticle.h"
#include "game/presentation/DandelionParticle.h"
#include "game/presentation/OrbParticles.h"
#include "game/presentation/ParallaxObject.h"
#include "tests/game/support/GameFixture.h"

#include <cmath>

namespace game::test {
namespace {

using engine::Vec3;

// Gives tests a render system without a window, cameras with a known view, and particle systems
// that change only through the component under test.
class ParticlesTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::InstallRenderSystem(*engine, nullptr);  // cameras at 1280x720
    }
    // A half height of 5.4 at 1280x720 gives a half width of 5.4 * 16 / 9 = 9.6, the figures the
    // edge checks rely on. The tag matters to the parallax test, whose layers are never handed a
    // camera.
    engine::Camera* MakeCamera(const std::string& name, Vec3 at, bool main = false) {
        auto* go = Make(name);
        if (main) go->tag("MainCamera");
        go->transform().position(at);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographicSize(5.4f);
        return cam;
    }
    /// A particle system that emits nothing by itself and whose particles stay where they are put.
    engine::ParticleEmitter* StillSystem(engine::GameObject* go) {
        auto* ps = go->AddComponent<engine::ParticleEmitter>();
        ps->playOnAwake = false;
        ps->emissionRate = 0;
        ps->startSpeed = 0;
        // Far longer than the ambient test runs, about 9 s for the seeds, so no particle expires
        // and the count can only rise.
        ps->startLifetime = 100;
        return ps;
    }
    // Length in the plane; z is ignored.
    static float Length2(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
};

// The first particle comes at 0.5 s, then one per interval. For balloons that is 0.5, 1.1, 1.7,
// 2.3 and 2.9 s, checked at 0.45 (none), 0.55 (one), 1.05 (still one), 1.15 (two) and 2.95 (five).
// Checking on both sides of a drop catches a clock that runs early as well as one that runs late.
TEST_F(ParticlesTest, AmbientEmittersDropOneParticleOnTheirEdgeOnTheirClock) {
    struct Case {
        const char* name;
        bool balloon;
        float interval;
    };
    for (const Case& c : {Case{"balloons: bottom edge of the crow view", true, 0.6f}, Case{"seeds: left edge of the cat view", false, 2.f}}) {
        SCOPED_TRACE(c.name);
        // Placed off the origin so that an emitter which ignores the camera's position misses the
        // edge.
        engine::Camera* cam = MakeCamera(c.name, {3, 1, -10});
        auto* go = Make("Emitter");
        // Kept inactive until the camera is assigned, since enabling the object starts the clock.
        go->SetActive(false);
        engine::ParticleEmitter* ps = StillSystem(go);
        if (c.balloon) go->AddComponent<BalloonParticle>()->CrowCamera = cam;
        else go->AddComponent<DandelionParticle>()->CatCamera = cam;
        go->SetActive(true);
        StepSeconds(0.45f);
        EXPECT_EQ(ps->particleCount(), 0);
        StepSeconds(0.1f);
        ASSERT_EQ(ps->particleCount(), 1) << "the first one after half a second";
        StepSeconds(c.interval - 0.1f);
        EXPECT_EQ(ps->particleCount(), 1);
        StepSeconds(0.1f);
        EXPECT_EQ(ps->particleCount(), 2);
        StepSeconds(3 * c.interval);
        EXPECT_EQ(ps->particleCount(), 5);
        // 1280x720 at size 5.4: the view spans x 3 ± 9.6, y 1 ± 5.4.
        for (const auto& p : ps->particles()) {
            EXPECT_FLOAT_EQ(p.position.z, -9) << "one unit in front of the camera";
            if (c.balloon) {
                // The bottom edge is at y = -4.4, with x running from -6.6 to 12.6. For the seeds
                // the left edge is at x = -6.6, with y from -4.4 to 6.4.
                EXPECT_NEAR(p.position.y, 1 - 5.4f, 1e-4f);
                EXPECT_GE(p.position.x, 3 - 9.6f - 1e-4f);
                EXPECT_LT(p.position.x, 3 + 9.6f);
            } else {
                EXPECT_NEAR(p.position.x, 3 - 9.6f, 1e-4f);
                EXPECT_GE(p.position.y, 1 - 5.4f - 1e-4f);
                EXPECT_LT(p.position.y, 1 + 5.4f);
            }
        }
        EXPECT_NE(ps->particles()[0].position, ps->particles()[1].position) << "random points along the edge";
        // The five particles survive the switch and a sixth comes half a second later. For the
        // seeds a clock that ran on would not drop one until 10.5 s, while this check is made at
        // about 9.1 s.
        go->SetActive(false);
        go->SetActive(true);
        StepSeconds(0.55f);
        EXPECT_EQ(ps->particleCount(), 6) << "switched off and on: the clock starts again";
        engine->world().Destroy(go);
        engine->world().Destroy(&cam->gameObject());
        StepFrames(1);
    }
}

class OrbTest : public ParticlesTest {
protected:
    engine::GameObject* orb = nullptr;
    engine::ParticleEmitter* ps = nullptr;
    OrbParticles* cloud = nullptr;
    void SetUp() override {
        ParticlesTest::SetUp();
        // Goes through a helper because the explosion case needs a second orb. Each call points
        // orb, ps and cloud at the new one.
        MakeOrb();
    }
    /// An orb at (2, 1) with 18 particles on its circle, drifting (noise and velocity over lifetime on).
    void MakeOrb() {
        orb = Make("Orb");
        orb->transform().position({2, 1, 0});
        orb->SetActive(false);
        ps = StillSystem(orb);
        ps->velocityOverLifetimeEnabled = true;
        ps->noiseEnabled = true;
        cloud = orb->AddComponent<OrbParticles>();
        orb->SetActive(true);
        // Eighteen steps of 20 degrees close the circle exactly once. The particles are emitted by
        // hand, as the system has an emission rate of 0.
        for (int i = 0; i < 18; ++i) cloud->ParticleEmissionFunction();
    }
};

TEST_F(OrbTest, EmissionWalksTheCircleAndThePullRunsOnlyWhileEnabled) {
    ps->noiseEnabled = ps->velocityOverLifetimeEnabled = false;  // only the pull moves them
    // The object is active but the component is switched off, so the direct emission calls in the
    // fixture work without its update.
    EXPECT_FALSE(cloud->enabled()) << "off until the orb's events switch it on";
    EXPECT_FLOAT_EQ(cloud->AngleVariable, 360);
    ASSERT_EQ(ps->particleCount(), 18);
    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(i);
        // The angle advances before a particle is placed, so particle 0 sits at 20 degrees and
        // particle 17 at 360. The radius is 3, and each axis may stray by up to 0.5.
        const float a = (i + 1) * 20 * engine::kDeg2Rad;
        const Vec3 p = ps->particles()[static_cast<std::size_t>(i)].position;
        EXPECT_NEAR(p.x, 2 + 3 * std::cos(a), 0.5f + 1e-4f);
        EXPECT_NEAR(p.y, 1 + 3 * std::sin(a), 0.5f + 1e-4f);
    }
    const Vec3 before = ps->particles()[0].position;
    // With noise and drift off, any movement in these frames would mean that the pull runs while
    // disabled.
    StepFrames(5);
    EXPECT_EQ(ps->particles()[0].position, before);

    // It lies 0.02 from the centre and one step is 0.03. A pull that did not stop at the centre
    // would carry it past, to x = 1.99.
    ps->particles()[1].position = {2.02f, 1, 0};  // closer than one step
    cloud->enabled(true);
    StepFrames(1);
    const Vec3 after = ps->particles()[0].position;
    // Compares distances to the orb instead of positions, so the check holds wherever the random
    // offset put the particle.
    EXPECT_NEAR(Length2(before - Vec3{2, 1, 0}) - Length2(after - Vec3{2, 1, 0}), 0.03f, 1e-4f);
    EXPECT_EQ(ps->particles()[1].position, (Vec3{2, 1, 0})) << "placed exactly on the orb";
}

TEST_F(OrbTest, FrozenCloudStandsStillThenIsReleasedOrBlownApart) {
    for (bool explosion : {false, true}) {
        SCOPED_TRACE(explosion ? "explosion" : "release");
        // The release pass has used up the first cloud, so the explosion starts with 18 new
        // particles.
        if (explosion) MakeOrb();  // a fresh orb beside the first one
        // The still system gives particles no speed, so without this the check that freezing
        // clears the velocity would prove nothing.
        for (auto& p : ps->particles()) p.velocity = {1, 1, 0};
        cloud->OnOrbClickedParticle();
        EXPECT_FALSE(ps->noiseEnabled);
        EXPECT_FALSE(ps->velocityOverLifetimeEnabled);
        for (const auto& p : ps->particles()) {
            EXPECT_EQ(p.velocity, Vec3{});
            EXPECT_FLOAT_EQ(p.remainingLifetime, 10);
        }
        StepSeconds(2);
        EXPECT_EQ(ps->particleCount(), 18) << "frozen particles outlive their own lifetime";

        cloud->OnOrbClickReleasedParticle(explosion);
        EXPECT_TRUE(ps->noiseEnabled);
        // One direction per particle is drawn in both cases, even though a plain release does not
        // use them for speed.
        EXPECT_EQ(cloud->RandomExplosionDirection.size(), 18u);
        float fastest = 0;
        for (const auto& p : ps->particles()) {
            EXPECT_FLOAT_EQ(p.remainingLifetime, 1);
            // The maximum serves both branches: at most 20 bounds each particle in an explosion,
            // and exactly 0 means that none moved in a release.
            fastest = std::max(fastest, Length2(p.velocity));
        }
        if (explosion) {
            EXPECT_GT(fastest, 1);
            EXPECT_LE(fastest, 20 + 1e-3f);
        } else {
            EXPECT_EQ(fastest, 0) << "released in place";
        }
        StepSeconds(0.9f);
        // Noise comes back at the release itself, but velocity over lifetime waits until the
        // remaining second has run out. The checks at 0.9 s and 1.1 s stand on either side of that
        // moment.
        EXPECT_FALSE(ps->velocityOverLifetimeEnabled) << "not before the second is over";
        EXPECT_TRUE(orb->activeSelf());
        StepSeconds(0.2f);
        if (explosion) {
            EXPECT_FALSE(orb->activeSelf()) << "the orb is gone";
        } else {
            EXPECT_EQ(ps->particleCount(), 0) << "the old cloud has ended";
            EXPECT_TRUE(ps->velocityOverLifetimeEnabled);
            EXPECT_TRUE(orb->activeSelf());
        }
    }
}

TEST_F(ParticlesTest, ParallaxFollowsItsShareOfTheCameraMove) {
    engine::Camera* cam = MakeCamera("Main Camera", {0, 0, -10}, true);
    struct Case {
        const char* name;
        float fx, fy;
        Vec3 want;
    };
    // The camera moves by (4, -2), and a layer ends at its start plus factor times move. For the
    // last case that is 1 + 0.5 * 4 = 3 and 2 + 0.25 * -2 = 1.5. Depth stays at 5.
    const Case cases[] = {
        {"factors 0: fixed in the world", 0, 0, {1, 2, 5}},
        {"factors 1: moves with the camera", 1, 1, {5, 0, 5}},
        {"half and a quarter", 0.5f, 0.25f, {3, 1.5f, 5}},
    };
    std::vector<std::pair<ParallaxObject*, const Case*>> layers;
    for (const Case& c : cases) {
        auto* go = Make(c.name);
        go->transform().position({1, 2, 5});
        // The factors are set while the layer is inactive, and it is enabled with the camera still
        // at the origin, so the whole later move counts.
        go->SetActive(false);
        auto* p = go->AddComponent<ParallaxObject>();
        p->factorX = c.fx;
        p->factorY = c.fy;
        go->SetActive(true);
        layers.emplace_back(p, &c);
    }
    const Vec3 screenBefore = cam->WorldToScreenPoint({1, 2, 5});
    cam->transform().position({4, -2, -10});
    StepFrames(1);
    for (auto& [p, c] : layers) {
        SCOPED_TRACE(c->name);
        const Vec3 at = p->transform().position();
        EXPECT_NEAR(at.x, c->want.x, 1e-5f);
        EXPECT_NEAR(at.y, c->want.y, 1e-5f);
        EXPECT_NEAR(at.z, c->want.z, 1e-5f);
    }
    // Index 1 is the layer with factors 1, whose start position was projected before the camera
    // moved.
    const Vec3 screenAfter = cam->WorldToScreenPoint(layers[1].first->transform().position());
    EXPECT_NEAR(screenAfter.x, screenBefore.x, 1e-3f) << "factor 1 keeps its place on screen";
    EXPECT_NEAR(screenAfter.y, screenBefore.y, 1e-3f);
}

}  // namespace
}  // namespace game::test
