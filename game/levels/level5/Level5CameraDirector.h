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
    using Done = std::function<void()>;

    Level5CameraDirector() : CameraDirector(DirectionVariant::AuthoredFraming) { closeGateOnRequest = true; }

    void ZoomOutFromIntroToFullScreen(Done onComplete) { Perform(FrameIndex::DIRECTION_1, std::move(onComplete)); }
    void ZoomOnIceCreamMonstersInCrowWorld(Done onComplete) { Perform(FrameIndex::DIRECTION_2, std::move(onComplete)); }
    void ZoomBackFromIceCreamMonstersInCrowWorld(Done onComplete) { Perform(FrameIndex::DIRECTION_3, std::move(onComplete)); }
    void ZoomOnCrowAndBench(Done onComplete) { Perform(FrameIndex::DIRECTION_4, std::move(onComplete)); }
    void FollowCrowWhileFlying(Done onComplete) { Perform(FrameIndex::DIRECTION_5, std::move(onComplete)); }
    void ZoomOnPostCard(Done onComplete) { Perform(FrameIndex::DIRECTION_6, std::move(onComplete)); }
    void ZoomBackFromPostCard(Done onComplete) { Perform(FrameIndex::DIRECTION_7, std::move(onComplete)); }
    void ZoomOnStoneMonsters(Done onComplete) { Perform(FrameIndex::DIRECTION_8, std::move(onComplete)); }
    void ZoomBackFromStoneMonsters(Done onComplete) { Perform(FrameIndex::DIRECTION_9, std::move(onComplete)); }
    void ZoomOnZeriAndClockInCatWorld(Done onComplete) { Perform(FrameIndex::DIRECTION_10, std::move(onComplete)); }
    void ZoomOnSecretStone(Done onComplete) { Perform(FrameIndex::DIRECTION_11, std::move(onComplete)); }
    void ZoomOutFromSecretStone(Done onComplete) { Perform(FrameIndex::DIRECTION_12, std::move(onComplete)); }
    void ZoomOnCatWorldClock(Done onComplete) { Perform(FrameIndex::DIRECTION_13, std::move(onComplete)); }
    void ZoomOutFromCatWorldClock(Done onComplete) { Perform(FrameIndex::DIRECTION_14, std::move(onComplete)); }
    void SecondZoomOnPostCard(Done onComplete) { Perform(FrameIndex::DIRECTION_15, std::move(onComplete)); }
    void SecondZoomBackFromPostCard(Done onComplete) { Perform(FrameIndex::DIRECTION_16, std::move(onComplete)); }
    void OutroZoomOnZeri(Done onComplete) { Perform(FrameIndex::DIRECTION_17, std::move(onComplete)); }

    static void Reflect(engine::Reflector<Level5CameraDirector>& r);

protected:
    /// Every named move comes through here (tests stand in for the rig by overriding it).
    virtual void Perform(FrameIndex index, Done onComplete) { PerformCameraDirection(index, std::move(onComplete)); }
};

}  // namespace game
