#pragma once
// The settings panel's resolution list: one option per full-screen mode the display offers
// ("1920x1080 : 60"), the current one selected without applying anything. Choosing one resizes
// the screen at once in the window mode in use and saves width, height and refresh rate.
// Authored: resolutionDropDown (this object's drop-down by default).

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Dropdown.h"

#include <map>
#include <string>

namespace game {

class ResolutionUIDropDown : public engine::Component {
public:
    void OnFirstEnabled() override;

    /// Applies and saves the resolution of option `value`.
    void SetResolution(int value);
    /// "1920x1080 : 60".
    static std::string OptionText(const engine::Resolution& r);

    engine::Ref<engine::ui::Dropdown> resolutionDropDown;
    std::map<int, engine::Resolution> indexToResolution;

    static void Reflect(engine::Reflector<ResolutionUIDropDown>& r);
};

}  // namespace game
