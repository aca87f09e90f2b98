/*
 * Draws the view region of the object's own camera and of the virtual cameras found on it and
 * below it, telling them apart by colour.
 */
#include "game/camera/DrawCameraRegionGizmos.h"

#include "engine/camera/CameraComponents.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Camera.h"

namespace game {

void DrawCameraRegionGizmos::Draw(engine::ui::DevOverlay& overlay) {
    const engine::Color own{0.3f, 0.9f, 1, 1}, child{1, 0.85f, 0.3f, 1};
    if (auto* cam = GetComponent<engine::Camera>())
        DrawRegion(overlay, ViewRegion(transform().position(), cam->orthographicSize()), own, showHandles, showCoordinates, name());
    for (auto* v : gameObject().GetComponentsInChildren<engine::VirtualCameraComponent>(true)) {
        // The search also returns a virtual camera on this very object, so it is compared by
        // address to receive the own colour and not the child colour.
        const bool self = &v->gameObject() == &gameObject();
        DrawRegion(overlay, ViewRegion(v->transform().position(), v->orthographicSize), self ? own : child, showHandles,
                   showCoordinates, v->gameObject().name());
    }
}

void DrawCameraRegionGizmos::Reflect(engine::Reflector<DrawCameraRegionGizmos>& r) {
    r.Field("showHandles", &DrawCameraRegionGizmos::showHandles).Field("showCoordinates", &DrawCameraRegionGizmos::showCoordinates);
}

}  // namespace game
