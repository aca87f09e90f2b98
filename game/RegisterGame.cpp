#include "game/RegisterGame.h"

namespace game {

void RegisterGame() {}

}  // namespace game
