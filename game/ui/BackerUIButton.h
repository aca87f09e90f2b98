#pragma once
// A menu button's one action, bound to the interface button's click: Loads the backers (the scene table's backers).
// Until that scene is in the build, the button loads nothing and logs why.
// Editor-bound: LoadBackerScene.

#include "engine/object/Component.h"

namespace game {

class BackerUIButton : public engine::Component {
public:
    void LoadBackerScene();
    static void Reflect(engine::Reflector<BackerUIButton>& r);
};

}  // namespace game
