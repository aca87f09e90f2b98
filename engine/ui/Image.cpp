/*
 * Draws an image as quads in the local rect of the RectTransform on the same object. Paint settles
 * colour and alpha first, then takes one of three routes: a cropped quad for filled images, up to
 * nine quads for sliced ones, or one plain quad. The plain quad is also the fallback when a sliced
 * image lacks four borders, a sprite or a positive sprite size.
 */
#include "engine/ui/Image.h"

#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::Reflect(Reflector<Graphic>& r) {
    r.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

void Image::fillAmount(float f) { fillAmount_ = std::clamp(f, 0.f, 1.f); }

void Image::Paint(UiPainter& painter, const Mat4& world, float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = drawColor();
    c.a *= alpha;
    if (c.a <= 0) return;
    Rect r = rt->rect();
    if (type == ImageType::Filled) {
        Rect uv{0, 0, 1, 1};
        if (fillAmount_ <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            const float w = r.width * fillAmount_;
            // Rect and texture range are cropped alike, so the sprite is cut off, not squeezed.
            // With width 200, amount 0.25 and origin 1 the quad starts 150 in, is 50 wide and
            // samples 0.75 to 1. The shift needs the full width, so it comes before r.width is
            // overwritten.
            if (fillOrigin == 1) r.x += r.width - w, uv.x = 1 - fillAmount_;
            r.width = w;
            uv.width = fillAmount_;
        } else {
            const float h = r.height * fillAmount_;
            if (fillOrigin == 1) r.y += r.height - h, uv.y = 1 - fillAmount_;
            r.height = h;
            uv.height = fillAmount_;
        }
        painter.Quad(world, r, c, sprite, uv);
        return;
    }
    if (type == ImageType::Sliced && border.size() == 4 && !sprite.empty()) {
        const Vec2 px = painter.SpriteSize(sprite);
        if (px.x > 0 && px.y > 0) {
            // Borders shrink together when the rect is smaller than both of them.
            float l = border[0], b = border[1], rr = border[2], t = border[3];
            // Borders of 30 and 10 in a width of 20 scale by 0.5 to 15 and 5, which leaves no
            // middle column.
            const float fx = l + rr > r.width ? r.width / (l + rr) : 1.f;
            const float fy = b + t > r.height ? r.height / (b + t) : 1.f;
            const float xs[4] = {r.x, r.x + l * fx, r.x + r.width - rr * fx, r.x + r.width};
            const float ys[4] = {r.y, r.y + b * fy, r.y + r.height - t * fy, r.y + r.height};
            // The stretched middle samples half a texel inside, so the border does not bleed into it.
            const float hx = 0.5f / px.x, hy = 0.5f / px.y;
            // Texture cuts use the unscaled borders, so a shrunken border still shows its whole
            // part of the sprite.
            const float us[4] = {0, l / px.x, 1 - rr / px.x, 1};
            const float vs[4] = {0, b / px.y, 1 - t / px.y, 1};
            const float u0[3] = {us[0], us[1] + hx, us[2]}, u1[3] = {us[1], us[2] - hx, us[3]};
            const float v0[3] = {vs[0], vs[1] + hy, vs[2]}, v1[3] = {vs[1], vs[2] - hy, vs[3]};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    const Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
                    // A zero border or a squeezed-out middle gives an empty cell.
                    if (cell.width <= 0 || cell.height <= 0) continue;
                    painter.Quad(world, cell, c, sprite, {u0[i], v0[j], u1[i] - u0[i], v1[j] - v0[j]});
                }
            return;
        }
    }
    painter.Quad(world, r, c, sprite);
}

void Image::Reflect(Reflector<Image>& r) {
    r.Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Property<float>("fillAmount", &Image::fillAmount, &Image::fillAmount)
        .Field("border", &Image::border);
}

}  // namespace engine::ui
