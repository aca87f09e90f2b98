/*
 * Draws the sprites and masks of a list for one camera, joining neighbours that share state into
 * single draw calls. Render sorts the visible items, PlanFills drops those that would show nothing
 * and picks blending and scissor for the rest, and the surviving quads go into one vertex buffer
 * with the mask quads behind them. Masks are then drawn into the stencil, and the sprites follow
 * in order. The order and fill lists run in parallel: entry i of both describes quad i of the
 * buffer, so neither may change once the vertices are built.
 */
#include "engine/render/SpriteBatcher.h"

#include "engine/log/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/detail/GlInternal.h"
#include "engine/render/detail/MaterialBinding.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>

namespace engine {

using namespace render_detail;

// The layout is what the attribute pointers in the constructor describe: position, texture
// coordinates, then a colour packed in four bytes. A field added or moved here needs the same
// change there.
struct SpriteBatcher::Vertex {
    float x, y, z;
    float u, v;
    std::uint8_t r, g, b, a;
};

namespace {

struct Corner { Vec3 p; float u, v; };

// The four corners of a quad in world space, counter-clockwise from the lower-left.
void QuadCorners(const Mat4& m, Vec2 size, Vec2 pivot, Rect uv, bool flipX, bool flipY, Corner out[4]) {
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    // A flip swaps texture coordinates and leaves the corners alone, so the quad keeps its place
    // and its winding.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // Only the first three rows are used, as a world matrix is taken to be affine and needs no
    // division by w.
    auto tp = [&](float x, float y) {
        return Vec3{m(0, 0) * x + m(0, 1) * y + m(0, 3), m(1, 0) * x + m(1, 1) * y + m(1, 3), m(2, 0) * x + m(2, 1) * y + m(2, 3)};
    };
    out[0] = {tp(x0, y0), u0, v0};
    out[1] = {tp(x1, y0), u1, v0};
    out[2] = {tp(x1, y1), u1, v1};
    out[3] = {tp(x0, y1), u0, v1};
}

// Clamps first so that the cast cannot overflow, then rounds to nearest: 0.5 becomes 127.5 + 0.5 =
// 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // window pixels, half-open
    // An empty or inverted box counts as 0, and the product is taken in double so large boxes do
    // not overflow an int.
    double Area() const { return x1 > x0 && y1 > y0 ? double(x1 - x0) * (y1 - y0) : 0.0; }
};

// The window pixels round the part of an item's quad between the fractions `f0` and `f1` of its
// width and height (from its lower-left corner, before flipping), a pixel wider on each side than
// the rasteriser could reach, and cut to the viewport; false when a corner lies behind the eye.
bool QuadPixels(const SpriteDrawItem& it, const Mat4& viewProj, Vec2 f0, Vec2 f1, const PixelBox& viewport, PixelBox& out) {
    const Mat4 m = viewProj * it.world;
    const float x0 = -it.pivot.x * it.size.x, y0 = -it.pivot.y * it.size.y;
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    const float vw = float(viewport.x1 - viewport.x0), vh = float(viewport.y1 - viewport.y0);
    for (int k = 0; k < 4; ++k) {
        // Bit 0 of k picks left or right and bit 1 picks bottom or top, so the four values visit
        // each corner once.
        const float x = x0 + (k & 1 ? f1.x : f0.x) * it.size.x, y = y0 + (k & 2 ? f1.y : f0.y) * it.size.y;
        const float w = m(3, 0) * x + m(3, 1) * y + m(3, 3);
        // Dividing by a zero or negative w would mirror the corner or throw it to infinity.
        // Written as a negation, the test also rejects NaN.
        if (!(w > 1e-6f)) return false;
        // The division gives -1..1, which is mapped to 0..1 and then to pixels: 0 in a viewport
        // 800 wide starting at 0 lands on 400.
        const float px = viewport.x0 + ((m(0, 0) * x + m(0, 1) * y + m(0, 3)) / w * 0.5f + 0.5f) * vw;
        const float py = viewport.y0 + ((m(1, 0) * x + m(1, 1) * y + m(1, 3)) / w * 0.5f + 0.5f) * vh;
        lo[0] = std::min(lo[0], px), hi[0] = std::max(hi[0], px);
        lo[1] = std::min(lo[1], py), hi[1] = std::max(hi[1], py);
    }
    // Clamping happens in float before the cast, since a corner far off screen may not fit an int.
    // A box wholly to one side collapses onto that edge and has area 0.
    auto cut = [](float v, int a, int b) { return static_cast<int>(std::clamp(v, float(a), float(b))); };
    out.x0 = cut(std::floor(lo[0]) - 1, viewport.x0, viewport.x1);
    out.x1 = cut(std::ceil(hi[0]) + 1, viewport.x0, viewport.x1);
    out.y0 = cut(std::floor(lo[1]) - 1, viewport.y0, viewport.y1);
    out.y1 = cut(std::ceil(hi[1]) + 1, viewport.y0, viewport.y1);
    return true;
}

// Below this many pixels saved, a sprite's own draw call costs more than the fill it saves.
constexpr double kTrimPixels = 16384;

}  // namespace

