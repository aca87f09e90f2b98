/*
 * Builds a column of level buttons once, by cloning a template for each name in the scene table.
 * OnFirstEnabled resolves its references first and does nothing if the table, template or parent
 * is absent. The click listeners it registers do the later work, going through the picker.
 */
#include "game/ui/LevelPickerButtons.h"

#include "engine/content/SceneBuilder.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void LevelPickerButtons::OnFirstEnabled() {
    auto* table = scenes.Get();
    auto* tpl = buttonTemplate.Get();
    auto* parent = list.Get();
    if (!table || !tpl || !parent) return;
    for (std::size_t i = 0; i < table->playableLevels.size(); ++i) {
        const std::string level = table->playableLevels[i];
        engine::GameObject* button = engine::SceneBuilder::Instantiate(gameObject().world(), *tpl, &parent->gameObject());
        if (!button) continue;
        button->name(level);
        if (auto* rt = button->GetComponent<engine::ui::RectTransform>()) {
            rt->SetAnchors({0.5f, 1}, {0.5f, 1});
            rt->pivot = {0.5f, 1};
            // The offset counts down from the parent's top edge: with the default spacing of 100,
            // entries 0, 1 and 2 sit at 0, -100 and -200.
            rt->anchoredPosition = {0, -spacing * static_cast<float>(i)};
        }
        if (auto* label = button->GetComponentInChildren<engine::ui::Text>()) label->text(level);
        if (auto* b = button->GetComponent<engine::ui::Button>()) {
            // The listener holds a Ref and its own copy of the name, and resolves the Ref at click
            // time; an empty picker makes the click do nothing.
            engine::Ref<SelectScene> to = picker;
            b->onClick.AddListener(
                [to, level] {
                    if (auto* p = to.Get()) p->LoadScene(level);
                },
                this);
        }
    }
}

void LevelPickerButtons::Reflect(engine::Reflector<LevelPickerButtons>& r) {
    r.Field("scenes", &LevelPickerButtons::scenes)
        .Field("buttonTemplate", &LevelPickerButtons::buttonTemplate)
        .Field("list", &LevelPickerButtons::list)
        .Field("picker", &LevelPickerButtons::picker)
        .Field("spacing", &LevelPickerButtons::spacing);
}

}  // namespace game
