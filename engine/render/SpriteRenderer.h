#pragma once
// Scene components that draw sprites: SpriteRenderer, SpriteMask and the SpriteGlow outline.
// A sprite is named by its content path ("art/level1/door_closed"); its size and pivot are
// known without a window, its texture is loaded when the render system has a device.
// `frames` lists alternative sprites an animation's "sprite" track may pick by index or name.
// Content: {"type": "SpriteRenderer", "sprite": "art/common/cat_sit", "sortingLayerName":
// "playground", "sortingOrder": 1, "color": [1, 1, 1, 0.5], "material": "Sprites/SketchDissolve"}.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteDrawable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SpriteGlowComponent;

class SpriteRenderer : public Component {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    /// Content path of the picture ("" shows nothing); swapping keeps colour, material and order.
    const std::string& sprite() const { return spritePath_; }
    void sprite(const std::string& path);
    /// Shows frames[index]; false (nothing changes) when out of range.
    bool SetFrame(int index);
    /// Shows the frame whose path or last path part is `name`, else the sprite at path `name`.
    void SetFrame(const std::string& name);
    std::vector<std::string> frames;

    /// 100 by default: a 256-pixel picture is 2.56 units wide at scale 1.
    float pixelsPerUnit() const { return drawable_.sprite.pixelsPerUnit; }
    void pixelsPerUnit(float ppu);
    Color color() const { return drawable_.color; }
    void color(Color c) { drawable_.color = c; }
    const std::string& sortingLayerName() const { return drawable_.sortingLayerName(); }
    void sortingLayerName(const std::string& name) { drawable_.sortingLayerName(name); }
    int sortingLayerRank() const { return drawable_.sortingLayerRank(); }
    int sortingOrder() const { return drawable_.sortingOrder; }
    void sortingOrder(int order) { drawable_.sortingOrder = order; }
    SpriteMaskInteraction maskInteraction() const { return drawable_.maskInteraction; }
    void maskInteraction(SpriteMaskInteraction m) { drawable_.maskInteraction = m; }
    bool flipX() const { return drawable_.flipX; }
    void flipX(bool on) { drawable_.flipX = on; }
    bool flipY() const { return drawable_.flipY; }
    void flipY(bool on) { drawable_.flipY = on; }

    /// Shader name of the shared material ("" = "Sprites/Default").
    const std::string& materialName() const { return shaderName_; }
    void materialName(const std::string& shader);
    /// This renderer's own material, made on first use (from "Sprites/Default" when none is set);
    /// float and colour properties set here change only this renderer.
    Material* material();
    const std::shared_ptr<Material>& sharedMaterial() const { return drawable_.sharedMaterial(); }
    void sharedMaterial(std::shared_ptr<Material> m);

    /// World bounds of the sprite under the object's transform (a point at the object without one).
    Bounds bounds() const;
    /// Local-space size in world units at scale 1.
    Vec2 size() const { return drawable_.sprite.Size(); }

    /// This frame's draw item (engine use; loads the texture when a device is present).
    SpriteDrawItem MakeItem();
    /// Lets go of the picture until the renderer is next drawn (a covered world).
    void ReleaseTexture();
    SpriteGlowComponent* glow() const { return glow_; }

    void OnEnabled() override;
    void OnDisabled() override;
    static void Reflect(Reflector<SpriteRenderer>& r);

private:
    friend class SpriteGlowComponent;
    void ResolveMaterial();
    SpriteDrawable drawable_;
    std::string spritePath_;
    std::string spriteFile_;
    std::string shaderName_;
    bool shaderResolved_ = true;
    bool ownMaterial_ = false;
    SpriteGlowComponent* glow_ = nullptr;
};

/// Cuts a sprite-shaped hole in the stencil for renderers whose mask interaction asks for it.
class SpriteMask : public Component {
public:
    SpriteMask();
    ~SpriteMask() override;
    const std::string& sprite() const { return spritePath_; }
    void sprite(const std::string& path);
    /// Shows frames[index]; false when out of range.
    bool SetFrame(int index);
    std::vector<std::string> frames;
    /// Texels at or below this alpha are outside the mask (default 0.2).
    float alphaCutoff() const { return drawable_.alphaCutoff; }
    void alphaCutoff(float a) { drawable_.alphaCutoff = a; }
    Bounds bounds() const;

    SpriteMaskItem MakeItem();
    /// Lets go of the picture until the mask is next drawn.
    void ReleaseTexture();
    void OnEnabled() override;
    void OnDisabled() override;
    static void Reflect(Reflector<SpriteMask>& r);

private:
    MaskDrawable drawable_;
    std::string spritePath_, spriteFile_;
};

/// The glow/outline around the SpriteRenderer on the same object, while enabled.
/// Its colour lives in a material that several glows may share (sharedMaterial).
class SpriteGlowComponent : public Component {
public:
    SpriteGlowComponent();
    ~SpriteGlowComponent() override;
    Color glowColor() const;
    void glowColor(Color c);
    float glowBrightness = 2.f;
    float outlineWidth = 4.f;  ///< texture pixels
    bool drawOutside = true;
    /// The material holding "_GlowColor"; set one to share it with other glows.
    const std::shared_ptr<Material>& sharedMaterial() const { return base_; }
    void sharedMaterial(std::shared_ptr<Material> m);

    /// Adds the renderer's item with its glow (engine use).
    void AppendWith(DrawList& list, const SpriteDrawItem& sprite);
    void OnEnabled() override;
    void OnDisabled() override;
    static void Reflect(Reflector<SpriteGlowComponent>& r);

private:
    std::shared_ptr<Material> base_;
    std::unique_ptr<class SpriteGlow> core_;
    Ref<SpriteRenderer> attached_;
};

}  // namespace engine
