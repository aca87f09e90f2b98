#pragma once
// Base of everything an interface tree draws (images, texts). A graphic is drawn with its
// object's RectTransform and world matrix; the event system hits it when raycastTarget is set.
// The colour a selectable's tint adds multiplies the authored colour.
// Authored: color, raycastTarget.
// UiPainter is what a graphic draws with: quads and text in the element's local space; the
// interface renderer implements it over the sprite batcher, tests may record calls.

#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"

#include <string>

namespace engine::ui {

class RectTransform;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct TextLook {
    std::string font;
    int fontSize = 14;           ///< canvas units
    Color color{};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;            ///< wrap at the rect's width, else one line per '\n'
    bool truncate = true;        ///< cut at the rect's edges, else draw past them
};

class UiPainter {
public:
    virtual ~UiPainter() = default;
    /// A textured quad covering `local` under `world`; an empty sprite is solid colour.
    virtual void Quad(const Mat4& world, Rect local, Color color, const std::string& sprite,
                      Rect uv = {0, 0, 1, 1}) = 0;
    virtual void Text(const Mat4& world, Rect local, const std::string& text, const TextLook& look) = 0;
    /// The sprite's size in pixels (0, 0 when it cannot be read).
    virtual Vec2 SpriteSize(const std::string& sprite) = 0;
};

class Graphic : public Component {
public:
    Color color{};
    bool raycastTarget = true;

    /// The colour drawn: authored colour times the tint.
    Color drawColor() const { return color * tint_; }
    void tint(Color c) { tint_ = c; }
    Color tint() const { return tint_; }
    RectTransform* rectTransform() const;

    /// Draws under `world` (local to canvas pixels) with the group alpha of its place in the tree.
    virtual void Paint(UiPainter& painter, const Mat4& world, float alpha) = 0;

    static void Reflect(Reflector<Graphic>& r);

private:
    Color tint_{};
};

}  // namespace engine::ui
