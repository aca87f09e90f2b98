#pragma once
// The process-wide game start: at boot it makes the loading screen, loads or creates the
// settings and saves them, applies the screen mode and bus volumes, and after the splash loads
// the first level (new player) or the main menu. Every scene change goes through LoadLevel.
// Authored: splashScreenController, gameSettingsDefault, loadingTemplate, levelLoader.

#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneManager.h"
#include "game/core/GameSettings.h"
#include "game/core/LevelLoader.h"
#include "game/core/LoadingUIManager.h"
#include "game/core/SingletonComponent.h"
#include "game/core/SplashScreenTimelineSignalController.h"

#include <string>

namespace game {

class GameStartManager : public SingletonComponent<GameStartManager> {
public:
    void OnFirstEnabled() override;

    /// Loads a scene behind the loading screen (on this component's routines).
    void LoadLevel(const std::string& levelName);
    LevelLoader* GetLevelLoader() const { return levelLoader.Get(); }
    /// The first playable level for a new player, the main menu otherwise.
    std::string GetInitialLevelName() const;

    engine::Ref<SplashScreenTimelineSignalController> splashScreenController;
    engine::Ref<GameSettings> gameSettingsDefault;
    engine::Ref<engine::ObjectTemplate> loadingTemplate;
    engine::Ref<LevelLoader> levelLoader;
    engine::Ref<engine::GameObject> loadingTemplateInstance;
    engine::Ref<LoadingUIManager> loadingUIManager;

    static void Reflect(engine::Reflector<GameStartManager>& r);

private:
    engine::Routine LoadingStarted();
    engine::Routine LoadingIndicatorProgress(engine::AsyncOperation& op);
    engine::Routine LoadingIsComplete(engine::AsyncOperation& op);
};

}  // namespace game
