/*
 * Reflects the two menu emitters with their play methods, whose names carry an extra UiElement
 * suffix and so are passed explicitly.
 */
#include "game/audio/MainMenuSfxManager.h"

namespace game {

void MainMenuSfxManager::Reflect(engine::Reflector<MainMenuSfxManager>& r) {
    Sound(r, "MouseHover", &MainMenuSfxManager::MouseHover, "PlayMouseHoverUiElement",
          &MainMenuSfxManager::PlayMouseHoverUiElement);
    Sound(r, "MouseClick", &MainMenuSfxManager::MouseClick, "PlayMouseClickUiElement",
          &MainMenuSfxManager::PlayMouseClickUiElement);
}

}  // namespace game
