#include "game/ui/MenuNavigation.h"

#include "engine/log/Log.h"
#include "engine/persist/System.h"
#include "engine/runtime/Engine.h"
#include "game/core/GameStartManager.h"

namespace game {

bool LoadMenuScene(const char* who, const std::string& sceneName, MissingScene missing) {
    auto* gsm = GameStartManager::Instance.Get();
    if (!gsm) {
        engine::Log::Warn("{0}: no game start manager (the game did not come through the boot); nothing loaded", who);
        return false;
    }
    if (sceneName.empty()) {
        engine::Log::Warn("{0}: the scene table names no scene for this button; nothing loaded", who);
        return false;
    }
    auto& scenes = engine::Engine::Get().scenes();
    // A second load while one runs would be queued behind it: the player would see both scenes
    // start, one after the other (a double click, or retry while the level's end is loading).
    if (scenes.loading()) {
        engine::Log::Info("{0}: a scene is loading already; {1} not loaded", who, sceneName);
        return false;
    }
    if (missing == MissingScene::Refuse && scenes.BuildIndexOf(sceneName) < 0) {
        engine::Log::Info("{0}: the scene {1} is not in the build yet; nothing loaded", who, sceneName);
        return false;
    }
    gsm->LoadLevel(sceneName);
    return true;
}

bool LoadSceneFromTable(const char* who, std::string (LevelLoader::*pick)() const, MissingScene missing) {
    auto* gsm = GameStartManager::Instance.Get();
    auto* loader = gsm ? gsm->GetLevelLoader() : nullptr;
    if (!loader) {
        engine::Log::Warn("{0}: no scene table (the game did not come through the boot); nothing loaded", who);
        return false;
    }
    return LoadMenuScene(who, (loader->*pick)(), missing);
}

void QuitGame(const char* who) {
    engine::Log::Info("{0}: quitting the game", who);
    engine::System::RequestQuit();
}

}  // namespace game
