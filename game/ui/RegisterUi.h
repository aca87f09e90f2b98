#pragma once
namespace game {
/// Types of the menus and interface screens.
void RegisterUi();
}  // namespace game
