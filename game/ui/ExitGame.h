#pragma once
// The main menu's exit button: quits the game. Editor-bound: exitGame.

#include "engine/object/Component.h"

namespace game {

class ExitGame : public engine::Component {
public:
    void exitGame();
    static void Reflect(engine::Reflector<ExitGame>& r);
};

}  // namespace game
