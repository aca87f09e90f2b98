#pragma once
// An interface image: a sprite (a PNG path, found like other content under the asset and
// generated folders) or a solid colour. Filled images show only fillAmount of themselves,
// horizontally or vertically from fillOrigin; sliced images keep their border (pixels of the
// sprite, left bottom right top) unstretched.
// Authored: sprite, color, imageType (content keeps "type" for the component type), fillMethod, fillOrigin, fillAmount, border, raycastTarget.

#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

namespace engine::ui {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillMethod { Horizontal = 0, Vertical = 1 };

class Image : public Graphic {
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// 0 fills from the left (bottom), 1 from the right (top).
    int fillOrigin = 0;
    /// Property: 0..1, clamped.
    float fillAmount() const { return fillAmount_; }
    void fillAmount(float f);
    /// Sliced borders in sprite pixels: left, bottom, right, top.
    std::vector<float> border;

    void Paint(UiPainter& painter, const Mat4& world, float alpha) override;

    static void Reflect(Reflector<Image>& r);

private:
    float fillAmount_ = 1;
};

}  // namespace engine::ui
