/*
 * Draws the view region of the camera on its object onto the development overlay, reading the size
 * and building the caption afresh on each call.
 */
#include "game/camera/DrawRegionGizmo.h"

#include "engine/camera/CameraComponents.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Camera.h"

namespace game {

void DrawRegionGizmo::Draw(engine::ui::DevOverlay& overlay) {
    // A virtual camera takes precedence over a real one; with neither on the object the size stays
    // 5.
    float size = 5;
    if (auto* v = GetComponent<engine::VirtualCameraComponent>()) size = v->orthographicSize;
    else if (auto* c = GetComponent<engine::Camera>()) size = c->orthographicSize();
    std::string caption;
    if (showName) caption = name();
    // The two spaces go in only after a name, so an index alone starts without a gap.
    if (showIndex) caption += (caption.empty() ? "" : "  ") + ToString(frameIndex);
    DrawRegion(overlay, ViewRegion(transform().position(), size), GizmoColor, showHandles, showCoordinates, caption);
}

void DrawRegionGizmo::Reflect(engine::Reflector<DrawRegionGizmo>& r) {
    r.Field("frameIndex", &DrawRegionGizmo::frameIndex)
        .Field("GizmoColor", &DrawRegionGizmo::GizmoColor)
        .Field("showHandles", &DrawRegionGizmo::showHandles)
        .Field("showCoordinates", &DrawRegionGizmo::showCoordinates)
        .Field("showName", &DrawRegionGizmo::showName)
        .Field("showIndex", &DrawRegionGizmo::showIndex);
}

}  // namespace game
