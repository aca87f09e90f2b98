/*
 * Shows and flips the calm mode held by CalmMode. No copy is kept here: Toggle, the label and
 * calmModeOn each read the shared state afresh, so the switch cannot disagree with it after a
 * change.
 */
#include "game/ui/CalmModeSwitch.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflector.h"
#include "game/core/CalmMode.h"

namespace game {

// Relabels on every enable, since the mode may have been changed elsewhere while this object was
// off.
void CalmModeSwitch::OnEnabled() {
    if (!label) label = gameObject().GetComponentInChildren<engine::ui::Text>();
    ShowState();
}

bool CalmModeSwitch::calmModeOn() const { return CalmMode::On(); }

void CalmModeSwitch::Toggle() {
    const bool on = !CalmMode::On();
    CalmMode::Set(on);
    engine::Log::Info("Calm mode {0}", on ? "on" : "off");
    ShowState();
}

void CalmModeSwitch::ShowState() {
    if (auto* text = label.Get()) text->text(CalmMode::On() ? "Calm mode: on" : "Calm mode: off");
}

void CalmModeSwitch::Reflect(engine::Reflector<CalmModeSwitch>& r) {
    r.Field("label", &CalmModeSwitch::label)
        .ReadOnly("calmModeOn", &CalmModeSwitch::calmModeOn)
        .Method("Toggle", &CalmModeSwitch::Toggle);
}

}  // namespace game
