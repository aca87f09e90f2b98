#pragma once
// A menu button's one action, bound to the interface button's click: Loads the main menu (the scene table's mainMenu).
// Editor-bound: GoBackToMainMenu.

#include "engine/object/Component.h"

namespace game {

class BackToMainMenu : public engine::Component {
public:
    void GoBackToMainMenu();
    static void Reflect(engine::Reflector<BackToMainMenu>& r);
};

}  // namespace game
