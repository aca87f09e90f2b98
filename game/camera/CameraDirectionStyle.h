#pragma once
// One scripted camera move as authored data: which two child cameras of a level's state-driven
// camera to blend between, the animator triggers that select them, and the move's timings.
// Directors find a style by its frameIndex.
// Content: {"type": "CameraDirectionStyle", "frameIndex": "DIRECTION_2", "fromCamera": "Wide", ...}.

#include "engine/object/DataAsset.h"
#include "engine/reflect/Reflector.h"

#include <string>

namespace game {

/// DIRECTION_k = k − 1.
enum class FrameIndex {
    DIRECTION_1 = 0, DIRECTION_2, DIRECTION_3, DIRECTION_4, DIRECTION_5, DIRECTION_6, DIRECTION_7,
    DIRECTION_8, DIRECTION_9, DIRECTION_10, DIRECTION_11, DIRECTION_12, DIRECTION_13, DIRECTION_14,
    DIRECTION_15, DIRECTION_16, DIRECTION_17,
};
constexpr int kFrameIndexCount = 17;

/// "DIRECTION_k" for a value in range, else its number.
std::string ToString(FrameIndex index);

class CameraDirectionStyle : public engine::DataAsset {
public:
    /// A label for the authors only.
    std::string frameName;
    FrameIndex frameIndex = FrameIndex::DIRECTION_1;
    /// Trigger that selects the state showing fromCamera (unused in level 1).
    std::string lastCameraTrigger;
    std::string fromCamera;
    /// Trigger (a boolean in level 1) that selects the state showing toCamera.
    std::string cameraTrigger;
    std::string toCamera;
    /// Seconds before the move starts.
    float startDirectionDelay = 0;
    /// Seconds of the blend from fromCamera to toCamera.
    float cameraTransitionFromToDuration = 0;
    /// Seconds held after the blend before the completion callback.
    float cameraDelayBeforNextAction = 0;

    static void Reflect(engine::Reflector<CameraDirectionStyle>& r);
};

}  // namespace game
