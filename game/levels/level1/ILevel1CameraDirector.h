#pragma once
// The camera moves that level 1's staging asks of its camera director. Any component of the
// scene that implements it is found once and then called through a handle; with none in the
// scene the moves are skipped, so the puzzles can be played without the camera rig.

#include "engine/object/Ref.h"

#include <functional>

namespace game {

struct ILevel1CameraDirector {
    virtual ~ILevel1CameraDirector() = default;
    /// The intro's zoom-out (style DIRECTION_1); `actionOnComplete` runs after its blend and hold.
    virtual void ZoomOUtFromLevel1Intro(std::function<void()> actionOnComplete) = 0;
    virtual void SketchDissolved() = 0;
    virtual void CrowIntroZoomIn() = 0;
    virtual void ZoomOutFromCrow() = 0;
    virtual void CrowWorldZoomOnZeri() = 0;
    virtual void FrameOnCatAndDoor() = 0;
    /// Leads on to the conclusion and the end of the level.
    virtual void ZoomOnHandsDisappearance() = 0;

    /// The scene's director, or null when there is none.
    static ILevel1CameraDirector* Find();

private:
    static inline engine::Ref<ILevel1CameraDirector> found_;
};

}  // namespace game
