/*
 * Reflects no fields, as the class adds none to its base.
 */
#include "game/inventory/SandboxInventoryActionsKey.h"

#include "engine/reflect/Reflector.h"

namespace game {

void SandboxInventoryActionsKey::Reflect(engine::Reflector<SandboxInventoryActionsKey>&) {}

}  // namespace game
