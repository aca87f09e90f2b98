/*
 * Turns canvases into lists of textured quads and gets them drawn. Paint lays a canvas out, walks
 * its elements and lets each graphic draw through a BatchPainter, which clips the quads and adds
 * them to list_ in canvas pixels. Overlay canvases are then rendered at once through a pixel
 * camera; camera canvases are instead rescaled into world units and appended to the caller's list.
 * Both routes share list_ and keep_, which the next Paint overwrites, so a canvas must be drawn or
 * copied out before another is painted.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/content/AssetRoots.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::ui {

namespace {

// True when the matrix neither turns nor mirrors in the plane, so a rect stays a rect with its
// minimum corner still the minimum. Pixel snapping and exact cutting rely on that.
bool AxisAligned(const Mat4& m) {
    return std::fabs(m(0, 1)) < 1e-6f && std::fabs(m(1, 0)) < 1e-6f && m(0, 0) > 0 && m(1, 1) > 0;
}

// Lives for one Paint call. It collects the textures behind its quads in keep_, because the draw
// items receive only raw pointers.
class BatchPainter : public UiPainter {
public:
    BatchPainter(DrawList& list, TextRenderer& text, TextureCache& textures,
                 std::unordered_map<std::string, std::string>& paths)
        : list_(list), text_(text), textures_(textures), paths_(paths) {}

    // Set by Paint before each element is drawn; clip is in canvas pixels and counts only while
    // clipped is true.
    bool clipped = false;
    Rect clip{};

    void Quad(const Mat4& world, Rect local, Color color, const std::string& sprite, Rect uv) override {
        Emit(world, local, color, Tex(sprite), uv, clipped, clip);
    }

    void Text(const Mat4& world, Rect local, const std::string& text, const TextLook& look) override {
        // The length of the matrix's first column is the horizontal scale, whatever the turn about
        // z.
        const float scale = std::sqrt(world(0, 0) * world(0, 0) + world(1, 0) * world(1, 0));
        if (scale <= 0 || text.empty()) return;
        TextStyle style;
        style.font = look.font;
        // Glyphs are rasterised at the size they cover on screen, so text stays sharp at any scale.
        style.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(look.fontSize) * scale)));
        style.color = look.color;
        // Alignment values run in rows of three: 5 splits into column 2 and row 1.
        const int a = static_cast<int>(look.alignment);
        style.alignH = static_cast<TextAlignH>(a % 3);
        style.alignV = static_cast<TextAlignV>(a / 3);
        style.wrap = look.wrap;
        if (AxisAligned(world)) {
            // Scale and offset are enough here: x = 10, width = 100 at scale 2 and offset 50
            // become x = 70, width = 200.
            const Rect px{world(0, 0) * local.x + world(0, 3), world(1, 1) * local.y + world(1, 3),
                          world(0, 0) * local.width, world(1, 1) * local.height};
            TextQuad q = text_.Layout(text, style, px);
            if (!q.texture) return;
            keep_.push_back(q.texture);
            Rect uv{0, 0, 1, 1};
            // Half a pixel of slack keeps rounding in the measured height from costing a whole
            // line.
            if (look.truncate && q.rect.height > px.height + 0.5f) {
                // Lines that do not fit are dropped whole, and what is left is aligned again.
                const float line = text_.Measure("Ag", style).y;
                // With 20 px lines, an 80 px text and a 50 px rect, floor(50 / 20) * 20 keeps 40
                // px. At least one line is kept even when the rect is lower than that; the clip
                // below then trims it.
                const float keep = std::min(q.rect.height, std::max(line, std::floor(px.height / line) * line));
                // V grows upwards, so the first lines sit at the high end: keeping 40 of 80 px
                // samples v from 0.5 to 1.
                uv = {0, 1 - keep / q.rect.height, 1, keep / q.rect.height};
                q.rect.y = style.alignV == TextAlignV::Top      ? px.y + px.height - keep
                           : style.alignV == TextAlignV::Middle ? px.y + (px.height - keep) * 0.5f
                                                                : px.y;
                q.rect.height = keep;
            }
            // Whole pixels: one texel per pixel keeps the glyph edges crisp.
            q.rect.x = std::round(q.rect.x);
            q.rect.y = std::round(q.rect.y);
            // Copies, so that narrowing the clip to this text's rect does not leak into what the
            // element draws next.
            bool c = clipped;
            Rect r = clip;
            if (look.truncate) {
                r = c ? Intersect(r, px) : px;
                c = true;
            }
            // The layout was made in canvas pixels already, so the matrix is the identity and the
            // scale is not applied twice.
            Emit(Mat4{}, q.rect, q.color, q.texture.get(), uv, c, r);
            return;
        }
        // Turned text is laid out flat at its on-screen size, then shrunk by 1 / scale so that the
        // world matrix restores the size while turning it. At scale 2 a 100-unit rect is laid out
        // 200 wide and halved again.
        const Rect scaled{local.x * scale, local.y * scale, local.width * scale, local.height * scale};
        TextQuad q = text_.Layout(text, style, scaled);
        if (!q.texture) return;
        keep_.push_back(q.texture);
        const Mat4 m = world * Mat4::TRS({0, 0, 0}, Quat::Identity(), {1 / scale, 1 / scale, 1});
        Emit(m, q.rect, q.color, q.texture.get(), {0, 0, 1, 1}, clipped, clip);
    }

    Vec2 SpriteSize(const std::string& sprite) override {
        const Texture* t = Tex(sprite);
        return t ? Vec2{float(t->Width()), float(t->Height())} : Vec2{};
    }

    // Empties the painter's own list, so call it once, after the last quad.
    std::vector<std::shared_ptr<Texture>> TakeTextures() { return std::move(keep_); }

private:
    // Gives null for an empty name or a sprite that was not found; Emit still adds such a quad,
    // without a texture.
    const Texture* Tex(const std::string& sprite) {
        if (sprite.empty()) return nullptr;
        // Found once: looking through the content folders every frame would touch the disk.
        auto it = paths_.find(sprite);
        if (it == paths_.end()) {
            // Named like every other sprite ("art/common/ui_button"), or with ".png"; never a
            // path of its own, which could name any file on the machine.
            std::string found = AssetRoots::Resolve(sprite);
            if (found.empty()) found = AssetRoots::Resolve(sprite + ".png");
            if (found.empty()) Log::Warn("interface sprite '{0}': no {0}.png under the asset roots", sprite);
            it = paths_.emplace(sprite, found).first;
        }
        // A miss is stored as an empty path, so it is searched for and warned about once per name.
        if (it->second.empty()) return nullptr;
        auto t = textures_.Get(it->second);
        keep_.push_back(t);
        return t.get();
    }

    void Emit(const Mat4& world, Rect local, Color color, const Texture* tex, Rect uv, bool isClipped, Rect clipRect) {
        if (color.a <= 0 || local.width <= 0 || local.height <= 0) return;
        SpriteDrawItem item;
        item.texture = tex;
        item.color = color;
        // Pivot at the minimum corner, so moving the item to the rect's x and y places it exactly.
        item.pivot = {0, 0};
        if (AxisAligned(world)) {
            Rect px{world(0, 0) * local.x + world(0, 3), world(1, 1) * local.y + world(1, 3),
                    world(0, 0) * local.width, world(1, 1) * local.height};
            if (isClipped) {
                const Rect cut = Intersect(px, clipRect);
                if (cut.width <= 0 || cut.height <= 0) return;
                // The texture follows the cut edges, so clipped content does not squash.
                const float u0 = uv.x + uv.width * (cut.x - px.x) / px.width;
                const float v0 = uv.y + uv.height * (cut.y - px.y) / px.height;
                uv = {u0, v0, uv.width * cut.width / px.width, uv.height * cut.height / px.height};
                px = cut;
            }
            // The scale has gone into the size, which leaves a plain translation as the matrix.
            item.world = Mat4::TRS({px.x, px.y, 0}, Quat::Identity(), {1, 1, 1});
            item.size = {px.width, px.height};
        } else {
            item.world = world * Mat4::TRS({local.x, local.y, 0}, Quat::Identity(), {1, 1, 1});
            item.size = {local.width, local.height};
            // A turned quad is not cut: it is left out when its bounding box misses the clip and
            // drawn whole otherwise. Testing the width suffices, since Intersect zeroes both sides
            // when the overlap is empty.
            if (isClipped) {
                const Bounds b = ItemBounds(item);
                const Rect r{b.min.x, b.min.y, b.max.x - b.min.x, b.max.y - b.min.y};
                if (Intersect(r, clipRect).width <= 0) return;
            }
        }
        item.uv = uv;
        list_.Add(item);
    }

    DrawList& list_;
    TextRenderer& text_;
    TextureCache& textures_;
    std::unordered_map<std::string, std::string>& paths_;
    std::vector<std::shared_ptr<Texture>> keep_;
};

}  // namespace

UiRenderer::UiRenderer(RenderDevice& device) : device_(device), batcher_(device) {}
UiRenderer::~UiRenderer() = default;

// The screen size is published before the canvases are listed. A canvas with a render camera is
// passed over here and handled by AppendCameraCanvases.
void UiRenderer::DrawOverlays(Vec2 screenSize, const std::shared_ptr<RenderTarget>& target) {
    Canvas::SetScreenSize(screenSize);
    for (Canvas* c : Canvas::RootCanvases())
        if (!c->renderCamera()) DrawOverlay(*c, screenSize, target);
}

// Layout must come before CollectElements, which reads the rects and matrices that the quads are
// placed by.
void UiRenderer::Paint(Canvas& canvas, Vec2 screenSize) {
    canvas.Layout(screenSize);
    list_.Clear();
    BatchPainter painter(list_, text_, device_.Textures(), paths_);
    std::vector<UiElement> elements;
    CollectElements(canvas, elements);
    Dropdown* open = Dropdown::Expanded();
    float openAlpha = 0;
    for (const UiElement& e : elements) {
        painter.clipped = e.clipped;
        painter.clip = e.clip;
        if (e.graphics)
            ForEachPart<Graphic>(e, UiPart::Graphic, [&](Graphic& g) {
                if (g.enabled()) g.Paint(painter, e.world, e.alpha);
            });
        // The expanded dropdown is shared by all canvases; openAlpha stays 0 unless its object was
        // visited in this one, so the list is painted only with its own canvas.
        if (open && e.object == &open->gameObject()) openAlpha = e.alpha;
    }
    // The open list lies over everything else of its canvas, unclipped by scroll views.
    if (openAlpha > 0) {
        painter.clipped = false;
        open->PaintList(painter, openAlpha);
    }
    // The textures stay alive until the next canvas is painted, past the draw that uses them.
    keep_ = painter.TakeTextures();
}

void UiRenderer::DrawOverlay(Canvas& canvas, Vec2 screenSize, const std::shared_ptr<RenderTarget>& target) {
    Paint(canvas, screenSize);
    Camera2D cam;
    cam.targetTexture = target;
    cam.SetScreenSize(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
    const Vec2 size = canvas.pixelSize();
    // Half the height and a centred position make the view start at the canvas origin: for 1920 x
    // 1080 that is half-height 540 around (960, 540).
    cam.orthographicSize = size.y / 2;
    cam.position = {size.x / 2, size.y / 2, -10};
    cam.clearFlags = CameraClear::Nothing;
    batcher_.Render(cam, list_);
}

void UiRenderer::AppendCameraCanvases(const Camera2D& camera, Vec2 screenSize, DrawList& out) {
    // Releases the textures of the previous call, so its draw list must have been used by now.
    cameraKeep_.clear();
    if (!camera.enabled) return;
    // The view as the camera draws it now (shake included): laying a canvas out may place its
    // camera again.
    const Vec3 at = camera.position;
    const float h = camera.orthographicSize * 2, w = h * camera.aspect();
    for (Canvas* c : Canvas::RootCanvases()) {
        if (c->renderCamera() != &camera) continue;
        Paint(*c, screenSize);
        // Canvas pixels onto the camera's view, so the canvas sits in the picture like a sprite
        // of its sorting layer and order, and whatever the camera's target and effects do reaches it.
        const Vec2 px = c->pixelSize();
        // Maps the canvas's corners to the view's. With orthographicSize 5 and a 1080 px high
        // canvas, one pixel becomes 10 / 1080 world units, and the canvas centre lands on the
        // camera position.
        const Mat4 toWorld = Mat4::TRS({at.x - w / 2, at.y - h / 2, 0}, Quat::Identity(), {w / px.x, h / px.y, 1});
        const int layer = SortingLayers::Project().IndexOf(c->sortingLayerName);
        // Taken by value: the placement and sorting are changed on a copy, and list_ keeps its
        // pixel coordinates.
        for (SpriteDrawItem item : list_.Items()) {
            item.world = toWorld * item.world;
            // Every bit set, so the item matches whichever layer bit is tested.
            item.layerBit = ~0u;
            item.sortingLayer = layer;
            item.sortingOrder = c->sortingOrder;
            out.Add(item);
        }
        // Paint replaces keep_ for each canvas, while `out` is drawn only after this returns, so
        // the textures are gathered across the loop.
        cameraKeep_.insert(cameraKeep_.end(), keep_.begin(), keep_.end());
    }
}

}  // namespace engine::ui
