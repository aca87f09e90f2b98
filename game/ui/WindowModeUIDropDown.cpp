/*
 * Fills a drop-down with the window modes when first enabled, and turns a chosen row back into a
 * mode through indexToWindowMode. OnCreated has to run before OnFirstEnabled, because the rows are
 * built from modeNames.
 */
#include "game/ui/WindowModeUIDropDown.h"

#include "engine/log/Log.h"
#include "game/core/GameSettings.h"

#include <vector>

namespace game {

void WindowModeUIDropDown::OnCreated() {
    using M = engine::FullScreenMode;
    modeNames = {{M::ExclusiveFullScreen, "Exclusive Fullscreen"},
                 {M::FullScreenWindow, "Fullscreen Window"},
                 {M::MaximizedWindow, "Maximized Window"},
                 {M::Windowed, "Windowed"}};
}

void WindowModeUIDropDown::OnFirstEnabled() {
    if (!windowModeDropDown) windowModeDropDown = GetComponent<engine::ui::Dropdown>();
    auto* list = windowModeDropDown.Get();
    if (!list) return;
    const engine::FullScreenMode current = engine::Screen::fullScreenMode();
    std::vector<std::string> options;
    // Row 0 stays selected if the current mode has no entry in modeNames.
    int selected = 0;
    for (const auto& [mode, label] : modeNames) {  // in value order, 0 to 3
        // The row number is the count of labels added before this one, so the third label gets
        // position 2 and indexToWindowMode[2] holds its mode.
        const int position = static_cast<int>(options.size());
        options.push_back(label);
        indexToWindowMode[position] = mode;
        if (mode == current) selected = position;
    }
    list->ClearOptions();
    list->AddOptions(options);
    // The value is set without notifying and the listener is added last, so filling the list does
    // not itself switch the screen or save.
    list->SetValueWithoutNotify(selected);
    list->RefreshShownValue();
    list->onValueChanged.AddListener(this, &WindowModeUIDropDown::SetWindowMode);
}

void WindowModeUIDropDown::SetWindowMode(int value) {
    auto it = indexToWindowMode.find(value);
    // A row that was never filled in is ignored: nothing is logged, applied or saved.
    if (it == indexToWindowMode.end()) return;
    const engine::FullScreenMode mode = it->second;
    engine::Log::Info("Value changed. Selected index: {0} mode:{1}", value, engine::Screen::ModeName(mode));
    engine::Screen::fullScreenMode(mode);
    if (auto* s = GameSettings::Instance()) {
        s->resolution.fullScreenMode = static_cast<int>(mode);
        s->SaveToJson();
    }
}

void WindowModeUIDropDown::Reflect(engine::Reflector<WindowModeUIDropDown>& r) {
    r.Field("windowModeDropDown", &WindowModeUIDropDown::windowModeDropDown)
        .Method("SetWindowMode", &WindowModeUIDropDown::SetWindowMode);
}

}  // namespace game
