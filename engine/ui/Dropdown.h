#pragma once
// A drop-down list: option texts, the selected index, a caption text showing it, and a list
// that opens below the widget on a click and closes when an option is chosen or the pointer
// is pressed anywhere else. Choosing (or setting `value` to) a different option raises
// onValueChanged; SetValueWithoutNotify selects quietly, so a list can be filled and set to
// the current setting before its listener is added. A list longer than the room below the
// widget (or than maxVisibleOptions) shows a window of its rows, scrolled by the wheel over it,
// with the selected row in view when it opens.
// Authored: options, value, captionText, itemHeight, fontSize, listColor, itemHighlightColor,
// itemTextColor, maxVisibleOptions, onValueChanged (raised with the index).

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
    /// Most rows the open list shows at once; 0: as many as fit between the widget and the
    /// bottom of its canvas.
    int maxVisibleOptions = 0;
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
    /// How many rows the open list shows (all of them unless it scrolls).
    int VisibleOptionCount() const;
    /// The option shown in the list's top row.
    int FirstShownOption() const;
    /// Scrolls the list by `rows` (positive: further down the options), kept within them.
    void ScrollList(int rows);
    /// Whether a canvas point lies on the open list's rect (rows, padding or scroll bar).
    bool ListContains(Vec2 canvasPoint) const;
    /// The option under a canvas point, -1 when the point is off the shown rows.
    int OptionAt(Vec2 canvasPoint) const;
    /// Row under the pointer while open (-1 none); the event system sets it.
    void hoveredOption(int i) { hovered_ = i; }
    /// Draws the open list (the renderer calls it after the widget's canvas).
    void PaintList(UiPainter& painter, float alpha) const;

    std::uint32_t pointerEvents() const override { return Selectable::pointerEvents() | kPointerClick; }
    void OnPointerClick(PointerEventData& e) override;
    void OnCreated() override;
    void OnDisabled() override;

    static void Reflect(Reflector<Dropdown>& r);

private:
    void LoadValue(int v) {
        if (created()) value(v);
        else SetValueWithoutNotify(v);
    }
    int value_ = 0;
    int hovered_ = -1;
    int first_ = 0;  // the option in the top row; clamped where it is read
};

}  // namespace engine::ui
