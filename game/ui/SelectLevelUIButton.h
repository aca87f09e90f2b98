#pragma once
// A menu button's one action, bound to the interface button's click: Opens the level selection.
// Editor-bound: OpenLevelSelectScene.

#include "engine/object/Component.h"

namespace game {

class SelectLevelUIButton : public engine::Component {
public:
    void OpenLevelSelectScene();
    static void Reflect(engine::Reflector<SelectLevelUIButton>& r);
};

}  // namespace game
