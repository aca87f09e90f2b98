/*
 * Registers three callbacks with the render system: one feeds camera canvases into a camera's draw
 * list, one draws the overlay canvases, one runs the development overlay. They share one UiPasses
 * and read the screen size afresh on each run.
 */
#include "engine/ui/UiRendering.h"

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DevOverlay.h"
#include "engine/ui/UiRenderer.h"

#include <memory>

namespace engine::ui {

namespace {

struct UiPasses {
    std::unique_ptr<UiRenderer> canvases;
    std::unique_ptr<DevOverlay> overlay;
    bool overlayFailed = false;
};
}  // namespace

void InstallUiRendering(RenderSystem& render) {
    // Set before the device check, so canvases can find their cameras even when nothing is drawn.
    Canvas::SetCameraResolver([](Component& c) { return CameraCoreOf(c); });
    RenderDevice* device = render.device();
    if (!device) return;
    // Shared ownership: each callback holds a reference, so the renderers live until the last
    // callback is dropped. The render system itself is held by plain pointer and must outlive
    // them.
    auto passes = std::make_shared<UiPasses>();
    passes->canvases = std::make_unique<UiRenderer>(*device);
    RenderSystem* rs = &render;
    render.AddCameraItemSource("ui.cameraCanvases", [passes, rs](const Camera2D& camera, DrawList& list) {
        passes->canvases->AppendCameraCanvases(camera, {float(rs->screenWidth()), float(rs->screenHeight())}, list);
    });
    render.AddOverlayPass("ui.canvases", [passes, rs] {
        passes->canvases->DrawOverlays({float(rs->screenWidth()), float(rs->screenHeight())});
    });
    render.AddOverlayPass("ui.dev", [passes, rs, device] {
        if (DevOverlay::passCount() == 0) return;
        // Created on the first frame that has a pass to run. A failure is remembered, so it is
        // logged once rather than retried each frame.
        if (!passes->overlay && !passes->overlayFailed) {
            std::string error;
            passes->overlay = DevOverlay::Create(*device, &error);
            if (!passes->overlay) {
                passes->overlayFailed = true;
                Log::Error("{0}", error);
            }
        }
        if (!passes->overlay) return;
        InputSystem* input = InputSystem::Current();
        passes->overlay->RunFrame({float(rs->screenWidth()), float(rs->screenHeight())},
                                  rs->engine().clock().unscaledDeltaTime(), input ? &input->state() : nullptr);
    });
}

}  // namespace engine::ui