SpriteDrawItem SpriteItem(const Sprite& sprite, const Mat4& world, Color color) {
    SpriteDrawItem item;
    // The item holds a plain pointer, so the sprite's texture must stay alive until the list has
    // been rendered.
    item.texture = sprite.texture.get();
    item.uv = sprite.UvRect();
    item.world = world;
    item.size = sprite.Size();
    item.pivot = sprite.pivot;
    item.color = color;
    return item;
}

SpriteMaskItem MaskItem(const Sprite& sprite, const Mat4& world) {
    SpriteMaskItem mask;
    mask.texture = sprite.texture.get();
    mask.uv = sprite.UvRect();
    mask.world = world;
    mask.size = sprite.Size();
    mask.pivot = sprite.pivot;
    return mask;
}

Bounds ItemBounds(const SpriteDrawItem& item) {
    Corner c[4];
    QuadCorners(item.world, item.size, item.pivot, item.uv, false, false, c);
    // Starts from the first corner and not from an empty box, which would pull the origin into the
    // bounds. Flips are passed as false because they do not move corners.
    Bounds b{c[0].p, c[0].p};
    for (auto& k : c) b.Encapsulate({k.p, k.p});
    return b;
}

// Returns indices into the items, so the list itself stays in submission order and each camera can
// sort its own selection.
std::vector<std::uint32_t> DrawList::DrawOrder(std::uint32_t cullingMask) const {
    std::vector<std::uint32_t> order;
    order.reserve(items_.size());
    for (std::uint32_t i = 0; i < items_.size(); ++i)
        if (items_[i].layerBit & cullingMask) order.push_back(i);
    // Stable: equal layer and order keep submission order.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const auto& x = items_[a];
        const auto& y = items_[b];
        if (x.sortingLayer != y.sortingLayer) return x.sortingLayer < y.sortingLayer;
        return x.sortingOrder < y.sortingOrder;
    });
    return order;
}

SpriteBatcher::SpriteBatcher(RenderDevice& device) : device_(device) {
    context_ = LiveContext();
    defaultShader_ = device.Shaders().Find("Sprites/Default");
    maskShader_ = device.Shaders().Find("Sprites/Mask");
    // This shader is optional; asking Knows first avoids logging an unknown name where the table
    // lacks it.
    uiShader_ = device.Shaders().Knows("UI/Default") ? device.Shaders().Find("UI/Default") : nullptr;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex array records the attribute setup and the index buffer binding made while it is
    // bound, so Render only has to bind it again.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised bytes reach the shader as 0..1, so 255 reads as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    EnsureCapacity(1024);
}

