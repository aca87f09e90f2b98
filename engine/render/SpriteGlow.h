#pragma once
// The glow/outline effect of one sprite. Its colour lives in a shared material
// ("_GlowColor" of `baseMaterial`), so a colour tween on that material drives every sprite
// that shares it. Brightness scales the colour; the outline is `outlineWidth` texture pixels
// wide; `drawOutside` glows around the sprite, otherwise along its inner edge.

#include "engine/math/Vec.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteBatcher.h"

#include <memory>

namespace engine {

class ShaderLibrary;

class SpriteGlow {
public:
    /// `baseMaterial` null makes a fresh "Sprites/Glow" material from `shaders`.
    SpriteGlow(ShaderLibrary& shaders, std::shared_ptr<Material> baseMaterial = nullptr);

    bool enabled = true;
    float glowBrightness = 2.f;
    float outlineWidth = 4.f;   ///< texture pixels
    bool drawOutside = true;

    Color GlowColor() const;
    void GlowColor(Color c);
    /// The shared material holding "_GlowColor".
    const std::shared_ptr<Material>& baseMaterial() const { return base_; }

    /// Adds the sprite with its glow: behind it when drawing outside, over it otherwise.
    /// Nothing but the sprite when disabled. One sprite per glow per frame: the list refers
    /// to this object's draw material until drawn.
    void AppendWith(DrawList& list, const SpriteDrawItem& sprite);

private:
    std::shared_ptr<Material> base_;
    Material draw_;
};

}  // namespace engine
