/*
 * Answers a click with one log line and changes no state.
 */
#include "game/levels/level7/Level7LogicMonster2.h"

#include "engine/log/Log.h"

namespace game {

void Level7LogicMonster2::OnMouseClickObject(engine::RaycastHit2D) { engine::Log::Info("Clicked on monster"); }

}  // namespace game
