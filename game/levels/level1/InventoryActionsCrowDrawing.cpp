/*
 * Registers nothing of its own; what a piece does comes from CarriedItemActions.
 */
#include "game/levels/level1/InventoryActionsCrowDrawing.h"

#include "engine/reflect/Reflector.h"

namespace game {

void InventoryActionsCrowDrawing::Reflect(engine::Reflector<InventoryActionsCrowDrawing>&) {}

}  // namespace game
