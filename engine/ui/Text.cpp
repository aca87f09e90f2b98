/*
 * Gathers a text component's fields into a TextLook and passes it with the string and rect to a
 * UiPainter, which does the layout and drawing.
 */
#include "engine/ui/Text.h"

#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

TextLook Text::look(float alpha) const {
    TextLook l;
    // A named font wins over fontStyle, which only chooses between the two default faces.
    l.font = !font.empty() ? font : fontStyle == FontStyle::Bold ? kDefaultBoldFont : kDefaultFont;
    l.fontSize = fontSize;
    l.color = drawColor();
    l.color.a *= alpha;
    l.alignment = alignment;
    l.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    l.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    return l;
}

void Text::Paint(UiPainter& painter, const Mat4& world, float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    TextLook l = look(alpha);
    // Tested after the inherited alpha is multiplied in, so text inside a fully faded group costs
    // no layout.
    if (l.color.a <= 0) return;
    painter.Text(world, rt->rect(), text_, l);
}

void Text::Reflect(Reflector<Text>& r) {
    r.Property<std::string>("text", &Text::text, &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow);
}

}  // namespace engine::ui
