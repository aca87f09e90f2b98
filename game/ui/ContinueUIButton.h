#pragma once
// A menu button's one action, bound to the interface button's click: Loads the scene after the last solved level (the first level for a new player, the outro after the last).
// Editor-bound: ContinueGame.

#include "engine/object/Component.h"

namespace game {

class ContinueUIButton : public engine::Component {
public:
    void ContinueGame();
    static void Reflect(engine::Reflector<ContinueUIButton>& r);
};

}  // namespace game
