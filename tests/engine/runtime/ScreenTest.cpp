/*
 * Checks how Screen answers a requested size: kept when the display and driver can show it,
 * otherwise replaced by one of the display's modes with a warning. A fake backend supplies the
 * modes and the driver limit and records what is applied. Screen is static, so the fixture resets
 * it before and after each test.
 */
#include "engine/runtime/Screen.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    // Sizes that reached the backend, in call order.
    std::vector<std::pair<int, int>> applied;
    void SetUp() override {
        Log::ClearRecord();
        Screen::Reset();
        // A display of three modes whose driver draws at most 2048 pixels high.
        Use({{2560, 1440, 144}, {1920, 1080, 60}, {800, 600, 60}}, {16384, 2048});
    }
    void TearDown() override { Screen::Reset(); }
    void Use(std::vector<Resolution> modes, Vec2 driverLimit) {
        ScreenBackend b;
        // The comma expression records the size and then reports success. The lambda captures the
        // fixture, so it must not be called once the test object is gone.
        b.setResolution = [this](int w, int h, FullScreenMode, int) { return applied.emplace_back(w, h), true; };
        b.resolutions = [modes] { return modes; };
        b.maxDrawableSize = [driverLimit] { return driverLimit; };
        Screen::SetBackend(std::move(b));
    }
};

TEST_F(ScreenTest, SizesBeyondTheDisplayOrTheDriverBecomeTheClosestMode) {
    struct Case { int w, h; bool shown; Resolution applied; };
    const Case cases[] = {
        {1280, 720, true, {1280, 720, 0}},      // any window size within bounds
        {2560, 1440, true, {2560, 1440, 0}},
        {100000000, 720, false, {2560, 1440, 144}},  // the widest mode: least change once brought in bounds
        {1000, 3000, false, {800, 600, 60}},          // brought to 1000x1440 first, then the nearest
        {2147483647, 2147483647, false, {2560, 1440, 144}},
        {99999, 1, false, {2560, 1440, 144}},
        {0, 0, false, {800, 600, 60}},
        {-1280, 720, false, {800, 600, 60}},
        {900, 700, true, {900, 700, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        applied.clear();
        EXPECT_EQ(Screen::CanShow(c.w, c.h), c.shown);
        Screen::SetResolution(c.w, c.h, FullScreenMode::Windowed, 0);
        // A refused size must reach the backend once, already replaced, and not first as asked and
        // then again as corrected.
        ASSERT_EQ(applied.size(), 1u);
        EXPECT_EQ(applied[0], std::make_pair(c.applied.width, c.applied.height));
        // An accepted size keeps the requested refresh rate of 0, while a replacement carries its
        // mode's own, such as 144 for 2560x1440.
        EXPECT_EQ(Screen::currentResolution(), c.applied);
    }
    bool logged = false;
    for (auto& e : Log::Record())
        logged |= e.level == LogLevel::Warning &&
                  e.text == "Screen resolution 100000000x720 cannot be shown here; using 2560x1440 instead.";
    EXPECT_TRUE(logged);
}

TEST_F(ScreenTest, TheDriverLimitBoundsEvenADisplayModeItCannotDraw) {
    Use({{7680, 4320, 60}, {1920, 1080, 60}}, {4096, 4096});
    // The display lists this mode, but 7680 and 4320 both exceed 4096, which leaves 1920x1080 as
    // the only candidate.
    EXPECT_FALSE(Screen::CanShow(7680, 4320));
    EXPECT_EQ(Screen::ClosestMode(7680, 4320), (Resolution{1920, 1080, 60}));
}

}  // namespace
}  // namespace engine::test
