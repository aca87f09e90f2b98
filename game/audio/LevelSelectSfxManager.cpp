/*
 * Reflects the page-turn emitter and its play method, named explicitly since "Play" + "swipePage"
 * would not match.
 */
#include "game/audio/LevelSelectSfxManager.h"

namespace game {

void LevelSelectSfxManager::Reflect(engine::Reflector<LevelSelectSfxManager>& r) {
    Sound(r, "swipePage", &LevelSelectSfxManager::swipePage, "PlaySwipePageSound",
          &LevelSelectSfxManager::PlaySwipePageSound);
}

}  // namespace game
