#pragma once
// A menu button's one action, bound to the interface button's click: Opens the level selection (the scene table's levelSelect).
// Editor-bound: StartPlay.

#include "engine/object/Component.h"

namespace game {

class PlayGameButton : public engine::Component {
public:
    void StartPlay();
    static void Reflect(engine::Reflector<PlayGameButton>& r);
};

}  // namespace game
