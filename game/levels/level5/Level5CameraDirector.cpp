/*
 * Reflects the director through the shared ReflectController, under the authored name
 * "Level5StateController".
 */
#include "game/levels/level5/Level5CameraDirector.h"

namespace game {

void Level5CameraDirector::Reflect(engine::Reflector<Level5CameraDirector>& r) { ReflectController(r, "Level5StateController"); }

}  // namespace game
