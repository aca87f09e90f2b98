#pragma once
// A sprite: a texture, the pixel rectangle it uses (origin at the texture's bottom-left,
// y up), a pivot (0..1 within the rectangle, default centre) and pixels per unit (default
// 100, so a 256-pixel-wide picture is 2.56 world units wide at scale 1).

#include "engine/math/Vec.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect{};                ///< pixels; an empty rect means the whole texture
    Vec2 pivot{0.5f, 0.5f};     ///< normalised within rect; (0, 0) is the lower-left corner
    float pixelsPerUnit = 100.f;

    /// The pixel rect actually used (the whole texture when `rect` is empty).
    Rect PixelRect() const;
    /// Size in world units at scale 1.
    Vec2 Size() const;
    /// Texture coordinates of the rect (0..1, y up).
    Rect UvRect() const;
    /// Local-space bounds around the pivot (z = 0).
    Bounds LocalBounds() const;
};

}  // namespace engine
