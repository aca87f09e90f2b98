/*
 * Sets both scene flags on the shared SceneSelectionManager, and does nothing when there is none.
 */
#include "game/levels/level8/Level8Intro.h"

#include "game/world/SceneSelectionManager.h"

namespace game {

void Level8Intro::OnFirstEnabled() {
    if (auto* ssm = SceneSelectionManager::instance.Get()) {
        ssm->catSceneActive = false;
        ssm->crowSceneActive = true;
    }
}

}  // namespace game
