#pragma once
// What the menus' one-action buttons share: loading a scene of the scene table through the boot's
// GameStartManager, and quitting. A scene that is not in the build list is not loaded at all: the
// button logs why and the menu stays as it is (no fade to a black screen for a screen not made yet),
// and neither is a scene asked for while another one is loading.

#include <string>

namespace game {

class LevelLoader;

/// Loads the scene `pick` names from the scene table; `who` names the button in the log lines.
/// False (logged) without a boot, with an empty name, a scene missing from the build or a load running.
bool LoadSceneFromTable(const char* who, std::string (LevelLoader::*pick)() const);
/// Loads `sceneName` behind the loading screen; false (logged) as above.
bool LoadMenuScene(const char* who, const std::string& sceneName);
/// Ends the game after this frame (logged).
void QuitGame(const char* who);

}  // namespace game
