/*
 * Connects scene objects to the sprite batcher in two stages: setting a content path fixes size
 * and pivot at once, while the texture waits for a MakeItem call that finds a device.
 * ReleaseTexture undoes only the second stage, so the next MakeItem loads the picture again.
 * Shaders are likewise looked up by name once a device exists. Renderers and masks join the live
 * set when enabled and leave it when disabled or destroyed. A glow hooks into the renderer on its
 * object through a raw back pointer, which it clears when disabled or destroyed.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/SpriteGlow.h"
#include "engine/render/detail/LiveSet.h"

namespace engine {
namespace {

// Sets size and pivot at once; the texture follows once a device can load it.
void AssignSprite(Sprite& sprite, const std::string& path, std::string& file) {
    // The old texture has to go first: EnsureTexture returns early while one is held, so the new
    // file would not be loaded.
    sprite.texture.reset();
    file.clear();
    if (path.empty()) {
        sprite.rect = {};
        return;
    }
    const SpriteAsset& a = FindSpriteAsset(path);
    if (!a.found()) {
        sprite.rect = {};
        return;
    }
    file = a.file;
    sprite.rect = {0, 0, float(a.width), float(a.height)};
    sprite.pivot = a.pivot;
}

void EnsureTexture(Sprite& sprite, const std::string& file) {
    if (sprite.texture || file.empty()) return;
    RenderSystem* rs = RenderSystem::Current();
    if (rs && rs->device()) sprite.texture = rs->device()->Textures().Get(file);
}

std::uint32_t LayerBit(const GameObject& go) {
    const int l = go.layer();
    // Shifting a 32-bit value by 32 or more is undefined, so a layer outside 0 to 31 gives 0,
    // which shares no bit with any culling mask. Layer 5 gives 32.
    return l >= 0 && l < 32 ? 1u << l : 0u;
}

std::string LastPart(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// ---- SpriteRenderer ----

SpriteRenderer::SpriteRenderer() = default;
// Removing here as well keeps a destroyed renderer out of the live set even if OnDisabled did not
// run.
SpriteRenderer::~SpriteRenderer() { detail::RemoveLive(this); }

void SpriteRenderer::sprite(const std::string& path) {
    // An unchanged path is skipped only if it is empty or was resolved. A path that was not found
    // left the file empty, so setting it again repeats the lookup.
    if (path == spritePath_ && (path.empty() || !spriteFile_.empty())) return;
    spritePath_ = path;
    AssignSprite(drawable_.sprite, path, spriteFile_);
}

bool SpriteRenderer::SetFrame(int index) {
    if (index < 0 || index >= int(frames.size())) return false;
    sprite(frames[std::size_t(index)]);
    return true;
}

void SpriteRenderer::SetFrame(const std::string& name) {
    // The first match in list order wins: with "art/a/cat" before "art/b/cat", the name "cat"
    // shows the former.
    for (auto& f : frames)
        if (f == name || LastPart(f) == name) return sprite(f);
    sprite(name);
}

void SpriteRenderer::pixelsPerUnit(float ppu) {
    // Zero, negative and NaN values leave the old scale in place.
    if (ppu > 0) drawable_.sprite.pixelsPerUnit = ppu;
}

void SpriteRenderer::materialName(const std::string& shader) {
    shaderName_ = shader;
    ownMaterial_ = false;
    drawable_.sharedMaterial(shader.empty() ? nullptr : std::make_shared<Material>());
    // An empty name needs no lookup, as there is no material to give a shader. Otherwise the new
    // material stays without one until ResolveMaterial finds a device, now or in a later MakeItem.
    shaderResolved_ = shader.empty();
    ResolveMaterial();
}

void SpriteRenderer::ResolveMaterial() {
    if (shaderResolved_) return;
    RenderSystem* rs = RenderSystem::Current();
    if (!rs || !rs->device()) return;
    auto shader = rs->device()->Shaders().Find(shaderName_.empty() ? "Sprites/Default" : shaderName_);
    if (drawable_.sharedMaterial()) drawable_.sharedMaterial()->SetShader(shader);
    // The private copy may have been made before the shader was known, so it is given the shader
    // as well as the shared material.
    if (ownMaterial_) drawable_.material()->SetShader(shader);
    shaderResolved_ = true;
}

Material* SpriteRenderer::material() {
    if (!drawable_.sharedMaterial()) {
        // Asking for a material of a default renderer gives it a default one of its own.
        drawable_.sharedMaterial(std::make_shared<Material>());
        shaderResolved_ = false;
    }
    // Set before ResolveMaterial, which reads this flag to decide whether the copy gets the shader
    // too.
    ownMaterial_ = true;
    Material* m = drawable_.material();
    ResolveMaterial();
    return m;
}

void SpriteRenderer::sharedMaterial(std::shared_ptr<Material> m) {
    drawable_.sharedMaterial(std::move(m));
    ownMaterial_ = false;
    // A material handed in is expected to bring its own shader, so ResolveMaterial leaves it
    // alone.
    shaderResolved_ = true;
}

Bounds SpriteRenderer::bounds() const {
    const Mat4 world = transform().localToWorldMatrix();
    // Tests the file and not the texture, so bounds are right before any device has loaded the
    // picture.
    if (spriteFile_.empty()) {
        Vec3 p = transform().position();
        return {p, p};
    }
    return drawable_.WorldBounds(world);
}

SpriteDrawItem SpriteRenderer::MakeItem() {
    EnsureTexture(drawable_.sprite, spriteFile_);
    ResolveMaterial();
    return drawable_.MakeItem(transform().localToWorldMatrix(), LayerBit(gameObject()));
}

// Only a picture of a file comes back by itself; one handed over otherwise stays.
void SpriteRenderer::ReleaseTexture() {
    if (!spriteFile_.empty()) drawable_.sprite.texture.reset();
}

void SpriteRenderer::OnEnabled() { detail::AddLive(this); }
void SpriteRenderer::OnDisabled() { detail::RemoveLive(this); }

void SpriteRenderer::Reflect(Reflector<SpriteRenderer>& r) {
    // Getter and setter share one name, so the explicit type argument is what lets the compiler
    // pick an overload for each. The "material" key goes through materialName, so content gives a
    // shader name there.
    r.Property<std::string>("sprite", &SpriteRenderer::sprite, &SpriteRenderer::sprite)
        .Field("frames", &SpriteRenderer::frames)
        .Property<float>("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit, &SpriteRenderer::pixelsPerUnit)
        .Property<Color>("color", &SpriteRenderer::color, &SpriteRenderer::color)
        .Property<std::string>("sortingLayerName", &SpriteRenderer::sortingLayerName, &SpriteRenderer::sortingLayerName)
        .Property<int>("sortingOrder", &SpriteRenderer::sortingOrder, &SpriteRenderer::sortingOrder)
        .Property<SpriteMaskInteraction>("maskInteraction", &SpriteRenderer::maskInteraction, &SpriteRenderer::maskInteraction)
        .Property<bool>("flipX", &SpriteRenderer::flipX, &SpriteRenderer::flipX)
        .Property<bool>("flipY", &SpriteRenderer::flipY, &SpriteRenderer::flipY)
        .Property<std::string>("material", &SpriteRenderer::materialName, &SpriteRenderer::materialName);
}

// ---- SpriteMask ----

SpriteMask::SpriteMask() = default;
SpriteMask::~SpriteMask() { detail::RemoveLive(this); }

void SpriteMask::sprite(const std::string& path) {
    if (path == spritePath_ && (path.empty() || !spriteFile_.empty())) return;
    spritePath_ = path;
    AssignSprite(drawable_.sprite, path, spriteFile_);
}

bool SpriteMask::SetFrame(int index) {
    if (index < 0 || index >= int(frames.size())) return false;
    sprite(frames[std::size_t(index)]);
    return true;
}

Bounds SpriteMask::bounds() const {
    // ItemBounds takes only draw items, so a temporary one built from the mask's sprite stands in
    // for it.
    SpriteDrawItem probe = SpriteItem(drawable_.sprite, transform().localToWorldMatrix());
    return ItemBounds(probe);
}

SpriteMaskItem SpriteMask::MakeItem() {
    EnsureTexture(drawable_.sprite, spriteFile_);
    return drawable_.MakeItem(transform().localToWorldMatrix(), LayerBit(gameObject()));
}

void SpriteMask::ReleaseTexture() {
    // A texture that came without a file is kept, because EnsureTexture would have nothing to
    // reload it from.
    if (!spriteFile_.empty()) drawable_.sprite.texture.reset();
}

void SpriteMask::OnEnabled() { detail::AddLive(this); }
void SpriteMask::OnDisabled() { detail::RemoveLive(this); }

void SpriteMask::Reflect(Reflector<SpriteMask>& r) {
    r.Property<std::string>("sprite", &SpriteMask::sprite, &SpriteMask::sprite)
        .Field("frames", &SpriteMask::frames)
        .Property<float>("alphaCutoff", &SpriteMask::alphaCutoff, &SpriteMask::alphaCutoff);
}

// ---- SpriteGlowComponent ----

SpriteGlowComponent::SpriteGlowComponent() : base_(std::make_shared<Material>()) {
    // The material starts without a shader, since a component can be built before there is a
    // device; AppendWith supplies it.
    base_->SetColor("_GlowColor", Color::White());
}

SpriteGlowComponent::~SpriteGlowComponent() {
    // Another glow may have taken the renderer's slot since, and its pointer must not be cleared.
    if (auto* r = attached_.Get(); r && r->glow_ == this) r->glow_ = nullptr;
}

Color SpriteGlowComponent::glowColor() const { return base_->GetColor("_GlowColor"); }
void SpriteGlowComponent::glowColor(Color c) { base_->SetColor("_GlowColor", c); }

void SpriteGlowComponent::sharedMaterial(std::shared_ptr<Material> m) {
    // Ignoring null keeps base_ set, which the colour accessors and AppendWith rely on.
    if (!m) return;
    base_ = std::move(m);
    // The core holds the material it was built with, so it is dropped and rebuilt by the next
    // AppendWith. Do not call this between AppendWith and the drawing of that list: the queued
    // glow item points into the core.
    core_.reset();
}

void SpriteGlowComponent::AppendWith(DrawList& list, const SpriteDrawItem& sprite) {
    RenderSystem* rs = RenderSystem::Current();
    if (!rs || !rs->device()) return list.Add(sprite);
    // A shared material that already has a shader keeps it.
    if (!base_->GetShader()) base_->SetShader(rs->device()->Shaders().Find("Sprites/Glow"));
    if (!core_) core_ = std::make_unique<SpriteGlow>(rs->device()->Shaders(), base_);
    // Whether the glow applies is decided by the renderer's glow_ pointer, so the core stays
    // switched on. The settings are copied on each call so that edits to the public fields show in
    // the next frame.
    core_->enabled = true;
    core_->glowBrightness = glowBrightness;
    core_->outlineWidth = outlineWidth;
    core_->drawOutside = drawOutside;
    core_->AppendWith(list, sprite);
}

void SpriteGlowComponent::OnEnabled() {
    attached_ = GetComponent<SpriteRenderer>();
    // The slot holds one glow, so the last one enabled takes over. With no renderer on the object
    // at this moment nothing is attached, and adding one later needs the glow to be enabled again.
    if (auto* r = attached_.Get()) r->glow_ = this;
}

void SpriteGlowComponent::OnDisabled() {
    if (auto* r = attached_.Get(); r && r->glow_ == this) r->glow_ = nullptr;
    attached_.Reset();
}

void SpriteGlowComponent::Reflect(Reflector<SpriteGlowComponent>& r) {
    r.Property<Color>("glowColor", &SpriteGlowComponent::glowColor, &SpriteGlowComponent::glowColor)
        .Field("glowBrightness", &SpriteGlowComponent::glowBrightness)
        .Field("outlineWidth", &SpriteGlowComponent::outlineWidth)
        .Field("drawOutside", &SpriteGlowComponent::drawOutside);
}

}  // namespace engine
