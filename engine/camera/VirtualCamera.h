#pragma once
// A virtual camera of the rig: a named framing (world position and orthographic size) that
// the rig can make live and blend to. It draws nothing; the output camera copies the rig's
// blended pose. Authored: name (its object's name), priority, position, orthographicSize.

#include "engine/math/Vec.h"

#include <string>

namespace engine {

/// What the rig drives: where the camera is and how much it shows.
struct CameraPose {
    Vec3 position{};
    float orthographicSize = 5.f;  ///< half the view height, world units
    bool operator==(const CameraPose&) const = default;
};

inline CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.orthographicSize, b.orthographicSize, t)};
}

struct VirtualCamera {
    std::string name;
    int priority = 10;              ///< kept for content; the state-driven rig goes by state
    Vec3 position{};
    float orthographicSize = 5.f;
    bool enabled = true;            ///< a disabled camera is never made live

    CameraPose Pose() const { return {position, orthographicSize}; }
};

}  // namespace engine
