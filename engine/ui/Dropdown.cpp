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
}  // namespace

void Dropdown::value(int v) {
    const int before = value_;
    SetValueWithoutNotify(v);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int v) {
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
}

void Dropdown::Hide() {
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
    const float h = itemHeight * static_cast<float>(options.size()) + 2 * kListPadding;
    return {r.x, r.y - h, r.width, h};
}

int Dropdown::OptionAt(Vec2 canvasPoint) const {
    RectTransform* rt = rectTransform();
    if (!rt || itemHeight <= 0) return -1;
    const Vec2 p = rt->CanvasToLocal(canvasPoint);
    const Rect list = ListRect();
    if (!list.Contains(p)) return -1;
    const float fromTop = list.y + list.height - kListPadding - p.y;
    const int i = static_cast<int>(fromTop / itemHeight);
    return fromTop < 0 || i >= static_cast<int>(options.size()) ? -1 : i;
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
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        const Rect row{list.x + kListPadding, list.y + list.height - kListPadding - itemHeight * static_cast<float>(i + 1),
                       list.width - 2 * kListPadding, itemHeight};
        if (i == hovered_ || i == value_) {
            Color h = itemHighlightColor;
            h.a *= alpha * (i == hovered_ ? 1.f : 0.5f);
            painter.Quad(world, row, h, "");
        }
        painter.Text(world, {row.x + 8, row.y, row.width - 16, row.height}, options[static_cast<std::size_t>(i)], look);
    }
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    if (expanded()) Hide();
    else Show();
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
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

}  // namespace engine::ui
