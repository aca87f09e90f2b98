#pragma once
// Level 3's camera moves, each one CameraDirectionStyle of the level (DIRECTION_1 to
// DIRECTION_12) played in the base form: a zoom-in starts from what the player sees and the zoom
// out after it returns there. Every move takes the action to run when it has blended and held;
// giving control back is the caller's. Authored: Level3StateController, CameraDirectionStyles,
// StateDrivenCamera.

#include "game/camera/CameraDirector.h"

namespace game {

class Level3CameraDirector : public CameraDirector {
public:
    void ZoomOutFromIntroToFullScreen(Then onComplete);
    void ZoomOnRevealedKeyFromRibbons(Then onComplete);
    void ZoomBackFromRibbonsKeyToFullScreen(Then onComplete);
    void ZoomOnCatAppearance(Then onComplete);
    void ZoomOutFromCatAppearanceToFullScreen(Then onComplete);
    void ZoomOnSolvedPins(Then onComplete);
    void ZoomOutFromSolvedPins(Then onComplete);
    void ZoomOnCatWorldKey(Then onComplete);
    void ZoomOutFromCatWorldKey(Then onComplete);
    void ZoomOnCrowAppearnace(Then onComplete);
    void ZoomOutFromCrowAppearance(Then onComplete);
    void OutroZoomBackToMotherAndStereo(Then onComplete);

    static void Reflect(engine::Reflector<Level3CameraDirector>& r);
};

}  // namespace game
