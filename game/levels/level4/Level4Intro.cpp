/*
 * Starts the level in the crow world when the component starts.
 */
#include "game/levels/level4/Level4Intro.h"

#include "game/levels/kit/Staging.h"

namespace game {

void Level4Intro::OnStarted() { Staging::StartLevelIn(SceneLayerNames::CROW); }

}  // namespace game
