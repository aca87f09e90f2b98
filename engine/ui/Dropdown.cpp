/*
 * Keeps a selected index over a list of texts, and opens, scrolls and paints the row list for it.
 * One reference shared by all drop-downs names the open one, so opening a list closes the previous
 * one. The event system gets that list from Expanded, turns the pointer into a row with OptionAt,
 * and on release calls Hide and then value. Painting and hit testing take their rows from the same
 * geometry methods, so they agree.
 */
#include "engine/ui/Dropdown.h"

#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::ui {

namespace {
Ref<Dropdown>& Open() {
    static Ref<Dropdown> open;
    return open;
}
constexpr float kListPadding = 4;
constexpr float kScrollBarWidth = 6;
}  // namespace

// The indices are compared after clamping: with 3 options and index 2 selected, value(7) lands on
// 2 again and raises nothing.
void Dropdown::value(int v) {
    const int before = value_;
    SetValueWithoutNotify(v);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int v) {
    // The empty list is handled first because std::clamp needs an upper bound not below the lower
    // one, and here it would be -1.
    value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    options.insert(options.end(), texts.begin(), texts.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

// The index is checked against the options because they are public and can shrink without value_
// following; the caption is then emptied.
void Dropdown::RefreshShownValue() {
    if (Text* t = captionText.Get())
        t->text(value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : std::string());
}

bool Dropdown::expanded() const { return Open().Get() == this; }

void Dropdown::Show() {
    if (!IsInteractable() || options.empty()) return;
    if (Dropdown* other = Open().Get(); other && other != this) other->Hide();
    Open() = this;
    hovered_ = -1;
    // Opened on the selected row, as near the middle of a scrolling list as its ends allow.
    const int shown = VisibleOptionCount();
    // With 20 options and 8 rows shown, value 10 puts option 6 on top, while value 18 asks for 14
    // and is held at 12, the last full window.
    first_ = std::clamp(value_ - shown / 2, 0, std::max(0, static_cast<int>(options.size()) - shown));
}

void Dropdown::Hide() {
    // OnDisabled calls this on closed drop-downs too, so the shared reference is cleared only when
    // it names this one; otherwise another widget's list would close.
    if (expanded()) Open() = nullptr;
    hovered_ = -1;
}

Dropdown* Dropdown::Expanded() {
    Dropdown* d = Open().Get();
    return d && d->isActiveAndEnabled() ? d : nullptr;
}

Rect Dropdown::ListRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    const Rect r = rt->rect();
    const float h = itemHeight * static_cast<float>(VisibleOptionCount()) + 2 * kListPadding;
    // Local y grows upward, so subtracting the height sets the list's top edge on the widget's
    // bottom edge.
    return {r.x, r.y - h, r.width, h};
}

int Dropdown::VisibleOptionCount() const {
    const int n = static_cast<int>(options.size());
    int shown = maxVisibleOptions > 0 ? std::min(n, maxVisibleOptions) : n;
    RectTransform* rt = rectTransform();
    if (rt && itemHeight > 0 && shown > 0) {
        // Rows below the canvas's bottom edge would be off screen and out of reach (a display
        // with many modes): the list keeps to the room beneath the widget and scrolls instead.
        const float room = rt->rect().y - rt->CanvasToLocal({0, 0}).y - 2 * kListPadding;
        // Only whole rows count: room for 100 units at 30 a row gives 3. At least one row stays,
        // even when the room is negative.
        shown = std::min(shown, std::max(1, static_cast<int>(room / itemHeight)));
    }
    return shown;
}

int Dropdown::FirstShownOption() const {
    // Clamped here, not where it is set: the options or the room below may have changed since.
    return std::clamp(first_, 0, std::max(0, static_cast<int>(options.size()) - VisibleOptionCount()));
}

void Dropdown::ScrollList(int rows) {
    // Starts from the clamped row, since first_ may be out of date, then clamps the sum: 20
    // options, 8 shown, row 11 plus 3 gives 14, stored as 12.
    first_ = FirstShownOption() + rows;
    first_ = FirstShownOption();
}

bool Dropdown::ListContains(Vec2 canvasPoint) const {
    RectTransform* rt = rectTransform();
    return rt && ListRect().Contains(rt->CanvasToLocal(canvasPoint));
}

int Dropdown::OptionAt(Vec2 canvasPoint) const {
    RectTransform* rt = rectTransform();
    if (!rt || itemHeight <= 0) return -1;
    const Vec2 p = rt->CanvasToLocal(canvasPoint);
    const Rect list = ListRect();
    if (!list.Contains(p)) return -1;
    const float fromTop = list.y + list.height - kListPadding - p.y;
    const int row = static_cast<int>(fromTop / itemHeight);
    // The sign needs its own test because the cast truncates toward zero, so a point 2 units into
    // the top padding would count as row 0. In the bottom padding of 3 rows of 30, 91 from the top
    // gives row 3, which is rejected.
    return fromTop < 0 || row >= VisibleOptionCount() ? -1 : FirstShownOption() + row;
}

void Dropdown::PaintList(UiPainter& painter, float alpha) const {
    const Mat4 world = transform().localToWorldMatrix();
    const Rect list = ListRect();
    Color bg = listColor;
    bg.a *= alpha;
    painter.Quad(world, list, Color{0, 0, 0, 0.35f * alpha}, "", {0, 0, 1, 1});
    painter.Quad(world, {list.x + 1, list.y + 1, list.width - 2, list.height - 2}, bg, "");
    TextLook look;
    look.font = kDefaultFont;
    look.fontSize = fontSize;
    look.color = itemTextColor;
    look.color.a *= alpha;
    look.alignment = TextAnchor::MiddleLeft;
    look.wrap = false;
    const int n = static_cast<int>(options.size()), shown = VisibleOptionCount(), first = FirstShownOption();
    const float top = list.y + list.height - kListPadding;
    // FirstShownOption is at most the option count less the rows shown, so the index stays inside
    // options.
    for (int i = first; i < first + shown; ++i) {
        const Rect row{list.x + kListPadding, top - itemHeight * static_cast<float>(i - first + 1),
                       list.width - 2 * kListPadding, itemHeight};
        if (i == hovered_ || i == value_) {
            Color h = itemHighlightColor;
            h.a *= alpha * (i == hovered_ ? 1.f : 0.5f);
            painter.Quad(world, row, h, "");
        }
        painter.Text(world, {row.x + 8, row.y, row.width - 16, row.height}, options[static_cast<std::size_t>(i)], look);
    }
    if (shown < n && shown > 0) {
        // Where the window of rows lies in the whole list, so that the player knows it goes on.
        const float trackHeight = list.height - 2 * kListPadding;
        const Rect track{list.x + list.width - kListPadding - kScrollBarWidth, list.y + kListPadding, kScrollBarWidth, trackHeight};
        const float thumbHeight = trackHeight * static_cast<float>(shown) / static_cast<float>(n);
        // The condition above keeps the divisor positive. With 20 options, 5 shown and a track of
        // 150, the thumb is 37.5 high; at first 15 its top lies 112.5 down, so it ends at the
        // track's bottom.
        const float thumbTop = top - (trackHeight - thumbHeight) * static_cast<float>(first) / static_cast<float>(n - shown);
        Color trackColor = itemTextColor, thumbColor = itemTextColor;
        trackColor.a *= 0.15f * alpha;
        thumbColor.a *= 0.6f * alpha;
        painter.Quad(world, track, trackColor, "");
        painter.Quad(world, {track.x, thumbTop - thumbHeight, kScrollBarWidth, thumbHeight}, thumbColor, "");
    }
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    // A press on the widget while its list is open is taken by the event system, which closes the
    // list and drops the release, so no click arrives here to reopen it.
    if (expanded()) Hide();
    else Show();
}

void Dropdown::OnCreated() {
    // Authored options and value are read before the caption's reference is resolved.
    RefreshShownValue();
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Hide();
}

void Dropdown::Reflect(Reflector<Dropdown>& r) {
    r.Field("options", &Dropdown::options)
        .Property<int>("value", &Dropdown::value, &Dropdown::LoadValue)
        .Field("captionText", &Dropdown::captionText)
        .Field("itemHeight", &Dropdown::itemHeight)
        .Field("fontSize", &Dropdown::fontSize)
        .Field("listColor", &Dropdown::listColor)
        .Field("itemHighlightColor", &Dropdown::itemHighlightColor)
        .Field("itemTextColor", &Dropdown::itemTextColor)
        .Field("maxVisibleOptions", &Dropdown::maxVisibleOptions)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .ReadOnly<bool>("expanded", &Dropdown::expanded)
        .ReadOnly<int>("FirstShownOption", &Dropdown::FirstShownOption)
        .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

}  // namespace engine::ui
