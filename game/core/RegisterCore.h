#pragma once
namespace game {
/// Types of game flow and persistence: the scene table, the settings.
void RegisterCore();
}  // namespace game
