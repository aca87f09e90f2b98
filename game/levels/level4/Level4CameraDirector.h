#pragma once
// Level 4's camera moves, in the levels 4 and 5 variant: each ends on its to-camera's authored
// framing. One operation per move, each playing the style stored under its frame index and then
// calling its completion; giving control back is the caller's.
// Authored: Level4StateController, CameraDirectionStyles (DIRECTION_1 to DIRECTION_12), StateDrivenCamera.

#include "game/camera/CameraDirector.h"

namespace game {

class Level4CameraDirector : public CameraDirector {
public:
    Level4CameraDirector() : CameraDirector(DirectionVariant::AuthoredFraming) {}

    void IntroZoomOut(Then onComplete) { Direct(FrameIndex::DIRECTION_1, std::move(onComplete)); }
    void ZoomOnLampAndInk(Then onComplete) { Direct(FrameIndex::DIRECTION_2, std::move(onComplete)); }
    void ZoomOutFromLamp(Then onComplete) { Direct(FrameIndex::DIRECTION_3, std::move(onComplete)); }
    void ZoomOnInkAndPapersOnDesk(Then onComplete) { Direct(FrameIndex::DIRECTION_4, std::move(onComplete)); }
    void ZoomOutFromDesk(Then onComplete) { Direct(FrameIndex::DIRECTION_5, std::move(onComplete)); }
    void ZoomOnTheWall(Then onComplete) { Direct(FrameIndex::DIRECTION_6, std::move(onComplete)); }
    void ZoomOutFromPiano(Then onComplete) { Direct(FrameIndex::DIRECTION_7, std::move(onComplete)); }
    void ZoomOnTheBed(Then onComplete) { Direct(FrameIndex::DIRECTION_8, std::move(onComplete)); }
    void ZoomOutFromTheBed(Then onComplete) { Direct(FrameIndex::DIRECTION_9, std::move(onComplete)); }
    void ZoomOnZeriBox(Then onComplete) { Direct(FrameIndex::DIRECTION_10, std::move(onComplete)); }
    void ZoomOutFromZeriBox(Then onComplete) { Direct(FrameIndex::DIRECTION_11, std::move(onComplete)); }
    void ZoomOnZeriOutro(Then onComplete) { Direct(FrameIndex::DIRECTION_12, std::move(onComplete)); }

    static void Reflect(engine::Reflector<Level4CameraDirector>& r);
};

}  // namespace game
