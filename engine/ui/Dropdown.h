#pragma once
// A drop-down list: option texts, the selected index, a caption text showing it, and a list
// that opens below the widget on a click and closes when an option is chosen or the pointer
// is pressed anywhere else. Choosing (or setting `value` to) a different option raises
// onValueChanged; SetValueWithoutNotify selects quietly, so a list can be filled and set to
// the current setting before its listener is added.
// Authored: options, value, captionText, itemHeight, fontSize, listColor, itemHighlightColor,
// itemTextColor, onValueChanged (raised with the index).

#include "engine/event/EventList.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace engine::ui {

class Text;

class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    /// Height of one row of the open list, canvas units.
    float itemHeight = 30;
    int fontSize = 16;
    Color listColor{1, 1, 1, 1};
    Color itemHighlightColor{0.75f, 0.85f, 1, 1};
    Color itemTextColor{0.1f, 0.1f, 0.1f, 1};
    EventList<int> onValueChanged;

    int value() const { return value_; }
    /// Clamps to the options; raises onValueChanged when the index changes.
    void value(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    /// Writes the selected option into the caption text.
    void RefreshShownValue();

    bool expanded() const;
    void Show();
    void Hide();
    /// The open list, if any.
    static Dropdown* Expanded();
    /// The list's rect in this widget's local space (below it).
    Rect ListRect() const;
    /// The option row under a canvas point, -1 when the point is off the list.
    int OptionAt(Vec2 canvasPoint) const;
    /// Row under the pointer while open (-1 none); the event system sets it.
    void hoveredOption(int i) { hovered_ = i; }
    /// Draws the open list (the renderer calls it after the widget's canvas).
    void PaintList(UiPainter& painter, float alpha) const;

    std::uint32_t pointerEvents() const override { return Selectable::pointerEvents() | kPointerClick; }
    void OnPointerClick(PointerEventData& e) override;
    void OnDisabled() override;

    static void Reflect(Reflector<Dropdown>& r);

private:
    void LoadValue(int v) {
        if (created()) value(v);
        else SetValueWithoutNotify(v);
    }
    int value_ = 0;
    int hovered_ = -1;
};

}  // namespace engine::ui
