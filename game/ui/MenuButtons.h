#pragma once
// Main-menu buttons: each one's operation is bound to an interface button's click.
//   PlayGameButton.StartPlay and SelectLevelUIButton.OpenLevelSelectScene open the level selection;
//   ContinueUIButton.ContinueGame loads the scene after the last solved level.

#include "engine/object/Component.h"

namespace game {

class PlayGameButton : public engine::Component {
public:
    void StartPlay();
    static void Reflect(engine::Reflector<PlayGameButton>& r);
};

class ContinueUIButton : public engine::Component {
public:
    void ContinueGame();
    static void Reflect(engine::Reflector<ContinueUIButton>& r);
};

class SelectLevelUIButton : public engine::Component {
public:
    void OpenLevelSelectScene();
    static void Reflect(engine::Reflector<SelectLevelUIButton>& r);
};

}  // namespace game
