#pragma once
// The main menu's settings panel: the two volume sliders, set from the saved settings when the
// panel is first enabled; each change sets its bus through the music utility, saves and logs,
// exactly as the pause menu's sliders do. Authored: musicSlider, sfxSlider.
// Editor-bound: SetMusicVolume, SetSfxVolume (the sliders' value).

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/Slider.h"

namespace game {

class SettingsManager : public engine::Component {
public:
    void OnFirstEnabled() override;

    static void SetMusicVolume(float value);
    static void SetSfxVolume(float value);

    engine::Ref<engine::ui::Slider> musicSlider;
    engine::Ref<engine::ui::Slider> sfxSlider;

    static void Reflect(engine::Reflector<SettingsManager>& r);

private:
    void OnMusicSlider(float value) { SetMusicVolume(value); }
    void OnSfxSlider(float value) { SetSfxVolume(value); }
};

}  // namespace game
