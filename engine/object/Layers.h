#pragma once
// Physics layers: 32 named slots (index <-> name) that every scene object's layer indexes, and
// the bit masks that ray casts, point queries and camera culling filter with. The engine names
// four slots: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 3 "UI". A game names its own
// (slots 4-31) with SetName before any of its content loads; until then content that names them
// fails to load as it would for any unknown layer.

#include <array>
#include <cstdint>
#include <string>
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
/// The first slot a game may name.
inline constexpr int kFirstUserLayer = 4;

/// Names slot `layer` (kFirstUserLayer..31); "" frees it. False, logged, for an engine slot, an
/// index outside the table or a name another slot already has.
bool SetName(int layer, std::string_view name);
/// Frees every slot a game named (tests).
void ResetToEngineLayers();

/// Index of the layer with exactly this name (case-sensitive), -1 for an unknown or empty name.
int NameToLayer(std::string_view name);
/// Name of a layer index; "" for an unnamed slot or an index outside [0, 32).
std::string_view LayerToName(int layer);

/// Mask of the named layers; unknown names add nothing.
template <class... Names>
LayerMask GetMask(Names... names) {
    LayerMask m;
    ((m = m | LayerMask::Of(NameToLayer(std::string_view(names)))), ...);
    return m;
}

/// What a cast sees when the caller names no mask: every layer but "Ignore Raycast".
inline constexpr LayerMask kDefaultRaycastLayers = ~LayerMask::Of(kIgnoreRaycast);

}  // namespace Layers
}  // namespace engine
