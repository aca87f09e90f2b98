/*
 * Connects the pause panel's buttons and sliders to the services that do the work. Closing goes to
 * PauseMenuManager, scene loads to LoadMenuScene, and volume changes to VolumeSettings, which is
 * given SetVolume as the way to reach a bus. OnFirstEnabled fills in references the handlers use
 * later, and OnEnabled copies the saved levels into the sliders.
 */
#include "game/ui/PauseMenuController.h"

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/runtime/Engine.h"
#include "game/core/GameSettings.h"
#include "game/core/GameStartManager.h"
#include "game/ui/MenuNavigation.h"
#include "game/ui/PauseMenuManager.h"
#include "game/ui/VolumeSettings.h"

namespace game {

void PauseMenuController::SetVolume(const std::string& bus, float volumeValue) {
    engine::AudioBus b = engine::Audio::GetBus("Bus:/" + bus);
    if (b.IsValid()) b.SetVolume(volumeValue);
}

void PauseMenuController::SetMusicVolume(float value) { VolumeSettings::ApplyMusic(value, &PauseMenuController::SetVolume); }
void PauseMenuController::SetSfxVolume(float value) { VolumeSettings::ApplySfx(value, &PauseMenuController::SetVolume); }

void PauseMenuController::OnFirstEnabled() {
    auto& world = gameObject().world();
    // Neither this reference nor levelLoader is registered in Reflect, so each is looked up here
    // unless already set. If one stays empty, Close does nothing or BackToMainMenu stops with a
    // warning.
    if (!pauseMenuManager) pauseMenuManager = world.FindObjectOfType<PauseMenuManager>(true);
    if (!levelLoader) {
        if (auto* gsm = GameStartManager::Instance.Get()) levelLoader = gsm->GetLevelLoader();
    }
}

void PauseMenuController::OnEnabled() {
    auto* s = GameSettings::Instance();
    if (!s) return;
    // Setting a slider raises its value-changed event: the buses get the saved values again.
    if (auto* m = musicSlider.Get()) m->value(s->musicVolumeLevel);
    if (auto* e = sfxSlider.Get()) e->value(s->sfxVolumeLevel);
}

void PauseMenuController::Close() {
    if (auto* m = pauseMenuManager.Get()) m->HidePauseMenu();
}

void PauseMenuController::Resume() { Close(); }

void PauseMenuController::Retry() {
    // Closing an open menu sets the time scale back to 1 before the load is requested, so the game
    // runs on even if LoadMenuScene refuses.
    Close();
    LoadMenuScene("PauseMenuController", engine::Engine::Get().scenes().activeSceneName());
}

void PauseMenuController::BackToMainMenu() {
    Close();
    auto* loader = levelLoader.Get();
    if (!loader) {
        engine::Log::Warn("PauseMenuController: no scene table (the game did not come through the boot); nothing loaded");
        return;
    }
    LoadMenuScene("PauseMenuController", loader->GetMainMenuScene());
}

void PauseMenuController::Quit() { QuitGame("PauseMenuController"); }

void PauseMenuController::Reflect(engine::Reflector<PauseMenuController>& r) {
    // The names SetMusicVolume and SetSfxVolume are bound to the private member forwards, because
    // the public setters of those names are static.
    r.Field("musicSlider", &PauseMenuController::musicSlider)
        .Field("sfxSlider", &PauseMenuController::sfxSlider)
        .Method("Resume", &PauseMenuController::Resume)
        .Method("Retry", &PauseMenuController::Retry)
        .Method("BackToMainMenu", &PauseMenuController::BackToMainMenu)
        .Method("Quit", &PauseMenuController::Quit)
        .Method("SetMusicVolume", &PauseMenuController::OnMusicSlider)
        .Method("SetSfxVolume", &PauseMenuController::OnSfxSlider);
}

}  // namespace game
