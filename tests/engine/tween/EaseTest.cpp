/*
 * Pins the easing curves to their end points and to values worked out by hand, then checks the
 * optional parameters and the conversion between curves and names. EaseValue maps a time to a
 * progress value that may leave [0, 1] on the way, as the Back and Elastic curves do. Loops over
 * the whole enum rely on its values running without gaps from 0 to Ease::Count, so a newly added
 * curve is covered by them without a change here.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        auto e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_NEAR(EaseValue(e, 0.f), 0.f, 1e-6f);
        EXPECT_NEAR(EaseValue(e, 1.f), 1.f, 1e-6f);
        // Outside [0, 1] the curve holds its end values.
        EXPECT_NEAR(EaseValue(e, -0.5f), 0.f, 1e-6f);
        EXPECT_NEAR(EaseValue(e, 1.5f), 1.f, 1e-6f);
    }
}

// Samples curves where the result is easy to derive. InOutQuad at 0.25 is 2 * 0.25² = 0.125, and
// at 0.75 it mirrors to 1 - 0.125 = 0.875. InExpo at 0.5 is 2^-5 = 0.03125. The In and Out forms
// mirror each other, so the two Bounce values add up to 1, as do the two Elastic ones.
TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},   // dips below the start
        {Ease::OutBack, 0.5f, 1.0876975f},   // overshoots the end
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, BackOvershootParameter) {
    // Overshoot 0 is a plain cubic.
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, 0.f), 0.125f, 1e-6f);
    // A larger overshoot swings further past the end: 3 gives 1.25 at the midpoint, against about
    // 1.088 by default.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.5f, 3.f), EaseValue(Ease::OutBack, 0.5f));
}

TEST(Ease, FlashCountsAndDecay) {
    struct Case {
        Ease ease;
        // Count and period go in as the third and fourth arguments of EaseValue; the third is the
        // slot that holds the overshoot for Back curves.
        float t, count, period, expected;
    };
    // The count splits the time into equal legs that run up and down in turn. With 4 legs, t =
    // 0.25 ends the first at 1 and t = 0.125 is halfway up it. InFlash, OutFlash and InOutFlash
    // shape each leg: with 2 legs, t = 0.25 is halfway along, so InFlash gives 0.5² = 0.25.
    const Case cases[] = {
        {Ease::Flash, 0.5f, kEaseDefaultParam, kEaseDefaultParam, 0.5f},  // one flash = a straight run
        {Ease::Flash, 0.5f, 2, 0, 1.f},                                  // there and back
        {Ease::Flash, 1.f, 2, 0, 0.f},                                   // an even count ends on the start
        {Ease::Flash, 1.f, 3, 0, 1.f},
        {Ease::Flash, 0.25f, 4, 0, 1.f},
        {Ease::Flash, 0.125f, 4, 0, 0.5f},
        {Ease::Flash, 0.5f, 2, 1, 0.5f},                                 // decay halves the swing mid-way
        {Ease::InFlash, 0.25f, 2, 0, 0.25f},
        {Ease::OutFlash, 0.25f, 2, 0, 0.75f},
        {Ease::InOutFlash, 0.375f, 2, 0, 0.875f},
        {Ease::Flash, 0.5f, 2.4f, 0, 1.f},                               // counts round
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " t=" + std::to_string(c.t) + " n=" + std::to_string(c.count));
        EXPECT_NEAR(EaseValue(c.ease, c.t, c.count, c.period), c.expected, 1e-5f);
    }
}

TEST(Ease, NamesRoundTripAndParseLoosely) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        auto e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(e)));
        // Also requires every curve to have a name of its own, since two sharing one could not
        // both come back.
        EXPECT_EQ(EaseFromName(EaseName(e)), e);
    }
    EXPECT_EQ(EaseFromName("outexpo"), Ease::OutExpo);
    EXPECT_EQ(EaseFromName("INOUTFLASH"), Ease::InOutFlash);
    EXPECT_EQ(EaseFromName("Default"), kDefaultEase);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    // Letter case is ignored, but the whole name must match; one extra letter gives no curve
    // instead of the nearest or the default.
    EXPECT_EQ(EaseFromName("OutExpoo"), std::nullopt);
    EXPECT_EQ(EaseFromName(""), std::nullopt);
}

}  // namespace
}  // namespace engine
