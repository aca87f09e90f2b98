#pragma once
// An animation clip: key-framed tracks, each addressed by (relative object path, property
// name), plus timed events that call a method by name. Clips are immutable once loaded and
// shared by every animator of their controller. Sampling is pure: the caller supplies the
// time in seconds; AnimClip::Sample never writes anything itself.

#include "engine/math/Vec.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// What a track animates. Bool, Int and Sprite tracks always step.
enum class AnimValueType : std::uint8_t { Float, Vec2, Vec3, Color, Bool, Int, Sprite };

/// One sampled track value. A Sprite track yields either a frame name or a frame index.
/// The string_view points into the clip and lives as long as its controller.
using AnimValue = std::variant<float, Vec2, Vec3, Color, bool, int, std::string_view>;

/// Argument of an animation event; monostate = none.
using AnimEventArg = std::variant<std::monostate, int, float, std::string, bool>;

enum class AnimInterp : std::uint8_t { Linear, Step };

struct AnimKey {
    float time = 0;              ///< seconds from the clip's start
    float v[4] = {0, 0, 0, 0};   ///< numeric payload (x y z w / r g b a / bool / int / frame index)
    std::string text{};          ///< sprite frame name; empty for an indexed frame
    AnimInterp interp = AnimInterp::Linear;  ///< how to go from this key to the next
};

struct AnimTrack {
    std::string path;      ///< object path relative to the animator's object; "" = the object itself
    std::string property;  ///< property name the binder understands, e.g. "position", "color.a"
    AnimValueType type = AnimValueType::Float;
    std::vector<AnimKey> keys{};  ///< sorted by time, at least one
    int binding = -1;           ///< index into the controller's binding table
};

struct AnimEvent {
    float time = 0;  ///< seconds from the clip's start
    std::string method;
    AnimEventArg arg;
};

struct AnimClip {
    std::string name;
    float length = 0;  ///< seconds
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  ///< sorted by time (stable for equal times)

    /// The value of one track at time t (seconds, clamped to the keys).
    static AnimValue Sample(const AnimTrack& track, float t);
};

/// Linear blend of two samples of the same type; step types switch at w >= 0.5.
AnimValue BlendAnimValues(const AnimValue& a, const AnimValue& b, float w);

}  // namespace engine