SpriteBatcher::~SpriteBatcher() {
    if (!CanDelete(context_)) return;
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

void SpriteBatcher::EnsureCapacity(std::size_t quads) {
    if (quads <= quadCapacity_) return;
    // At least doubling keeps rebuilds rare: from 1024 quads, a request for 1025 allocates 2048.
    std::size_t cap = std::max<std::size_t>(quads, quadCapacity_ * 2);
    std::vector<std::uint32_t> idx(cap * 6);
    for (std::uint32_t q = 0; q < cap; ++q) {
        const std::uint32_t b = q * 4;
        std::uint32_t* i = &idx[q * 6];
        // Two triangles share the diagonal from corner 0 to corner 2; quad 1 uses 4, 5, 6 and 4,
        // 6, 7. The pattern never depends on the sprites, so it is rebuilt only on growth.
        i[0] = b; i[1] = b + 1; i[2] = b + 2; i[3] = b; i[4] = b + 2; i[5] = b + 3;
    }
    // The index buffer binding belongs to the vertex array, so that is bound first. It is left
    // unbound afterwards, which is why Render binds it after calling this.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint32_t)), idx.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    quadCapacity_ = cap;
}

void SpriteBatcher::Upload(const std::vector<Vertex>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = vertices.size() * sizeof(Vertex);
    // Orphan, then fill: the driver need not wait for the previous frame's draws.
    if (bytes > vboBytes_) vboBytes_ = std::max(bytes, vboBytes_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboBytes_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
}

void SpriteBatcher::Render(Camera2D& camera, const DrawList& list) {
    stats_ = {};
    if (!camera.enabled || !CanDelete(context_) || !defaultShader_) return;
    // A camera drawing to the screen takes the current window size before its pixel rectangle is
    // computed, so a resize takes effect in the same frame.
    if (!camera.targetTexture) camera.SetScreenSize(device_.ScreenWidth(), device_.ScreenHeight());

    if (camera.targetTexture) camera.targetTexture->Bind();
    else RenderTarget::BindScreen(device_.ScreenWidth(), device_.ScreenHeight());
    const Rect pr = camera.pixelRect();
    const GLint vx = static_cast<GLint>(pr.x + 0.5f), vy = static_cast<GLint>(pr.y + 0.5f);
    const GLsizei vw = static_cast<GLsizei>(pr.width + 0.5f), vh = static_cast<GLsizei>(pr.height + 0.5f);
    if (vw <= 0 || vh <= 0) return;
    glViewport(vx, vy, vw, vh);
    // Scissor only a partial viewport: full-target clears take the driver's fast path.
    const Vec2 ts = camera.TargetSize();
    const bool partial = vx != 0 || vy != 0 || vw != static_cast<GLsizei>(ts.x) || vh != static_cast<GLsizei>(ts.y);
    // glClear ignores the viewport, so without the scissor a camera covering half the screen would
    // wipe the other half too.
    if (partial) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(vx, vy, vw, vh);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // The stencil mask also limits glClear; all bits must be writable for the clear to remove the
    // previous camera's masks.
    glStencilMask(0xFF);
    GLbitfield clear = GL_STENCIL_BUFFER_BIT;
    if (camera.clearFlags == CameraClear::SolidColor) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    glClearStencil(0);
    glClear(clear);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in a render target: 0.5 over 0.5 gives
    // 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const Mat4 viewProj = camera.ViewProjection();
    const Texture& white = device_.White();
    order_ = list.DrawOrder(camera.cullingMask);

    const auto& items = list.Items();
    const int viewport[4] = {vx, vy, vx + vw, vy + vh};
    // Must come after the sort and before the vertices are built, because it removes entries from
    // order_.
    PlanFills(items, viewProj, viewport);

    // One vertex stream: the sprites in drawing order, then the masks this camera sees.
    vertices_.clear();
    vertices_.reserve(order_.size() * 4);
    for (std::uint32_t idx : order_) {
        const SpriteDrawItem& it = items[idx];
        Corner c[4];
        QuadCorners(it.world, it.size, it.pivot, it.uv, it.flipX, it.flipY, c);
        const std::uint8_t r = Byte(it.color.r), g = Byte(it.color.g), b = Byte(it.color.b), a = Byte(it.color.a);
        for (auto& k : c) vertices_.push_back({k.p.x, k.p.y, k.p.z, k.u, k.v, r, g, b, a});
    }
    std::vector<const SpriteMaskItem*> masks;
    if (maskShader_) {
        for (const auto& m : list.Masks()) {
            if (!(m.layerBit & camera.cullingMask)) continue;
            masks.push_back(&m);
            Corner c[4];
            QuadCorners(m.world, m.size, m.pivot, m.uv, false, false, c);
            for (auto& k : c) vertices_.push_back({k.p.x, k.p.y, k.p.z, k.u, k.v, 255, 255, 255, 255});
        }
    }
    // Masks share the index buffer with the sprites, so both counts matter.
    EnsureCapacity(order_.size() + masks.size());
    glBindVertexArray(vao_);
    if (!vertices_.empty()) Upload(vertices_);

    // Sprites behind the camera or past the far plane still draw, as a 2D scene expects.
    // Depth clamping costs fill rate on software GL, so it is on only when something needs it.
    const float nearZ = camera.position.z + camera.nearClipPlane, farZ = camera.position.z + camera.farClipPlane;
    // An overridden projection need not follow the two clip distances, so clamping is switched on
    // without looking at the vertices.
    bool needClamp = camera.HasProjectionOverride();
    for (std::size_t i = 0; i < vertices_.size() && !needClamp; ++i)
        needClamp = vertices_[i].z < nearZ || vertices_[i].z > farZ;
    if (needClamp) glEnable(GL_DEPTH_CLAMP);

    // Masks first, into the stencil only.
    if (!masks.empty()) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        // Replace writes 1 however many masks overlap, so the stencil holds just 0 or 1. The depth
        // test is off, which makes the third operation the one that applies.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        for (std::size_t i = 0; i < masks.size(); ++i) {
            const Texture* t = masks[i]->texture ? masks[i]->texture : &white;
            BindMaterial(*maskShader_, nullptr, t, white);
            glUniformMatrix4fv(maskShader_->Uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
            glUniform1f(maskShader_->Uniform("_Cutoff"), masks[i]->alphaCutoff);
            // Mask quads lie behind the sprites in the buffer: with 10 sprites kept, mask 0 is
            // quad 10 and starts at index 60.
            const std::size_t quad = order_.size() + i;
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, reinterpret_cast<void*>(quad * 6 * sizeof(std::uint32_t)));
            ++stats_.drawCalls;
        }
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        stats_.masks = static_cast<int>(masks.size());
    }

    const Shader* boundShader = nullptr;
    const Material* boundMaterial = nullptr;
    const Texture* boundTexture = nullptr;
    SpriteMaskInteraction boundMask = SpriteMaskInteraction::None;
    bool blending = true, scissored = false;
    glDisable(GL_STENCIL_TEST);
    std::size_t start = 0;
    // Each pass draws the longest run of neighbours with equal state. Only neighbours join, since
    // reordering would change what overlaps what: textures A, A, B, A take three calls.
    while (start < order_.size()) {
        const SpriteDrawItem& first = items[order_[start]];
        std::size_t end = start + 1;
        while (end < order_.size()) {
            const SpriteDrawItem& n = items[order_[end]];
            // A non-zero width marks a sprite with its own scissor box, which neither joins a run
            // nor lets others join it.
            if (n.texture != first.texture || n.material != first.material || n.maskInteraction != first.maskInteraction ||
                fills_[end].blend != fills_[start].blend || fills_[end].w || fills_[start].w)
                break;
            ++end;
        }
        const Fill& fill = fills_[start];
        if (fill.blend != blending) {
            if (fill.blend) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
            blending = fill.blend;
        }
        if (fill.w) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(fill.x, fill.y, fill.w, fill.h);
            scissored = true;
        } else if (scissored) {
            // Back to the camera's own: its partial viewport, or none.
            if (partial) glScissor(vx, vy, vw, vh);
            else glDisable(GL_SCISSOR_TEST);
            scissored = false;
        }
        const Shader* shader = defaultShader_.get();
        if (first.material && first.material->GetShader()) shader = first.material->GetShader().get();
        const Texture* tex = first.texture ? first.texture : &white;
        // A run may differ from the last one only in blending, scissor or mask, and then the
        // material stays bound.
        if (shader != boundShader || first.material != boundMaterial || tex != boundTexture) {
            BindMaterial(*shader, first.material, tex, white);
            int loc = shader->Uniform("uViewProj");
            // Uniform values belong to a program, so the matrix is sent again after each rebind.
            if (loc >= 0) glUniformMatrix4fv(loc, 1, GL_FALSE, viewProj.m);
            boundShader = shader;
            boundMaterial = first.material;
            boundTexture = tex;
        }
        // The first run sets the stencil state regardless of boundMask, as the mask pass may have
        // left its own function and operations behind.
        if (first.maskInteraction != boundMask || start == 0) {
            if (first.maskInteraction == SpriteMaskInteraction::None) {
                glDisable(GL_STENCIL_TEST);
            } else {
                glEnable(GL_STENCIL_TEST);
                // Sprites test the stencil but must not alter it, or later sprites would see a
                // changed mask.
                glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                glStencilFunc(first.maskInteraction == SpriteMaskInteraction::VisibleInsideMask ? GL_EQUAL : GL_NOTEQUAL, 1, 0xFF);
            }
            boundMask = first.maskInteraction;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - start) * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(start * 6 * sizeof(std::uint32_t)));
        ++stats_.drawCalls;
        start = end;
    }
    stats_.sprites = static_cast<int>(order_.size());
    glBindVertexArray(0);
    // Puts back the state this pass may have changed, so the next camera or pass does not inherit
    // a trimmed scissor or disabled blending.
    glEnable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_CLAMP);
}

