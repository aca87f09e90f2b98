/*
 * Derives a sprite's pixel rectangle, world size, texture coordinates and bounds, all starting
 * from PixelRect so they agree on the whole-texture fallback.
 */
#include "engine/render/Sprite.h"

namespace engine {

Rect Sprite::PixelRect() const {
    if (rect.width > 0 && rect.height > 0) return rect;
    if (!texture) return {0, 0, 1, 1};
    return {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

Vec2 Sprite::Size() const {
    Rect r = PixelRect();
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
    return {r.width / ppu, r.height / ppu};
}

Rect Sprite::UvRect() const {
    Rect r = PixelRect();
    float tw = texture ? static_cast<float>(texture->Width()) : 1.f;
    float th = texture ? static_cast<float>(texture->Height()) : 1.f;
    return {r.x / tw, r.y / th, r.width / tw, r.height / th};
}

// A size of 2 by 1 with pivot (0.5, 0) spans x -1 to 1 and y 0 to 1.
Bounds Sprite::LocalBounds() const {
    Vec2 s = Size();
    Vec3 lo{-pivot.x * s.x, -pivot.y * s.y, 0};
    return {lo, lo + Vec3{s.x, s.y, 0}};
}

}  // namespace engine
