/*
 * Registers IntroSketch by name, with ExtendedBehavior given as its base class.
 */
#include "game/levels/kit/RegisterKit.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/levels/kit/IntroSketch.h"

namespace game {

void RegisterKit() { engine::TypeRegistry::Get().Component<IntroSketch, ExtendedBehavior>("IntroSketch"); }

}  // namespace game
