#pragma once
// What a sprite renderer holds between frames: sprite, colour, material (shared, or this
// renderer's own copy once asked for), sorting layer by name and order, mask interaction,
// flips and the enabled switch. A renderer component owns one and, each frame, turns it
// into a draw item with its object's transform and physics layer.

#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatcher.h"

#include <memory>
#include <string>

namespace engine {

class SpriteDrawable {
public:
    Sprite sprite;
    Color color{};
    int sortingOrder = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    bool flipX = false, flipY = false;
    bool enabled = true;

    /// The material shared with other renderers (null draws "Sprites/Default").
    const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
    /// Setting a shared material drops this renderer's own copy.
    void sharedMaterial(std::shared_ptr<Material> m);
    /// This renderer's own copy, made from the shared material on first use; writes to it
    /// change only this renderer. Null while there is no material to copy.
    Material* material();

    const std::string& sortingLayerName() const { return layerName_; }
    /// Unknown names draw as Default (logged once by the layer table).
    void sortingLayerName(const std::string& name);
    int sortingLayerRank() const { return layerRank_; }

    /// The draw item for this frame; `layerBit` is 1 << the object's physics layer.
    SpriteDrawItem MakeItem(const Mat4& world, std::uint32_t layerBit) const;
    /// World bounds of the sprite under `world`.
    Bounds WorldBounds(const Mat4& world) const;

private:
    std::shared_ptr<Material> shared_;
    std::shared_ptr<Material> own_;
    std::string layerName_ = "Default";
    int layerRank_ = 0;
};

/// A sprite mask between frames: its shape is the sprite's alpha above the cutoff.
struct MaskDrawable {
    Sprite sprite;
    float alphaCutoff = 0.2f;
    bool enabled = true;
    SpriteMaskItem MakeItem(const Mat4& world, std::uint32_t layerBit) const;
};

}  // namespace engine
