/*
 * Draws a string as one sprite: AppendTo fetches its texture from the text renderer, places it
 * around the object's origin in pixels, scales it to world units and adds it to the draw list. The
 * enable hooks and the destructor keep the live registry in step.
 */
#include "engine/render/WorldText.h"

#include "engine/object/GameObject.h"
#include "engine/render/detail/LiveSet.h"

namespace engine {

WorldText::WorldText() = default;
WorldText::~WorldText() { detail::RemoveLive(this); }

void WorldText::sortingLayerName(const std::string& n) {
    layerName_ = n;
    // AppendTo sorts by this stored rank, not by the name.
    layerRank_ = SortingLayers::Project().IndexOf(n);
}

void WorldText::AppendTo(DrawList& list, TextRenderer& renderer) {
    if (text.empty() || fontSize <= 0 || pixelsPerUnit <= 0) return;
    TextStyle style;
    style.font = font;
    style.size = fontSize;
    style.color = color;
    texture_ = renderer.Render(text, style);
    if (!texture_) return;
    const float w = float(texture_->Width()), h = float(texture_->Height());
    // For a texture 200 wide, x runs 0..200 for Left, -100..100 for Center and -200..0 for Right.
    // Vertically it is centred.
    const float x = alignment == TextAlignH::Left ? 0 : alignment == TextAlignH::Center ? -w * 0.5f : -w;
    TextQuad quad{texture_, {x, -h * 0.5f, w, h}, color};
    const float s = 1.f / pixelsPerUnit;
    // Pixels are scaled before the object's own transform: at 100 pixels per unit, 200 pixels span
    // 2 units.
    SpriteDrawItem item = TextItem(quad, transform().localToWorldMatrix() * Mat4::TRS({}, Quat::Identity(), {s, s, 1}));
    const int l = gameObject().layer();
    // Shifting by a layer outside 0..31 would be undefined, so such a layer gets no bit.
    item.layerBit = l >= 0 && l < 32 ? 1u << l : 0u;
    item.sortingLayer = layerRank_;
    item.sortingOrder = sortingOrder;
    list.Add(item);
}

void WorldText::OnEnabled() { detail::AddLive(this); }
void WorldText::OnDisabled() { detail::RemoveLive(this); }

void WorldText::Reflect(Reflector<WorldText>& r) {
    r.Field("text", &WorldText::text)
        .Field("fontSize", &WorldText::fontSize)
        .Field("color", &WorldText::color)
        .Field("alignment", &WorldText::alignment)
        .Field("pixelsPerUnit", &WorldText::pixelsPerUnit)
        .Field("font", &WorldText::font)
        .Property<std::string>("sortingLayerName", &WorldText::sortingLayerName, &WorldText::sortingLayerName)
        .Field("sortingOrder", &WorldText::sortingOrder);
}

}  // namespace engine
