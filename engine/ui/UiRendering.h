#pragma once
// Hooks the interface into the render system's frame: camera canvases find their render camera
// in a Camera component, and after the frame is composed every canvas is drawn over it (camera
// canvases within their camera's viewport, then the overlays), then the development overlay's
// passes, fed from the engine's input on unscaled time. InstallUi does this by itself when the
// render system is already installed; without a render device nothing is drawn.

namespace engine {
class RenderSystem;
}

namespace engine::ui {

/// A second call replaces the passes of the first.
void InstallUiRendering(RenderSystem& render);

}  // namespace engine::ui
