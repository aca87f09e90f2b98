/*
 * Fills the drop-down once from the screen's modes and remembers which mode belongs to which
 * option index. A later choice comes back as that index, is looked up in the map, applied to the
 * screen and then written to the settings. The option list and the map must therefore stay in the
 * same order.
 */
#include "game/ui/ResolutionUIDropDown.h"

#include "engine/log/Log.h"
#include "game/core/GameSettings.h"

#include <vector>

namespace game {

std::string ResolutionUIDropDown::OptionText(const engine::Resolution& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + " : " + std::to_string(r.refreshRate);
}

void ResolutionUIDropDown::OnFirstEnabled() {
    if (!resolutionDropDown) resolutionDropDown = GetComponent<engine::ui::Dropdown>();
    auto* list = resolutionDropDown.Get();
    if (!list) return;
    const std::vector<engine::Resolution> modes = engine::Screen::resolutions();
    const engine::Resolution current = engine::Screen::currentResolution();
    std::vector<std::string> options;
    // Stays 0, the first option, when no mode equals the current resolution.
    int selected = 0;
    for (int k = 0; k < static_cast<int>(modes.size()); ++k) {
        options.push_back(OptionText(modes[k]));
        indexToResolution[k] = modes[k];
        // The comparison covers the whole Resolution; if several entries are equal, the last one
        // is selected.
        if (modes[k] == current) selected = k;
    }
    list->ClearOptions();
    list->AddOptions(options);
    // Selects without notifying, and before the listener is added, so that opening the panel
    // neither resizes the screen nor saves.
    list->SetValueWithoutNotify(selected);
    list->RefreshShownValue();
    list->onValueChanged.AddListener(this, &ResolutionUIDropDown::SetResolution);
}

void ResolutionUIDropDown::SetResolution(int value) {
    engine::Resolution res{};
    if (auto it = indexToResolution.find(value); it != indexToResolution.end()) res = it->second;
    engine::Log::Info("Value changed. Selected index: {0} res:{1}x{2} : {3}", value, res.width, res.height, res.refreshRate);
    // In the window mode in use, which is also the one saved: switching to exclusive full screen
    // here would show the player one mode while the list and the next start use another.
    engine::Screen::SetResolution(res.width, res.height, engine::Screen::fullScreenMode(), res.refreshRate);
    // Without a settings instance the screen still changes, but nothing is saved.
    if (auto* s = GameSettings::Instance()) {
        s->resolution.width = res.width;
        s->resolution.height = res.height;
        s->resolution.refreshRate = res.refreshRate;
        s->SaveToJson();
    }
}

void ResolutionUIDropDown::Reflect(engine::Reflector<ResolutionUIDropDown>& r) {
    r.Field("resolutionDropDown", &ResolutionUIDropDown::resolutionDropDown)
        .Method("SetResolution", &ResolutionUIDropDown::SetResolution);
}

}  // namespace game
