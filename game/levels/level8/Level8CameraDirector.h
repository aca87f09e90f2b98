#pragma once
// Level 8's camera moves in the base form: a zoom starts from what the player sees, and the zoom
// out after it returns there. Each operation plays the style stored under its frame index and
// calls its completion when the move has blended and held; giving control back is the caller's.
// Authored: Level8StateController, CameraDirectionStyles (DIRECTION_1 to DIRECTION_5), StateDrivenCamera.

#include "game/camera/CameraDirector.h"

namespace game {

class Level8CameraDirector : public CameraDirector {
public:
    void ZoomOnDarkZeri(Then onComplete) { Direct(FrameIndex::DIRECTION_1, std::move(onComplete)); }
    void ZoomOutFromDarkZeri(Then onComplete) { Direct(FrameIndex::DIRECTION_2, std::move(onComplete)); }
    void ZoomOnWhiteZeri(Then onComplete) { Direct(FrameIndex::DIRECTION_3, std::move(onComplete)); }
    void ZoomOutFromWhiteZeri(Then onComplete) { Direct(FrameIndex::DIRECTION_4, std::move(onComplete)); }
    /// The ending's close-up; nothing gives control back after it.
    void ZoomOnZeriEnding(Then onComplete) { Direct(FrameIndex::DIRECTION_5, std::move(onComplete)); }

    static void Reflect(engine::Reflector<Level8CameraDirector>& r) { ReflectController(r, "Level8StateController"); }
};

}  // namespace game
