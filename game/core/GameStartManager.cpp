/*
 * Prepares the game at boot and then runs scene changes behind the loading screen. OnFirstEnabled
 * settles the settings before it applies the screen mode and volumes, and leaves the first load to
 * the splash's completion event. LoadLevel hands SceneLoader three private routines as hooks,
 * which drive the loading screen and decide when the new scene may activate.
 */
#include "game/core/GameStartManager.h"

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Screen.h"
#include "game/core/SceneLoader.h"
#include "game/ui/PauseMenuController.h"

namespace game {

void GameStartManager::OnFirstEnabled() {
    if (auto* tpl = loadingTemplate.Get())
        loadingUIManager = LoadingUIManager::Instantiate(gameObject().world(), *tpl, loadingTemplateInstance);
    engine::Engine::Get().scenes().backgroundLoadingPriorityLow(true);

    // LoadFromJson is a member function, so some instance must exist to call it on. Instance() may
    // already find a loaded asset; if not, one is made from the authored defaults first.
    if (engine::Files::Exists(GameSettings::SavedSettingsPath())) {
        GameSettings* current = GameSettings::Instance();
        if (!current) {
            GameSettings::InitializeFromDefault(gameSettingsDefault.Get());
            current = GameSettings::Instance();
        }
        current->LoadFromJson();
    } else {
        GameSettings::InitializeFromDefault(gameSettingsDefault.Get());
    }
    // Fetched again because LoadFromJson puts a fresh object in place of the live one and destroys
    // the old, so current may no longer be valid here.
    GameSettings* settings = GameSettings::Instance();
    // Saving also runs KeepInRange, so the resolution and volumes applied below have been through
    // the range check. On a first start this writes the file.
    settings->SaveToJson();

    const auto& res = settings->resolution;
    engine::Screen::SetResolution(res.width, res.height, static_cast<engine::FullScreenMode>(res.fullScreenMode),
                                  res.refreshRate);
    PauseMenuController::SetVolume("Music", settings->musicVolumeLevel);
    PauseMenuController::SetVolume("SFX", settings->sfxVolumeLevel);

    if (auto* splash = splashScreenController.Get()) {
        engine::Ref<GameStartManager> self(this);
        splash->onSplashScreenComplete.AddListener([self] {
            if (auto* s = self.Get()) s->LoadLevel(s->GetInitialLevelName());
        }, this);
    }
}

// An empty lastSolvedLevelName gives the first playable level, or an empty string if the table has
// none; a non-empty name gives the main menu. Without a scene table the result is empty.
std::string GameStartManager::GetInitialLevelName() const {
    auto* settings = GameSettings::Instance();
    auto* loader = levelLoader.Get();
    auto* table = loader ? loader->GetZeriScene() : nullptr;
    if (!table) return {};
    if (!settings || settings->lastSolvedLevelName.empty()) return table->GetFirstPlayableLevel().value_or("");
    return table->mainMenu;
}

void GameStartManager::LoadLevel(const std::string& levelName) {
    // A load asked for while the game is paused (the pause menu's retry) would wait forever on
    // the loading screen's scaled-time fades and its one-second hold: loading runs at normal speed.
    engine::Time::timeScale(1);
    StartRoutine(SceneLoader::LoadSceneAsync(
        levelName, [this] { return LoadingStarted(); },
        [this](engine::AsyncOperation& op) { return LoadingIndicatorProgress(op); },
        [this](engine::AsyncOperation& op) { return LoadingIsComplete(op); }));
}

// Waits one frame, not for the fade to end, so the load goes on beneath the fade. LoadingUIManager
// handles a load that finishes first.
engine::Routine GameStartManager::LoadingStarted() {
    if (auto* ui = loadingUIManager.Get()) ui->OnLoadingStart();
    co_await engine::NextFrame{};
}

// Called on each poll of SceneLoader. At 0.5 it just waits a frame; at 0.9 it holds the screen one
// second, sends the meter away and only then releases the activation that SceneLoader held back.
engine::Routine GameStartManager::LoadingIndicatorProgress(engine::AsyncOperation& op) {
    engine::Log::Info("progress: {0}", op.progress());
    if (op.progress() >= 0.9f) {
        co_await engine::Seconds{1};
        if (auto* ui = loadingUIManager.Get()) ui->OnLoadingComplete();
        op.allowSceneActivation = true;
        co_await engine::NextFrame{};
    } else {
        co_await engine::NextFrame{};
    }
}

engine::Routine GameStartManager::LoadingIsComplete(engine::AsyncOperation& op) {
    // A load that failed never reached 0.9: once the fade to black is done, bring the screen back
    // so the current scene is seen again instead of a black screen for ever.
    if (op.failed()) {
        co_await engine::Seconds{1};
        if (auto* ui = loadingUIManager.Get()) ui->OnLoadingComplete();
    }
    // Outside the failure branch, so the pointer comes back whether or not the load succeeded.
    engine::Cursor::visible(true);
    co_await engine::NextFrame{};
}

// loadingTemplateInstance and loadingUIManager are left out because OnFirstEnabled fills them at
// run time.
void GameStartManager::Reflect(engine::Reflector<GameStartManager>& r) {
    r.Field("splashScreenController", &GameStartManager::splashScreenController)
        .Field("gameSettingsDefault", &GameStartManager::gameSettingsDefault)
        .Field("loadingTemplate", &GameStartManager::loadingTemplate)
        .Field("levelLoader", &GameStartManager::levelLoader)
        .Method("LoadLevel", &GameStartManager::LoadLevel);
}

}  // namespace game
