#pragma once
// How the rig goes from one live camera to the next: a curve style and a time. Custom
// blends are an ordered list of (from name, to name, blend); code finds an entry by its
// exact names and overwrites its time. "**ANY CAMERA**" in an entry matches any name when
// the rig looks a blend up (never in IndexOf, which compares the text as written).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom };

/// "Cut", "EaseInOut", ... as content writes them.
std::string_view BlendStyleName(BlendStyle style);
std::optional<BlendStyle> BlendStyleFromName(std::string_view name);

inline constexpr std::string_view kAnyCamera = "**ANY CAMERA**";

struct BlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.f;                          ///< seconds; 0 or less is a cut
    std::function<float(float)> customCurve;   ///< Custom style: weight from progress 0..1

    bool IsCut() const { return style == BlendStyle::Cut || time <= 0.f; }
    /// Weight of the new camera at progress 0..1 (clamped): 0 at the start, 1 at the end.
    /// EaseInOut is the smooth S; EaseIn starts slowly and arrives at full speed; EaseOut is
    /// its mirror; HardIn / HardOut are the cubic versions of both.
    float Weight(float progress) const;
};

struct CustomBlend {
    std::string from;
    std::string to;
    BlendDefinition blend;
};

class CustomBlends {
public:
    void Add(std::string from, std::string to, BlendDefinition blend);
    /// Index of the first entry whose names equal these exactly (case-sensitive), or −1.
    int IndexOf(std::string_view from, std::string_view to) const;
    /// The blend for a change from → to: the exact pair first, then (any, to), then
    /// (from, any), then (any, any); null when none applies.
    const BlendDefinition* Find(std::string_view from, std::string_view to) const;
    CustomBlend& At(int index) { return entries_.at(static_cast<std::size_t>(index)); }
    const CustomBlend& At(int index) const { return entries_.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(entries_.size()); }
    void Clear() { entries_.clear(); }

private:
    std::vector<CustomBlend> entries_;
};

}  // namespace engine
