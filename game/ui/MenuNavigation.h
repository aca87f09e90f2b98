#pragma once
// What the menus' one-action buttons share: loading a scene of the scene table through the boot's
// GameStartManager, and quitting. No scene is asked for while another one is loading; a button
// that asks for it leaves a scene missing from the build list alone and logs why (the menu stays
// as it is instead of fading out and back for a screen that is not made yet).

#include <string>

namespace game {

class LevelLoader;

enum class MissingScene { Load, Refuse };

/// Loads the scene `pick` names from the scene table; `who` names the button in the log lines.
/// False (logged) without a boot, with an empty name, while a load runs, or for a scene missing
/// from the build when asked to refuse it (otherwise the loader fails on it and comes back).
bool LoadSceneFromTable(const char* who, std::string (LevelLoader::*pick)() const,
                        MissingScene missing = MissingScene::Load);
/// Loads `sceneName` behind the loading screen; false (logged) as above.
bool LoadMenuScene(const char* who, const std::string& sceneName, MissingScene missing = MissingScene::Load);
/// Ends the game after this frame (logged).
void QuitGame(const char* who);

}  // namespace game