// Compacts order_ in place and appends one fill for each entry kept. It reads order_ and
// defaultShader_ and adds to stats_, so Render has to reset the counters and sort first.
void SpriteBatcher::PlanFills(const std::vector<SpriteDrawItem>& items, const Mat4& viewProj, const int viewport[4]) {
    const PixelBox vp{viewport[0], viewport[1], viewport[2], viewport[3]};
    fills_.clear();
    fills_.reserve(order_.size());
    // The write position never passes the read position, so overwriting order_ during the loop
    // loses nothing.
    std::size_t kept = 0;
    for (std::uint32_t idx : order_) {
        const SpriteDrawItem& it = items[idx];
        Fill fill;
        PixelBox whole;
        const bool onScreen = QuadPixels(it, viewProj, {0, 0}, {1, 1}, vp, whole);
        // A quad with a corner behind the eye has no usable box; it is counted as 0 pixels but
        // still kept and drawn untrimmed.
        double filled = onScreen ? whole.Area() : 0;
        if (planFills && onScreen && filled == 0) continue;  // wholly beside the viewport
        // Only the plain sprite shaders leave a clear texel clear and an opaque one as it is.
        const Shader* shader = it.material && it.material->GetShader() ? it.material->GetShader().get() : defaultShader_.get();
        const bool plain = shader == defaultShader_.get() || (uiShader_ && shader == uiShader_.get());
        // A vertex or material alpha of 0 makes every fragment exactly clear, and clear fragments
        // blend to what is there already (an invisible framing box for the camera, say).
        if (planFills && plain && (Byte(it.color.a) == 0 || (it.material && it.material->color().a <= 0))) {
            stats_.quadPixels += filled;
            continue;
        }
        const ImageCoverage* cover = it.texture ? it.texture->Coverage() : nullptr;
        if (planFills && cover && plain) {
            if (cover->Empty()) {
                stats_.quadPixels += filled;
                continue;  // nothing of it shows
            }
            const float alpha = it.color.a * (it.material ? it.material->color().a : 1.f);
            // Blending can go only when picture, tint and material are all opaque; a tint alpha of
            // 0.9 on an opaque picture still blends.
            fill.blend = !(cover->opaque && alpha >= 1.f);
            // What a bilinear sample can reach of the shown texels, as fractions of the quad.
            const float tw = float(it.texture->Width()), th = float(it.texture->Height());
            const Rect& uv = it.uv;
            // The fractions below divide by the uv size, and a quad no larger than the threshold
            // could not save enough anyway.
            if (uv.width > 0 && uv.height > 0 && onScreen && whole.Area() > kTrimPixels) {
                // For a 256-pixel-wide texture shown whole with coverage from 64 to 192, the
                // one-texel margin gives 63/256 = 0.246 to 193/256 = 0.754.
                float fu0 = ((cover->x0 - 1) / tw - uv.x) / uv.width, fu1 = ((cover->x1 + 1) / tw - uv.x) / uv.width;
                float fv0 = ((cover->y0 - 1) / th - uv.y) / uv.height, fv1 = ((cover->y1 + 1) / th - uv.y) / uv.height;
                // A flip mirrors the range and exchanges its ends: 0.1 to 0.3 becomes 0.7 to 0.9.
                if (it.flipX) std::tie(fu0, fu1) = std::pair{1 - fu1, 1 - fu0};
                if (it.flipY) std::tie(fv0, fv1) = std::pair{1 - fv1, 1 - fv0};
                // Coverage describes the whole texture, so on an atlas it can reach past this
                // sprite's rectangle and has to be cut to it.
                fu0 = std::max(fu0, 0.f), fv0 = std::max(fv0, 0.f), fu1 = std::min(fu1, 1.f), fv1 = std::min(fv1, 1.f);
                PixelBox part;
                if (fu0 >= fu1 || fv0 >= fv1) {
                    stats_.quadPixels += filled;
                    continue;  // what it shows lies outside its own uv rect
                }
                // A quad of 400 by 200 pixels trimmed to 300 by 200 saves 20000 and gets its own
                // call; trimmed to 350 by 200 it saves 10000 and stays batchable.
                if (QuadPixels(it, viewProj, {fu0, fv0}, {fu1, fv1}, vp, part) && whole.Area() - part.Area() >= kTrimPixels) {
                    if (part.Area() == 0) {
                        stats_.quadPixels += filled;
                        continue;  // what shows of it lies outside the viewport
                    }
                    // The empty case has been handled above, so the width is positive and can
                    // serve as the mark of a trimmed sprite.
                    fill.x = part.x0, fill.y = part.y0, fill.w = part.x1 - part.x0, fill.h = part.y1 - part.y0;
                    filled = part.Area();
                    ++stats_.trimmed;
                }
            }
            if (!fill.blend) ++stats_.opaque;
        }
        // quadPixels counts the untrimmed area, skipped sprites included, and filledPixels what is
        // really drawn; their difference is the fill saved.
        stats_.quadPixels += onScreen ? whole.Area() : 0;
        stats_.filledPixels += filled;
        order_[kept++] = idx;
        fills_.push_back(fill);
    }
    // Cuts off the stale tail, leaving order_ and fills_ equally long.
    order_.resize(kept);
}

}  // namespace engine
