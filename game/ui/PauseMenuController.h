#pragma once
// The pause menu panel: its buttons (resume, retry, back to the main menu, quit) and the two
// volume sliders, set from the saved settings each time the panel opens. The static volume
// setters are also what the boot uses to apply the saved volumes: the mixing bus at "Bus:/" +
// name takes the value at once. Authored: musicSlider, sfxSlider.
// Editor-bound: Resume, Retry, BackToMainMenu, Quit, SetMusicVolume, SetSfxVolume (the sliders' value).

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/Slider.h"
#include "game/core/LevelLoader.h"

#include <string>

namespace game {

class PauseMenuManager;

class PauseMenuController : public engine::Component {
public:
    void OnFirstEnabled() override;
    void OnEnabled() override;

    void Resume();
    /// Closes the menu and reloads the active scene.
    void Retry();
    void BackToMainMenu();
    void Quit();

    /// Sets the mixing bus "Bus:/" + bus to volumeValue (0..1); nothing if the bus is unknown.
    static void SetVolume(const std::string& bus, float volumeValue);
    /// The music bus, then the saved settings and the file, then the log line; nothing without the bus.
    static void SetMusicVolume(float value);
    static void SetSfxVolume(float value);

    engine::Ref<engine::ui::Slider> musicSlider;
    engine::Ref<engine::ui::Slider> sfxSlider;
    engine::Ref<PauseMenuManager> pauseMenuManager;
    engine::Ref<LevelLoader> levelLoader;

    static void Reflect(engine::Reflector<PauseMenuController>& r);

private:
    void OnMusicSlider(float value) { SetMusicVolume(value); }
    void OnSfxSlider(float value) { SetSfxVolume(value); }
    void Close();
};

}  // namespace game
