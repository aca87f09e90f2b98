#pragma once
// The main menu's interface sounds; the menu buttons call the two play methods on hover and click.
// Authored: MouseHover, MouseClick. Editor-bound: PlayMouseHoverUiElement, PlayMouseClickUiElement.

#include "game/audio/SFXFunctions.h"

namespace game {

class MainMenuSfxManager : public SFXFunctions<MainMenuSfxManager> {
public:
    void PlayMouseHoverUiElement() { Play(MouseHover); }
    void PlayMouseClickUiElement() { Play(MouseClick); }

    engine::Ref<engine::AudioEmitter> MouseHover;
    engine::Ref<engine::AudioEmitter> MouseClick;

    static void Reflect(engine::Reflector<MainMenuSfxManager>& r);
};

}  // namespace game
