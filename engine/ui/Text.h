#pragma once
// An interface text: a string in a TrueType font, sized in canvas units and drawn at the
// canvas's pixel scale so it stays crisp at any screen size, placed in its rect by alignment,
// wrapped at the rect's width unless horizontalOverflow is Overflow, and cut at the rect's
// edges unless verticalOverflow is Overflow. Like every graphic it is a raycast target unless
// raycastTarget is cleared, so a text alone can carry a button.
// Authored: text, font, fontSize, fontStyle, color, alignment, horizontalOverflow,
// verticalOverflow, raycastTarget.

#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine::ui {

enum class FontStyle { Normal = 0, Bold = 1 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public Graphic {
public:
    Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

    /// Property pair so scripts and reflection see `text`.
    const std::string& text() const { return text_; }
    void text(const std::string& s) { text_ = s; }
    /// Empty uses DejaVu Sans (or its bold face).
    std::string font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    TextLook look(float alpha = 1) const;
    void Paint(UiPainter& painter, const Mat4& world, float alpha) override;

    static void Reflect(Reflector<Text>& r);

private:
    std::string text_;
};

}  // namespace engine::ui
