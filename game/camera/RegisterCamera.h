#pragma once
// Registers the player camera's types (the pan and zoom component and its enumerations).

namespace game {
void RegisterCamera();
}
