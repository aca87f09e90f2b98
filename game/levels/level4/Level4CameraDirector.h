#pragma once
// Level 4's camera moves, in the levels 4 and 5 variant: each ends on its to-camera's authored
// framing. One operation per move, each playing the style stored under its frame index and then
// calling its completion; giving control back is the caller's.
// Authored: Level4StateController, CameraDirectionStyles (DIRECTION_1 to DIRECTION_12), StateDrivenCamera.

#include "game/camera/CameraDirector.h"

namespace game {

class Level4CameraDirector : public CameraDirector {
public:
    using Done = std::function<void()>;

    Level4CameraDirector() : CameraDirector(DirectionVariant::AuthoredFraming) {}

    void IntroZoomOut(Done onComplete) { Perform(FrameIndex::DIRECTION_1, std::move(onComplete)); }
    void ZoomOnLampAndInk(Done onComplete) { Perform(FrameIndex::DIRECTION_2, std::move(onComplete)); }
    void ZoomOutFromLamp(Done onComplete) { Perform(FrameIndex::DIRECTION_3, std::move(onComplete)); }
    void ZoomOnInkAndPapersOnDesk(Done onComplete) { Perform(FrameIndex::DIRECTION_4, std::move(onComplete)); }
    void ZoomOutFromDesk(Done onComplete) { Perform(FrameIndex::DIRECTION_5, std::move(onComplete)); }
    void ZoomOnTheWall(Done onComplete) { Perform(FrameIndex::DIRECTION_6, std::move(onComplete)); }
    void ZoomOutFromPiano(Done onComplete) { Perform(FrameIndex::DIRECTION_7, std::move(onComplete)); }
    void ZoomOnTheBed(Done onComplete) { Perform(FrameIndex::DIRECTION_8, std::move(onComplete)); }
    void ZoomOutFromTheBed(Done onComplete) { Perform(FrameIndex::DIRECTION_9, std::move(onComplete)); }
    void ZoomOnZeriBox(Done onComplete) { Perform(FrameIndex::DIRECTION_10, std::move(onComplete)); }
    void ZoomOutFromZeriBox(Done onComplete) { Perform(FrameIndex::DIRECTION_11, std::move(onComplete)); }
    void ZoomOnZeriOutro(Done onComplete) { Perform(FrameIndex::DIRECTION_12, std::move(onComplete)); }

    static void Reflect(engine::Reflector<Level4CameraDirector>& r);

protected:
    /// Every named move comes through here (tests stand in for the rig by overriding it).
    virtual void Perform(FrameIndex index, Done onComplete) { PerformCameraDirection(index, std::move(onComplete)); }
};

}  // namespace game
