#pragma once
// The sprite draw list and the batcher that draws it through one camera. Items are plain
// values gathered each frame (renderer components fill them later); pointers in an item
// only need to live until Render returns. Drawing order: sorting-layer rank, then sorting
// order, then submission order. Consecutive items with the same texture, material and mask
// interaction share one draw call. Sprite masks write the stencil buffer before any sprite.
// Through the plain sprite shaders a picture's clear margins are not filled: a large sprite is
// drawn inside a scissor round the part of it that shows, a wholly clear one not at all, and an
// opaque one without blending (the same pixels, fewer of them touched).

#include "engine/math/Vec.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Camera2D;
class Material;
class RenderDevice;
class Shader;
class Texture;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

struct SpriteDrawItem {
    const Texture* texture = nullptr;      ///< null draws the white texture
    Rect uv{0, 0, 1, 1};                   ///< texture coordinates, y up
    Mat4 world;                            ///< object transform
    Vec2 size{1, 1};                       ///< world units before the transform
    Vec2 pivot{0.5f, 0.5f};                ///< normalised; the transform's origin sits here
    Color color{};                         ///< vertex colour, multiplied by the material's "_Color"
    const Material* material = nullptr;    ///< null uses "Sprites/Default"
    std::uint32_t layerBit = 1;            ///< 1 << physics layer; cameras cull by it
    int sortingLayer = 0;                  ///< rank from SortingLayers::IndexOf
    int sortingOrder = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    bool flipX = false, flipY = false;
};

struct SpriteMaskItem {
    const Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};
    Mat4 world;
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    std::uint32_t layerBit = 1;
    float alphaCutoff = 0.2f;              ///< mask texels at or below this alpha do not count
};

/// Fills texture, uv, size and pivot from a sprite.
SpriteDrawItem SpriteItem(const Sprite& sprite, const Mat4& world, Color color = Color::White());
SpriteMaskItem MaskItem(const Sprite& sprite, const Mat4& world);

class DrawList {
public:
    void Add(const SpriteDrawItem& item) { items_.push_back(item); }
    void AddMask(const SpriteMaskItem& mask) { masks_.push_back(mask); }
    void Clear() { items_.clear(); masks_.clear(); }
    /// Drops the items added after the first `count` (what one camera added for itself).
    void Truncate(std::size_t count) {
        if (count < items_.size()) items_.resize(count);
    }
    const std::vector<SpriteDrawItem>& Items() const { return items_; }
    const std::vector<SpriteMaskItem>& Masks() const { return masks_; }
    /// Indices of the items a camera with this culling mask draws, in drawing order.
    std::vector<std::uint32_t> DrawOrder(std::uint32_t cullingMask) const;

private:
    std::vector<SpriteDrawItem> items_;
    std::vector<SpriteMaskItem> masks_;
};

/// World-space bounds of an item (its transformed quad).
Bounds ItemBounds(const SpriteDrawItem& item);

class SpriteBatcher {
public:
    struct Stats {
        int sprites = 0;
        int drawCalls = 0;
        int masks = 0;
        int trimmed = 0;          ///< sprites drawn inside a scissor round what shows of them
        int opaque = 0;           ///< sprites drawn without blending
        double quadPixels = 0;    ///< screen pixels the sprites' quads cover (their boxes, in the viewport)
        double filledPixels = 0;  ///< of those, the pixels drawn once the clear margins are left out
    };

    /// Must not outlive the device.
    explicit SpriteBatcher(RenderDevice& device);
    ~SpriteBatcher();
    SpriteBatcher(const SpriteBatcher&) = delete;
    SpriteBatcher& operator=(const SpriteBatcher&) = delete;

    /// Draws what `camera` sees of `list` into the camera's target, clearing it first as the
    /// camera's flags say. Disabled cameras draw nothing.
    void Render(Camera2D& camera, const DrawList& list);
    const Stats& LastStats() const { return stats_; }
    /// False: every sprite is blended over its whole quad, as it would be without the fill
    /// planning (the picture to compare with, in tests and benchmarks).
    bool planFills = true;

private:
    struct Vertex;
    /// How one sprite is drawn: blended or not, and the scissor box it is drawn in (w 0: none).
    struct Fill {
        bool blend = true;
        int x = 0, y = 0, w = 0, h = 0;
    };
    // Decides each sprite's fill (leaving out those nothing of which shows) for a viewport
    // {x0, y0, x1, y1} in window pixels.
    void PlanFills(const std::vector<SpriteDrawItem>& items, const Mat4& viewProj, const int viewport[4]);
    void EnsureCapacity(std::size_t quads);
    void Upload(const std::vector<Vertex>& vertices);

    RenderDevice& device_;
    std::uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::uint64_t context_ = 0;
    std::size_t quadCapacity_ = 0;
    std::size_t vboBytes_ = 0;
    std::shared_ptr<Shader> defaultShader_, maskShader_, uiShader_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> order_;
    std::vector<Fill> fills_;
    Stats stats_;
};

}  // namespace engine
