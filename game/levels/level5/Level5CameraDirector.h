#pragma once
// Level 5's camera moves, in the levels 4 and 5 variant: each ends on its to-camera's authored
// framing. One operation per move, each playing the style stored under its frame index and then
// calling its completion; giving control back is the caller's. Asking for a move closes the
// interaction gate at once (closeGateOnRequest), not only when the move starts after its delay: a
// second click in between would start its sequence a second time (two jams of the clock, two
// release sequences of the traffic light).
// Authored: Level5StateController, CameraDirectionStyles (DIRECTION_1 to DIRECTION_17), StateDrivenCamera.

#include "game/camera/CameraDirector.h"

namespace game {

class Level5CameraDirector : public CameraDirector {
public:
    Level5CameraDirector() : CameraDirector(DirectionVariant::AuthoredFraming) { closeGateOnRequest = true; }

    void ZoomOutFromIntroToFullScreen(Then onComplete) { Direct(FrameIndex::DIRECTION_1, std::move(onComplete)); }
    void ZoomOnIceCreamMonstersInCrowWorld(Then onComplete) { Direct(FrameIndex::DIRECTION_2, std::move(onComplete)); }
    void ZoomBackFromIceCreamMonstersInCrowWorld(Then onComplete) { Direct(FrameIndex::DIRECTION_3, std::move(onComplete)); }
    void ZoomOnCrowAndBench(Then onComplete) { Direct(FrameIndex::DIRECTION_4, std::move(onComplete)); }
    void FollowCrowWhileFlying(Then onComplete) { Direct(FrameIndex::DIRECTION_5, std::move(onComplete)); }
    void ZoomOnPostCard(Then onComplete) { Direct(FrameIndex::DIRECTION_6, std::move(onComplete)); }
    void ZoomBackFromPostCard(Then onComplete) { Direct(FrameIndex::DIRECTION_7, std::move(onComplete)); }
    void ZoomOnStoneMonsters(Then onComplete) { Direct(FrameIndex::DIRECTION_8, std::move(onComplete)); }
    void ZoomBackFromStoneMonsters(Then onComplete) { Direct(FrameIndex::DIRECTION_9, std::move(onComplete)); }
    void ZoomOnZeriAndClockInCatWorld(Then onComplete) { Direct(FrameIndex::DIRECTION_10, std::move(onComplete)); }
    void ZoomOnSecretStone(Then onComplete) { Direct(FrameIndex::DIRECTION_11, std::move(onComplete)); }
    void ZoomOutFromSecretStone(Then onComplete) { Direct(FrameIndex::DIRECTION_12, std::move(onComplete)); }
    void ZoomOnCatWorldClock(Then onComplete) { Direct(FrameIndex::DIRECTION_13, std::move(onComplete)); }
    void ZoomOutFromCatWorldClock(Then onComplete) { Direct(FrameIndex::DIRECTION_14, std::move(onComplete)); }
    void SecondZoomOnPostCard(Then onComplete) { Direct(FrameIndex::DIRECTION_15, std::move(onComplete)); }
    void SecondZoomBackFromPostCard(Then onComplete) { Direct(FrameIndex::DIRECTION_16, std::move(onComplete)); }
    void OutroZoomOnZeri(Then onComplete) { Direct(FrameIndex::DIRECTION_17, std::move(onComplete)); }

    static void Reflect(engine::Reflector<Level5CameraDirector>& r);
};

}  // namespace game
