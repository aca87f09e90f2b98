/*
 * Reflects the director through the base's ReflectController, under this level's controller name.
 */
#include "game/levels/level7/Level7CameraDirector.h"

namespace game {

void Level7CameraDirector::Reflect(engine::Reflector<Level7CameraDirector>& r) { ReflectController(r, "Level7StateController"); }

}  // namespace game
