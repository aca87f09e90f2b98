/*
 * Evaluates easing curves and maps them to and from their names. EaseValue clamps the time, then
 * picks a formula by enumerator; the elastic, bounce and flash shapes are worked out in helpers of
 * their own. Most in-out curves are built from their "in" half by one folding lambda. NaN stands
 * for "not given" in both parameters, and each curve fills in its own default. Both name functions
 * read a single table laid out in enum order.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Vec.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

// Indexed by the enumerator's value, so the order must match the enum. The size comes from
// Ease::Count: a new enumerator without a name here would leave an empty last entry.
constexpr std::array<std::string_view, static_cast<std::size_t>(Ease::Count)> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
    "Flash", "InFlash", "OutFlash", "InOutFlash",
};

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(Ease e, float t, float amplitude, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    // An amplitude below 1 would push 1 / a outside the domain of asin.
    float a = std::isnan(amplitude) || amplitude < 1 ? 1.f : amplitude;
    float p = std::isnan(period) || period <= 0 ? (e == Ease::InOutElastic ? 0.45f : 0.3f) : period;
    // Phase shift that makes wave(0) equal -1, so OutElastic starts at exactly -1 + 1 = 0. With a
    // = 1 it is a quarter period.
    float s = p / (2 * kPi) * std::asin(1 / a);
    auto wave = [&](float u) { return a * std::sin((u - s) * 2 * kPi / p); };
    switch (e) {
        case Ease::InElastic: return -std::exp2(10 * (t - 1)) * wave(t - 1);
        case Ease::OutElastic: return std::exp2(-10 * t) * wave(t) + 1;
        default:
            t *= 2;
            if (t < 1) return -0.5f * std::exp2(10 * (t - 1)) * wave(t - 1);
            return 0.5f * std::exp2(-10 * (t - 1)) * wave(t - 1) + 1;
    }
}

// Flashes: a triangle wave between 0 and 1 with one edge per flash, each edge shaped by the
// curve's in/out variant; a positive period shrinks the swings about the resting value.
float Flash(Ease e, float t, float count, float period) {
    int n = std::isnan(count) ? 1 : std::max(1, static_cast<int>(std::lround(count)));
    float decay = std::isnan(period) ? 0.f : std::clamp(period, 0.f, 1.f);
    float s = t * n;
    // At t = 1, s equals n; the cap keeps that moment in the last edge with u = 1 instead of
    // opening a new one.
    int k = std::min(static_cast<int>(s), n - 1);
    float u = s - k;
    switch (e) {
        case Ease::InFlash: u = u * u; break;
        case Ease::OutFlash: u = 1 - (1 - u) * (1 - u); break;
        case Ease::InOutFlash: u = u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u); break;
        default: break;
    }
    float raw = k % 2 == 0 ? u : 1 - u;
    float rest = n % 2 == 1 ? 1.f : 0.f;
    // With n = 3, full decay and t = 0.5: s = 1.5, k = 1, raw = 0.5, rest = 1, so the result is 1
    // - 0.5 * 0.5 = 0.75.
    return rest + (raw - rest) * (1 - decay * t);
}

}  // namespace

float EaseValue(Ease e, float t, float overshoot, float period) {
    t = std::clamp(t, 0.f, 1.f);
    const float back = std::isnan(overshoot) ? kBackOvershoot : overshoot;
    // The second half is the first turned about (0.5, 0.5). InOutQuad at 0.75 gives 1 - 0.5 * 0.5
    // / 2 = 0.875.
    auto inOut = [t](auto in) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
    auto power = [](int p) {
        return [p](float x) {
            float r = x;
            for (int i = 1; i < p; ++i) r *= x;
            return r;
        };
    };
    auto pw = [](float x, int p) {
        float r = x;
        for (int i = 1; i < p; ++i) r *= x;
        return r;
    };
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return inOut(power(2));
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - pw(1 - t, 3);
        case Ease::InOutCubic: return inOut(power(3));
        case Ease::InQuart: return pw(t, 4);
        case Ease::OutQuart: return 1 - pw(1 - t, 4);
        case Ease::InOutQuart: return inOut(power(4));
        case Ease::InQuint: return pw(t, 5);
        case Ease::OutQuint: return 1 - pw(1 - t, 5);
        case Ease::InOutQuint: return inOut(power(5));
        // The formula gives 2^-10 at t = 0, not 0, so the end is pinned.
        case Ease::InExpo: return t <= 0 ? 0.f : std::exp2(10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1.f : 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t;
            return inOut([](float x) { return std::exp2(10 * x - 10); });
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc: return inOut([](float x) { return 1 - std::sqrt(std::max(0.f, 1 - x * x)); });
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: return Elastic(e, t, overshoot, period);
        case Ease::InBack: return (back + 1) * t * t * t - back * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (back + 1) * u * u * u + back * u * u;
        }
        case Ease::InOutBack: {
            // The larger overshoot makes up for the halving in inOut: by default each half dips
            // about 0.2, which comes out as about 0.1, the depth of InBack.
            float s = back * 1.525f;
            return inOut([s](float x) { return x * x * ((s + 1) * x - s); });
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return inOut([](float x) { return 1 - OutBounce(1 - x); });
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return Flash(e, t, overshoot, period);
        case Ease::Count: break;
    }
    return t;
}

std::string_view EaseName(Ease e) {
    auto i = static_cast<std::size_t>(e);
    return i < kNames.size() ? kNames[i] : std::string_view{"Linear"};
}

std::optional<Ease> EaseFromName(std::string_view name) {
    auto same = [](std::string_view a, std::string_view b) {
        // The sizes are compared first because std::equal reads as many characters of b as a has.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    if (same(name, "Default") || same(name, "Unset")) return kDefaultEase;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (same(name, kNames[i])) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace engine
