#pragma once
// Level 7's camera moves, in the base form: a zoom-in starts from what the player sees and the
// zoom-out after it returns there. The clicks go as soon as a move is asked for, so that no chain
// can be started twice (nor a world switch slip in) while a move waits out its delay. Every move
// takes the action to run once it has blended and held; giving control back is the caller's
// (ZoomOnFinalDoor never gives it back).
// Authored: Level7StateController, CameraDirectionStyles (DIRECTION_1 to DIRECTION_6), StateDrivenCamera.

#include "game/camera/CameraDirector.h"

namespace game {

class Level7CameraDirector : public CameraDirector {
public:
    Level7CameraDirector() { closeGateOnRequest = true; }

    void IntroZoomOut(Then onComplete) { Direct(FrameIndex::DIRECTION_1, std::move(onComplete)); }
    void ZoomOnStandingZeri(Then onComplete) { Direct(FrameIndex::DIRECTION_2, std::move(onComplete)); }
    void ZoomOutStandingZeri(Then onComplete) { Direct(FrameIndex::DIRECTION_3, std::move(onComplete)); }
    void ZoomOnStinkyMonster(Then onComplete) { Direct(FrameIndex::DIRECTION_4, std::move(onComplete)); }
    void ZoomOutToFullScreen(Then onComplete) { Direct(FrameIndex::DIRECTION_5, std::move(onComplete)); }
    void ZoomOnFinalDoor(Then onComplete) { Direct(FrameIndex::DIRECTION_6, std::move(onComplete)); }

    static void Reflect(engine::Reflector<Level7CameraDirector>& r);
};

}  // namespace game
