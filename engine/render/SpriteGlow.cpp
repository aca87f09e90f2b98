#include "engine/render/SpriteGlow.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

SpriteGlow::SpriteGlow(ShaderLibrary& shaders, std::shared_ptr<Material> baseMaterial) : base_(std::move(baseMaterial)) {
    if (!base_) {
        base_ = std::make_shared<Material>(shaders.Find("Sprites/Glow"));
        base_->SetColor("_GlowColor", Color::White());
    }
    draw_ = *base_;
}

Color SpriteGlow::GlowColor() const { return base_->GetColor("_GlowColor"); }
void SpriteGlow::GlowColor(Color c) { base_->SetColor("_GlowColor", c); }

void SpriteGlow::AppendWith(DrawList& list, const SpriteDrawItem& sprite) {
    if (!enabled || !sprite.texture) {
        list.Add(sprite);
        return;
    }
    // Each sprite needs its own uv bounds and widths, so the glow draws through a private
    // copy refreshed from the shared material every frame.
    draw_ = *base_;
    draw_.SetFloat("_GlowBrightness", glowBrightness);
    draw_.SetFloat("_OutlineWidth", outlineWidth);
    draw_.SetFloat("_DrawOutside", drawOutside ? 1.f : 0.f);
    draw_.SetVector("_UvRect", {sprite.uv.x, sprite.uv.y, sprite.uv.width, sprite.uv.height});

    SpriteDrawItem glow = sprite;
    glow.material = &draw_;
    if (drawOutside) {
        // Grow the quad by the outline on every side, in uv and in world size alike.
        const float tw = static_cast<float>(sprite.texture->Width()), th = static_cast<float>(sprite.texture->Height());
        const float du = outlineWidth / tw, dv = outlineWidth / th;
        const float sx = sprite.uv.width > 0 ? sprite.size.x / sprite.uv.width : 0;
        const float sy = sprite.uv.height > 0 ? sprite.size.y / sprite.uv.height : 0;
        glow.uv = {sprite.uv.x - du, sprite.uv.y - dv, sprite.uv.width + 2 * du, sprite.uv.height + 2 * dv};
        glow.size = {sprite.size.x + 2 * du * sx, sprite.size.y + 2 * dv * sy};
        glow.pivot = {(sprite.pivot.x * sprite.size.x + du * sx) / glow.size.x,
                      (sprite.pivot.y * sprite.size.y + dv * sy) / glow.size.y};
        list.Add(glow);
        list.Add(sprite);
    } else {
        list.Add(sprite);
        list.Add(glow);
    }
}

}  // namespace engine
