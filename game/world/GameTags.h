#pragma once
// Object tags the game compares.

namespace game::GameTags {
inline constexpr const char* GAME_SYMBOL = "GameMechanicSymbol";
}  // namespace game::GameTags
