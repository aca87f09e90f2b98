#pragma once
// A menu button's one action, bound to the interface button's click: Loads the credits (the scene table's credit).
// Until that scene is in the build, the button loads nothing and logs why.
// Editor-bound: LoadCreditScene.

#include "engine/object/Component.h"

namespace game {

class CreditUIButton : public engine::Component {
public:
    void LoadCreditScene();
    static void Reflect(engine::Reflector<CreditUIButton>& r);
};

}  // namespace game
