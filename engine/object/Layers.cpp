/*
 * Keeps the one table of layer names that the lookups in both directions read.
 */
#include "engine/object/Layers.h"

#include "engine/log/Log.h"

namespace engine::Layers {
namespace {

std::array<std::string, kLayerCount>& Names() {
    // The strings after the first four start empty, which marks slots 4 to 31 as unnamed.
    static std::array<std::string, kLayerCount> names = {"Default", "TransparentFX", "Ignore Raycast", "UI"};
    return names;
}

}  // namespace

bool SetName(int layer, std::string_view name) {
    if (layer < kFirstUserLayer || layer >= kLayerCount) {
        Log::Error("Layer {0} cannot be named '{1}': a game names layers {2} to {3}.", layer, name, kFirstUserLayer,
                   kLayerCount - 1);
        return false;
    }
    // An empty name gives -1 here, so freeing a slot passes, as does repeating the slot's present
    // name.
    if (int other = NameToLayer(name); other >= 0 && other != layer) {
        Log::Error("Layer {0} cannot be named '{1}': layer {2} has that name.", layer, name, other);
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::string(name);
    return true;
}

void ResetToEngineLayers() {
    for (int i = kFirstUserLayer; i < kLayerCount; ++i) Names()[static_cast<std::size_t>(i)].clear();
}

int NameToLayer(std::string_view name) {
    // Without this an empty name would match the first unnamed slot.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (Names()[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string_view LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? std::string_view(Names()[static_cast<std::size_t>(layer)]) : std::string_view{};
}

}  // namespace engine::Layers
