/*
 * Names the blend styles, turns blend progress into a weight, and picks the custom blend for a
 * change of camera. Find makes up to four exact lookups through IndexOf, so the wildcard is just
 * another name to it.
 */
#include "engine/camera/CameraBlend.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Indexed by the BlendStyle value, so the order must match the enumeration.
constexpr std::array<std::string_view, 8> kStyleNames = {"Cut", "EaseInOut", "EaseIn", "EaseOut",
                                                         "HardIn", "HardOut", "Linear", "Custom"};

}  // namespace

// at() throws std::out_of_range for a value outside the table.
std::string_view BlendStyleName(BlendStyle style) { return kStyleNames.at(static_cast<std::size_t>(style)); }

std::optional<BlendStyle> BlendStyleFromName(std::string_view name) {
    for (std::size_t i = 0; i < kStyleNames.size(); ++i)
        if (kStyleNames[i] == name) return static_cast<BlendStyle>(i);
    return std::nullopt;
}

float BlendDefinition::Weight(float progress) const {
    float t = std::clamp(progress, 0.f, 1.f);
    switch (style) {
        case BlendStyle::Cut: return 1.f;
        case BlendStyle::Linear: return t;
        // At t = 0.25 this gives 0.0625 * 2.5 = 0.156; at 0.5, EaseIn gives 0.375 and EaseOut
        // 0.625.
        case BlendStyle::EaseInOut: return t * t * (3.f - 2.f * t);
        case BlendStyle::EaseIn: return t * t * (2.f - t);
        case BlendStyle::EaseOut: { float u = 1.f - t; return 1.f - u * u * (2.f - u); }
        case BlendStyle::HardIn: return t * t * t;
        case BlendStyle::HardOut: { float u = 1.f - t; return 1.f - u * u * u; }
        // Without a curve, Custom is linear. A curve's result isn't clamped.
        case BlendStyle::Custom: return customCurve ? customCurve(t) : t;
    }
    return t;
}

void CustomBlends::Add(std::string from, std::string to, BlendDefinition blend) {
    // Duplicates are kept, but IndexOf and Find stop at the first.
    entries_.push_back({std::move(from), std::move(to), std::move(blend)});
}

int CustomBlends::IndexOf(std::string_view from, std::string_view to) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].from == from && entries_[i].to == to) return static_cast<int>(i);
    return -1;
}

const BlendDefinition* CustomBlends::Find(std::string_view from, std::string_view to) const {
    const std::string_view tries[][2] = {{from, to}, {kAnyCamera, to}, {from, kAnyCamera}, {kAnyCamera, kAnyCamera}};
    for (const auto& pair : tries)
        if (int i = IndexOf(pair[0], pair[1]); i >= 0) return &entries_[static_cast<std::size_t>(i)].blend;
    return nullptr;
}

}  // namespace engine
