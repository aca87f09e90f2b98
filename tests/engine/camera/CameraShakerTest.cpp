/*
 * Drives CameraShaker with a fixed 60 Hz step and checks the offsets it produces. A shake enters
 * through ShakeOnce, moves on with Update, and is read back as an Offset or through Apply, which
 * adds it to a position. The registry tests then reach shakers by name, where the registry does
 * not keep a shaker alive and can be stilled as a whole.
 */
#include "engine/camera/CameraShaker.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace engine {
namespace {

constexpr float kDt = 1.f / 60.f;

TEST(CameraShaker, ShakesMoveThenEndExactlyWhereTheyBegan) {
    struct Case {
        float magnitude, roughness, fadeIn, fadeOut;
    };
    // The game's own shakes, and one with a fade-in.
    const Case cases[] = {{0.7f, 20, 0, 0.5f}, {1, 20, 0, 1}, {0.5f, 30, 0, 8}, {1.5f, 30, 0, 15},
                          {0.8f, 10, 0, 0.7f}, {1, 10, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.magnitude << ", " << c.roughness << ", " << c.fadeIn << ", "
                                          << c.fadeOut);
        CameraShaker shaker;
        shaker.ShakeOnce(c.magnitude, c.roughness, c.fadeIn, c.fadeOut);
        if (c.fadeIn > 0) {
            EXPECT_EQ(shaker.Offset(), ShakeOffset{});  // fades in from rest
        }
        // Total life in frames: for {0.7, 20, 0, 0.5} that is 0.5 * 60 = 30. The loop makes 29
        // updates so the shake is still running throughout, and two more follow, one past the end,
        // so rounding in the summed steps cannot leave it alive.
        const int frames = static_cast<int>(std::lround((c.fadeIn + c.fadeOut) / kDt));
        float largest = 0;
        for (int i = 0; i < frames - 1; ++i) {
            shaker.Update(kDt);
            const ShakeOffset& o = shaker.Offset();
            largest = std::max({largest, std::abs(o.position.x), std::abs(o.position.y)});
            EXPECT_LE(std::abs(o.position.x), c.magnitude * shaker.settings.positionInfluence.x);
            EXPECT_LE(std::abs(o.rotation), c.magnitude * shaker.settings.rotationInfluence);
        }
        // Without a lower bound, a shaker that never moved would pass the limits above.
        EXPECT_GT(largest, 0.05f * c.magnitude * shaker.settings.positionInfluence.x);
        shaker.Update(kDt);
        shaker.Update(kDt);
        EXPECT_EQ(shaker.ActiveShakes(), 0);
        EXPECT_EQ(shaker.Offset(), ShakeOffset{});
    }
}

TEST(CameraShaker, OverlappingShakesSumAndLastUntilTheLongest) {
    CameraShaker both, shortOnly;
    both.ShakeOnce(1, 20, 0, 0.5f);
    shortOnly.ShakeOnce(1, 20, 0, 0.5f);
    both.ShakeOnce(1, 20, 0, 1.f);
    both.Update(kDt);
    shortOnly.Update(kDt);
    EXPECT_NE(both.Offset(), shortOnly.Offset());
    // With the update above this makes 41 frames, about 0.68 s: the 0.5 s shake is over and the 1
    // s one still runs. Twenty more make 61 frames, just past 1 s.
    for (int i = 0; i < 40; ++i) both.Update(kDt);
    EXPECT_EQ(both.ActiveShakes(), 1);
    EXPECT_NE(both.Offset(), ShakeOffset{});
    for (int i = 0; i < 20; ++i) both.Update(kDt);
    EXPECT_EQ(both.Offset(), ShakeOffset{});
}

TEST(CameraShaker, StopAllLeavesThePoseUntouchedAtOnce) {
    CameraShaker shaker;
    shaker.ShakeOnce(1, 20, 0, 1);
    shaker.Update(kDt);
    // Shows that the shake really displaces this position; otherwise the equality after StopAll
    // would prove nothing.
    ASSERT_NE(shaker.Apply({1, 2, 3}), (Vec3{1, 2, 3}));
    shaker.StopAll();
    EXPECT_EQ(shaker.Apply({1, 2, 3}), (Vec3{1, 2, 3}));
    EXPECT_EQ(shaker.ActiveShakes(), 0);
}

TEST(CameraShaker, SameSeedSameShake) {
    CameraShaker a, b, other(ShakeSettings{{0.25f, 0.25f}, 1.f, 99});
    for (CameraShaker* s : {&a, &b, &other}) s->ShakeOnce(1, 20, 0, 1);
    // The three are updated in turn within each frame, so a and b would drift apart if they drew
    // from one shared random sequence.
    for (int i = 0; i < 10; ++i)
        for (CameraShaker* s : {&a, &b, &other}) s->Update(kDt);
    EXPECT_EQ(a.Offset(), b.Offset());
    EXPECT_NE(a.Offset(), other.Offset());
}

TEST(CameraShakers, NamesReadAbsentOnceTheirOwnerIsGone) {
    CameraShakers registry;
    auto crow = std::make_shared<CameraShaker>();
    registry.Register("crow_camera", crow);
    EXPECT_TRUE(registry.ShakeOnce("crow_camera", 0.7f, 20, 0, 0.5f));
    EXPECT_EQ(crow->ActiveShakes(), 1);

    auto reloaded = std::make_shared<CameraShaker>();
    // Registering a name again replaces its shaker, even while the earlier one is still alive.
    registry.Register("crow_camera", reloaded);
    EXPECT_EQ(registry.Find("crow_camera"), reloaded);

    reloaded.reset();
    Log::ClearRecord();
    EXPECT_EQ(registry.Find("crow_camera"), nullptr);
    EXPECT_FALSE(registry.ShakeOnce("crow_camera", 1, 20, 0, 1));
    EXPECT_FALSE(registry.ShakeOnce("cat_camera", 1, 20, 0, 1));
    // One entry for each failed ShakeOnce. The record was cleared before Find, so Find on an
    // absent name must log nothing.
    EXPECT_EQ(Log::Record().size(), 2u);
}

TEST(CameraShakers, StilledTheyEndWhatRunsAndStartNothingUntilLetGo) {
    CameraShakers registry;
    auto crow = std::make_shared<CameraShaker>();
    registry.Register("crow_camera", crow);
    ASSERT_TRUE(registry.ShakeOnce("crow_camera", 1, 20, 0, 5));
    crow->Update(kDt);
    registry.Still(true);
    EXPECT_EQ(crow->ActiveShakes(), 0);
    EXPECT_EQ(crow->Apply({1, 2, 3}), (Vec3{1, 2, 3}));
    Log::ClearRecord();
    EXPECT_TRUE(registry.ShakeOnce("crow_camera", 1, 20, 0, 5)) << "asked for in order, only not played";
    crow->Update(kDt);
    EXPECT_EQ(crow->Apply({1, 2, 3}), (Vec3{1, 2, 3}));
    EXPECT_TRUE(Log::Record().empty());
    registry.Still(false);
    registry.ShakeOnce("crow_camera", 1, 20, 0, 5);
    // Exactly one: the request made while stilled was dropped, not kept for later, or there would
    // be two.
    EXPECT_EQ(crow->ActiveShakes(), 1);
    registry.Still(true);
    registry.Clear();
    EXPECT_FALSE(registry.Stilled()) << "a new engine starts unstilled";
}

}  // namespace
}  // namespace engine
