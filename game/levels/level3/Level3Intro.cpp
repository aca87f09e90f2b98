/*
 * Leaves the whole opening to the shared Staging helper, naming CROW as the starting layer.
 */
#include "game/levels/level3/Level3Intro.h"

#include "game/levels/kit/Staging.h"

namespace game {

void Level3Intro::OnStarted() { Staging::StartLevelIn(SceneLayerNames::CROW); }

}  // namespace game
