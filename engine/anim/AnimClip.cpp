/*
 * Computes a track's value at a given time and blends two such values. Sample finds the keys
 * around the time and mixes their raw floats, and KeyValue gives the result the track's type;
 * BlendAnimValues needs only the typed values.
 */
#include "engine/anim/AnimClip.h"

#include <algorithm>

namespace engine {
namespace {

// A named sprite frame is returned as a view into the key's text, so the key must outlive the
// value.
AnimValue KeyValue(const AnimTrack& track, const AnimKey& k) {
    switch (track.type) {
        case AnimValueType::Float: return k.v[0];
        case AnimValueType::Vec2: return Vec2{k.v[0], k.v[1]};
        case AnimValueType::Vec3: return Vec3{k.v[0], k.v[1], k.v[2]};
        case AnimValueType::Color: return Color{k.v[0], k.v[1], k.v[2], k.v[3]};
        case AnimValueType::Bool: return k.v[0] != 0;
        case AnimValueType::Int: return static_cast<int>(k.v[0]);
        case AnimValueType::Sprite:
            if (k.text.empty()) return static_cast<int>(k.v[0]);
            return std::string_view(k.text);
    }
    return k.v[0];
}

bool Steps(AnimValueType t) {
    return t == AnimValueType::Bool || t == AnimValueType::Int || t == AnimValueType::Sprite;
}

}  // namespace

AnimValue AnimClip::Sample(const AnimTrack& track, float t) {
    const auto& keys = track.keys;
    if (keys.empty()) return 0.f;
    if (t <= keys.front().time) return KeyValue(track, keys.front());
    // These two exits also ensure that the search below finds a key on both sides of t.
    if (t >= keys.back().time) return KeyValue(track, keys.back());
    // First key strictly after t; the one before it starts the segment.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const AnimKey& k) { return x < k.time; });
    const AnimKey& a = *(next - 1);
    const AnimKey& b = *next;
    if (Steps(track.type) || a.interp == AnimInterp::Step || b.time <= a.time) return KeyValue(track, a);
    // With keys of 10 at 1 s and 20 at 3 s, t = 1.5 gives w = 0.25 and a value of 12.5.
    float w = (t - a.time) / (b.time - a.time);
    AnimKey mixed;
    for (int i = 0; i < 4; ++i) mixed.v[i] = Lerp(a.v[i], b.v[i], w);
    return KeyValue(track, mixed);
}

AnimValue BlendAnimValues(const AnimValue& a, const AnimValue& b, float w) {
    // Different types cannot be mixed, for instance a frame name and a frame index, so one side is
    // taken whole.
    if (a.index() != b.index()) return w >= 0.5f ? b : a;
    return std::visit(
        [&](const auto& av) -> AnimValue {
            using T = std::decay_t<decltype(av)>;
            const T& bv = std::get<T>(b);
            if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                          std::is_same_v<T, Color>) {
                return Lerp(av, bv, w);
            } else {
                return w >= 0.5f ? bv : av;
            }
        },
        a);
}

}  // namespace engine
