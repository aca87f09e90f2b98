#pragma once
// Registers the inventory's types: the slot, its menu, the asset variant, the common carried-item
// behaviour and the sandbox key and lock.

namespace game {
void RegisterInventory();
}
