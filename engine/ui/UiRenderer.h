#pragma once
// Draws interface canvases with the render core: each canvas becomes one draw list of quads
// (images, text textures) drawn through a pixel camera over what is already there, no clear.
// Camera canvases go into their render camera's output (target and viewport) and should be
// drawn right after that camera; overlays go last, onto the screen or a given target.
// Clipping by RectMask2D is done on the quads themselves, so any number of scroll views work.

#include "engine/math/Vec.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/render/TextRenderer.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {
class Camera2D;
class RenderDevice;
class RenderTarget;
}

namespace engine::ui {

class Canvas;

class UiRenderer {
public:
    /// Must not outlive the device.
    explicit UiRenderer(RenderDevice& device);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// Every overlay canvas, bottom first, into `target` (null: the screen) of `screenSize` pixels.
    void DrawOverlays(Vec2 screenSize, const std::shared_ptr<RenderTarget>& target = nullptr);
    /// The camera canvases rendered by `camera`, into its output.
    void DrawCameraCanvases(const Camera2D& camera, Vec2 screenSize);
    /// One canvas (laid out again first); camera canvases use their camera's output and ignore `target`.
    void DrawCanvas(Canvas& canvas, Vec2 screenSize, const std::shared_ptr<RenderTarget>& target = nullptr);
    /// Every canvas over the finished frame, bottom first: camera canvases within their camera's
    /// viewport (as the composed frame shows it), then the overlays. Image effects of the camera
    /// therefore do not reach its canvases.
    void DrawCanvases(Vec2 screenSize, const std::shared_ptr<RenderTarget>& target = nullptr);

    /// Quads and draw calls of the last canvas drawn.
    const SpriteBatcher::Stats& LastStats() const { return batcher_.LastStats(); }
    TextRenderer& text() { return text_; }

private:
    void Draw(Canvas& canvas, Vec2 screenSize, const std::shared_ptr<RenderTarget>& target, bool intoCamera);

    RenderDevice& device_;
    SpriteBatcher batcher_;
    TextRenderer text_;
    DrawList list_;
    std::unordered_map<std::string, std::string> paths_;  // sprite name -> file found for it
};

}  // namespace engine::ui
