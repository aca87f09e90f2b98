#pragma once
// Draws interface canvases with the render core: each canvas becomes one draw list of quads
// (images, text textures) drawn through a pixel camera over what is already there, no clear.
// Camera canvases are drawn by their render camera among its sprites (AppendCameraCanvases, fed
// to the render system); overlays go last, onto the screen or a given target.
// Clipping by RectMask2D is done on the quads themselves, so any number of scroll views work.

#include "engine/math/Vec.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/render/TextRenderer.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Camera2D;
class RenderDevice;
class RenderTarget;
class Texture;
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
    /// The quads of the camera canvases `camera` renders, placed on its view in world units with
    /// their canvas's sorting layer and order, for the camera to draw among its sprites. The
    /// quads' textures live until the next call.
    void AppendCameraCanvases(const Camera2D& camera, Vec2 screenSize, DrawList& out);

    /// Quads and draw calls of the last overlay drawn.
    const SpriteBatcher::Stats& LastStats() const { return batcher_.LastStats(); }
    TextRenderer& text() { return text_; }

private:
    /// Lays the canvas out and fills list_ with its quads in canvas pixels.
    void Paint(Canvas& canvas, Vec2 screenSize);
    /// Draws an overlay canvas through a pixel camera, over what `target` (null: the screen) holds.
    void DrawOverlay(Canvas& canvas, Vec2 screenSize, const std::shared_ptr<RenderTarget>& target);

    RenderDevice& device_;
    SpriteBatcher batcher_;
    TextRenderer text_;
    DrawList list_;
    std::vector<std::shared_ptr<Texture>> keep_, cameraKeep_;
    std::unordered_map<std::string, std::string> paths_;  // sprite name -> file found for it
};

}  // namespace engine::ui
