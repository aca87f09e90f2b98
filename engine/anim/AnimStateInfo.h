#pragma once
// What an animator reports about the state that is current on one of its layers: name,
// name hash, length and normalised time. A value snapshot; the name points into the
// controller and stays valid while the animator holds that controller.

#include <string_view>

namespace engine {

struct AnimStateInfo {
    std::string_view name;
    int nameHash = 0;
    int layer = 0;
    float length = 0;          ///< seconds for one pass at the state's speed; 0 for a state without a clip
    float normalizedTime = 0;  ///< passes played: 0.5 = half way, 2.25 = a quarter into the third loop
    bool loop = false;

    bool IsName(std::string_view n) const { return name == n; }
};

}  // namespace engine
