/*
 * Gives each camera move of the level a readable name by mapping it to one fixed direction. The
 * methods hold no state: each picks its FrameIndex and passes the caller's action on to Direct,
 * which does the work.
 */
#include "game/levels/level3/Level3CameraDirector.h"

namespace game {

void Level3CameraDirector::ZoomOutFromIntroToFullScreen(Then f) { Direct(FrameIndex::DIRECTION_1, std::move(f)); }
// A zoom in and its way out use neighbouring directions: this one plays DIRECTION_2 and
// ZoomBackFromRibbonsKeyToFullScreen plays DIRECTION_3. Renumbering one means checking its
// partner.
void Level3CameraDirector::ZoomOnRevealedKeyFromRibbons(Then f) { Direct(FrameIndex::DIRECTION_2, std::move(f)); }
void Level3CameraDirector::ZoomBackFromRibbonsKeyToFullScreen(Then f) { Direct(FrameIndex::DIRECTION_3, std::move(f)); }
void Level3CameraDirector::ZoomOnCatAppearance(Then f) { Direct(FrameIndex::DIRECTION_4, std::move(f)); }
void Level3CameraDirector::ZoomOutFromCatAppearanceToFullScreen(Then f) { Direct(FrameIndex::DIRECTION_5, std::move(f)); }
void Level3CameraDirector::ZoomOnSolvedPins(Then f) { Direct(FrameIndex::DIRECTION_6, std::move(f)); }
void Level3CameraDirector::ZoomOutFromSolvedPins(Then f) { Direct(FrameIndex::DIRECTION_7, std::move(f)); }
void Level3CameraDirector::ZoomOnCatWorldKey(Then f) { Direct(FrameIndex::DIRECTION_8, std::move(f)); }
void Level3CameraDirector::ZoomOutFromCatWorldKey(Then f) { Direct(FrameIndex::DIRECTION_9, std::move(f)); }
void Level3CameraDirector::ZoomOnCrowAppearnace(Then f) { Direct(FrameIndex::DIRECTION_10, std::move(f)); }
void Level3CameraDirector::ZoomOutFromCrowAppearance(Then f) { Direct(FrameIndex::DIRECTION_11, std::move(f)); }
void Level3CameraDirector::OutroZoomBackToMotherAndStereo(Then f) { Direct(FrameIndex::DIRECTION_12, std::move(f)); }

// The level supplies only the controller's name, which has to match the authored field.
void Level3CameraDirector::Reflect(engine::Reflector<Level3CameraDirector>& r) { ReflectController(r, "Level3StateController"); }

}  // namespace game
