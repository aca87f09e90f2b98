#pragma once
// The settings panel's window-mode list: "Exclusive Fullscreen", "Fullscreen Window", "Maximized
// Window", "Windowed" (the modes 0 to 3 of the settings file), the current one selected without
// applying anything. Choosing one switches the screen at once and saves the mode.
// Authored: windowModeDropDown (this object's drop-down by default).

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Dropdown.h"

#include <map>
#include <string>

namespace game {

class WindowModeUIDropDown : public engine::Component {
public:
    void OnCreated() override;
    void OnFirstEnabled() override;

    /// Applies and saves the window mode of option `value`.
    void SetWindowMode(int value);

    engine::Ref<engine::ui::Dropdown> windowModeDropDown;
    std::map<int, engine::FullScreenMode> indexToWindowMode;
    std::map<engine::FullScreenMode, std::string> modeNames;

    static void Reflect(engine::Reflector<WindowModeUIDropDown>& r);
};

}  // namespace game
