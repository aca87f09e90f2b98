#include "game/RegisterGame.h"

#include "game/core/RegisterCore.h"
#include "game/world/RegisterWorld.h"

namespace game {

void RegisterGame() {
    RegisterCore();
    RegisterWorld();
}

}  // namespace game
