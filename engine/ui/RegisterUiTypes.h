#pragma once
// Registers the interface components, their enumerations and the ColorBlock record with the
// type registry (call once at boot, before scenes load).

namespace engine::ui {

void RegisterUiTypes();

}  // namespace engine::ui
