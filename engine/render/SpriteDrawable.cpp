/*
 * Turns the state a renderer or mask keeps between frames into that frame's item, with a
 * renderer's own material copy taking precedence over the shared one.
 */
#include "engine/render/SpriteDrawable.h"

namespace engine {

void SpriteDrawable::sharedMaterial(std::shared_ptr<Material> m) {
    shared_ = std::move(m);
    own_.reset();
}

Material* SpriteDrawable::material() {
    if (!own_ && shared_) own_ = shared_->Instance();
    return own_.get();
}

void SpriteDrawable::sortingLayerName(const std::string& name) {
    layerName_ = name;
    // The rank is looked up once here, so MakeItem copies an int instead of searching by name
    // every frame.
    layerRank_ = SortingLayers::Project().IndexOf(name);
}

SpriteDrawItem SpriteDrawable::MakeItem(const Mat4& world, std::uint32_t layerBit) const {
    SpriteDrawItem item = SpriteItem(sprite, world, color);
    // The item holds a raw pointer, so the chosen material must stay alive until the list is
    // drawn.
    item.material = own_ ? own_.get() : shared_.get();
    item.layerBit = layerBit;
    item.sortingLayer = layerRank_;
    item.sortingOrder = sortingOrder;
    item.maskInteraction = maskInteraction;
    item.flipX = flipX;
    item.flipY = flipY;
    return item;
}

Bounds SpriteDrawable::WorldBounds(const Mat4& world) const { return ItemBounds(MakeItem(world, 1)); }

SpriteMaskItem MaskDrawable::MakeItem(const Mat4& world, std::uint32_t layerBit) const {
    SpriteMaskItem m = MaskItem(sprite, world);
    m.layerBit = layerBit;
    m.alphaCutoff = alphaCutoff;
    return m;
}

}  // namespace engine
