/*
 * Steps SmoothDamp at 60 Hz and checks the path it takes to a target, for floats and for vectors.
 * The caller owns the velocity: each call reads and rewrites it, so the same variable must be
 * passed on from frame to frame.
 */
#include "engine/camera/SmoothDamp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr float kDt = 1.f / 60.f;

TEST(SmoothDamp, ConvergesWithoutOvershoot) {
    struct Case {
        float from, to, smoothTime;
    };
    const Case cases[] = {{0, 10, 0.3f}, {5, -5, 3.f}, {0, 1e-3f, 1.f}, {2, 2, 1.f}, {0, 100, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to << " in " << c.smoothTime);
        float x = c.from, v = 0;
        // Its sign gives the direction of travel. From 5 to -5 it is -10: at x = -4 the product is
        // (-1) * (-10) = 10, but at x = -6 it is 1 * (-10) and fails.
        float side = c.to - c.from;
        for (int i = 0; i < 60 * 40; ++i) {
            x = SmoothDamp(x, c.to, v, c.smoothTime, kDt);
            ASSERT_GE((c.to - x) * side, 0.f) << "passed the target at frame " << i;
        }
        EXPECT_NEAR(x, c.to, 1e-3f);
    }
}

TEST(SmoothDamp, VelocityCarriesOverAndZeroTimeChangesNothing) {
    float v = 0;
    float x = SmoothDamp(0.f, 10.f, v, 1.f, kDt);
    EXPECT_GT(v, 0.f);
    float v2 = v;
    EXPECT_EQ(SmoothDamp(x, 10.f, v2, 1.f, 0.f), x);
    EXPECT_EQ(v2, v);
    // A second step with the carried velocity moves further than a fresh start would.
    float fresh = 0;
    EXPECT_GT(SmoothDamp(x, 10.f, v, 1.f, kDt) - x, SmoothDamp(x, 10.f, fresh, 1.f, kDt) - x);
}

TEST(SmoothDamp, MaxSpeedCapsTheMotion) {
    float x = 0, v = 0;
    // One second at a top speed of 2 covers about 2 units, whereas the distance to go is 100.
    for (int i = 0; i < 60; ++i) x = SmoothDamp(x, 100.f, v, 0.5f, kDt, 2.f);
    EXPECT_LE(x, 2.05f);
    EXPECT_GT(x, 1.f);
}

TEST(SmoothDamp, VectorsFollowTheLineToTheTarget) {
    Vec3 p{0, 0, -10}, v{};
    const Vec3 target{30, 40, -10};
    float step = 0;
    for (int i = 0; i < 600; ++i) {
        Vec3 next = SmoothDamp(p, target, v, 1.f, kDt);
        step = std::max(step, (next - p).Length());
        p = next;
        // The target offset is 30 to 40, so x * 4 equals y * 3 along the whole line.
        EXPECT_NEAR(p.x * 4.f, p.y * 3.f, 1e-3f);  // stays on the straight line
        EXPECT_EQ(p.z, -10.f);
    }
    EXPECT_NEAR(Distance(p, target), 0.f, 1e-2f);
    // Each axis moves as the float version would on its own.
    Vec2 q{0, 0}, qv{};
    float x = 0, xv = 0;
    for (int i = 0; i < 30; ++i) {
        q = SmoothDamp(q, Vec2{7, 0}, qv, 0.4f, kDt);
        x = SmoothDamp(x, 7.f, xv, 0.4f, kDt);
    }
    EXPECT_NEAR(q.x, x, 1e-5f);
    EXPECT_EQ(q.y, 0.f);
}

}  // namespace
}  // namespace engine
