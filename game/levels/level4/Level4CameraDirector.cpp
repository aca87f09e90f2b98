/*
 * Reflects the director through ReflectController, passing "Level4StateController" as the
 * controller's name.
 */
#include "game/levels/level4/Level4CameraDirector.h"

namespace game {

void Level4CameraDirector::Reflect(engine::Reflector<Level4CameraDirector>& r) { ReflectController(r, "Level4StateController"); }

}  // namespace game
