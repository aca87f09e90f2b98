#pragma once
// The level picker's list: one button per playable level of the scene table, made from a button
// template under `list` when first enabled, top to bottom, each loading its level through the
// picker's SelectScene. The list grows with the table; no content change per level.
// Authored: scenes (the scene table), buttonTemplate, list, picker, spacing (canvas units).

#include "engine/content/AssetDatabase.h"
#include "engine/object/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ZeriScene.h"
#include "game/ui/SelectScene.h"

namespace game {

class LevelPickerButtons : public engine::Component {
public:
    void OnFirstEnabled() override;

    engine::Ref<ZeriScene> scenes;
    engine::Ref<engine::ObjectTemplate> buttonTemplate;
    engine::Ref<engine::ui::RectTransform> list;
    engine::Ref<SelectScene> picker;
    float spacing = 100;

    static void Reflect(engine::Reflector<LevelPickerButtons>& r);
};

}  // namespace game
