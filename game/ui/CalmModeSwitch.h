#pragma once
// The calm-mode switch of the settings panel and the pause menu: a button whose click turns
// calm mode on or off, its label saying which ("Calm mode: on" / "Calm mode: off").
// Authored: label (the Text of a child by default). Editor-bound: Toggle.

#include "engine/object/Component.h"
#include "engine/ui/Text.h"

namespace game {

class CalmModeSwitch : public engine::Component {
public:
    void OnEnabled() override;
    /// Turns calm mode the other way and says so on the label.
    void Toggle();
    /// Whether calm mode is on now (play scripts read it).
    bool calmModeOn() const;

    engine::Ref<engine::ui::Text> label;

    static void Reflect(engine::Reflector<CalmModeSwitch>& r);

private:
    void ShowState();
};

}  // namespace game
