#pragma once
// Easing curves: map a normalised time t in [0, 1] to progress, 0 at t = 0 and 1 at t = 1
// (Back and Elastic overshoot in between; an even Flash count ends back at 0).
// Curves are addressable by name for authored content ("OutExpo", case-insensitive).
// The default easing of every tween and sequence is kDefaultEase = OutQuad.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    Count
};

/// The easing a tween or sequence has until told otherwise: quadratic ease-out.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
/// Back's overshoot when none is given.
inline constexpr float kBackOvershoot = 1.70158f;
/// Pass as overshoot or period to use the curve's own default.
inline constexpr float kEaseDefaultParam = std::numeric_limits<float>::quiet_NaN();

/// A custom curve; should map 0 to 0 and 1 to 1.
using EaseFunction = std::function<float(float t)>;

/// Progress at t (clamped to [0, 1]).
/// overshoot: Back's overshoot (default 1.70158), Elastic's amplitude (default 1, below 1 reads
/// as 1), Flash's flash count (rounded, at least 1, default 1).
/// period: Elastic's period (default 0.3, InOut 0.45); Flash's decay in [0, 1] (default 0: every
/// flash swings fully; 1: the swings shrink to nothing by the end).
/// A Flash of n flashes goes n times from start to end or back: odd n ends on 1, even n on 0.
float EaseValue(Ease ease, float t, float overshoot = kEaseDefaultParam, float period = kEaseDefaultParam);

/// The enumerator's name, e.g. "InOutSine".
std::string_view EaseName(Ease ease);
/// Parses a name case-insensitively; "Default" and "Unset" give kDefaultEase.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
