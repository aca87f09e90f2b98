#pragma once
namespace game {
/// Types of the two-world model: channels, reactions, the component base, dispatch and switching.
void RegisterWorld();
}  // namespace game
