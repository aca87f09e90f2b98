/*
 * Turns a frame index into readable text for messages and exposes a style's fields to reflection.
 */
#include "game/camera/CameraDirectionStyle.h"

namespace game {

std::string ToString(FrameIndex index) {
    int i = static_cast<int>(index);
    // The name counts from 1 and the value from 0: value 1 gives "DIRECTION_2", while 17 is out of
    // range and gives "17".
    if (i < 0 || i >= kFrameIndexCount) return std::to_string(i);
    return "DIRECTION_" + std::to_string(i + 1);
}

void CameraDirectionStyle::Reflect(engine::Reflector<CameraDirectionStyle>& r) {
    using C = CameraDirectionStyle;
    r.Field("frameName", &C::frameName)
        .Field("frameIndex", &C::frameIndex)
        .Field("lastCameraTrigger", &C::lastCameraTrigger)
        .Field("fromCamera", &C::fromCamera)
        .Field("cameraTrigger", &C::cameraTrigger)
        .Field("toCamera", &C::toCamera)
        .Field("startDirectionDelay", &C::startDirectionDelay)
        .Field("cameraTransitionFromToDuration", &C::cameraTransitionFromToDuration)
        .Field("cameraDelayBeforNextAction", &C::cameraDelayBeforNextAction);
}

}  // namespace game
