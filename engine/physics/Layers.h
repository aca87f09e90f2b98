#pragma once
// The project's physics layers: a fixed table of up to 32 named slots (index <-> name) and
// the bit masks that ray casts and point queries filter with. Every scene object stores one
// layer index; the two worlds live on "CAT" and "CROW", hidden objects on "HIDDEN".
// Layout: 0 Default, 1 TransparentFX, 2 Ignore Raycast, 3 UI, 4 CAT, 5 CROW, 6 HIDDEN;
// slots 7-31 are unnamed.

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;

/// A set of layers, one bit per layer index (bit i = layer i).
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Nothing() { return {}; }
    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
    /// The mask of one layer; an index outside [0, 32) gives the empty mask.
    static constexpr LayerMask Of(int layer) {
        return layer >= 0 && layer < kLayerCount ? LayerMask{1u << layer} : LayerMask{};
    }
    constexpr bool Contains(int layer) const { return (Of(layer).bits & bits) != 0; }
    constexpr bool IsEmpty() const { return bits == 0; }
    constexpr LayerMask operator|(LayerMask o) const { return {bits | o.bits}; }
    constexpr LayerMask operator&(LayerMask o) const { return {bits & o.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

namespace Layers {

inline constexpr int kDefault = 0;
inline constexpr int kTransparentFX = 1;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kUI = 3;
inline constexpr int kCat = 4;
inline constexpr int kCrow = 5;
inline constexpr int kHidden = 6;

/// Slot names by index; "" marks an unused slot.
inline constexpr std::array<std::string_view, kLayerCount> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "UI", "CAT", "CROW", "HIDDEN"};

/// Index of the layer with exactly this name (case-sensitive), -1 for an unknown or empty name.
constexpr int NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (kNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

/// Name of a layer index; "" for an unused slot or an index outside [0, 32).
constexpr std::string_view LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? kNames[static_cast<std::size_t>(layer)] : std::string_view{};
}

/// Mask of the named layers; unknown names add nothing.
template <class... Names>
constexpr LayerMask GetMask(Names... names) {
    LayerMask m;
    ((m = m | LayerMask::Of(NameToLayer(std::string_view(names)))), ...);
    return m;
}

/// What a cast sees when the caller names no mask: every layer but "Ignore Raycast".
inline constexpr LayerMask kDefaultRaycastLayers = ~LayerMask::Of(kIgnoreRaycast);

}  // namespace Layers
}  // namespace engine
