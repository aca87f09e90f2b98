/*
 * Sets up one camera with a fixed viewport and size when the component is first enabled.
 */
#include "game/camera/CameraRectSize.h"

#include "engine/reflect/Reflector.h"

namespace game {

// Overwrites the four viewport fields before using them, so values set earlier have no effect.
// They are written even when no camera is referenced.
void CameraRectSize::OnFirstEnabled() {
    m_ViewPositionX = 0;
    m_ViewPositionY = 0;
    m_ViewWidth = 0.4f;
    m_ViewHeight = 0.4f;
    auto* cam = m_OrthographicCamera.Get();
    if (!cam) return;
    cam->enabled(true);
    cam->orthographicSize(5);  // the engine's cameras are always orthographic
    cam->rect({m_ViewPositionX, m_ViewPositionY, m_ViewWidth, m_ViewHeight});
}

void CameraRectSize::Reflect(engine::Reflector<CameraRectSize>& r) {
    r.Field("m_OrthographicCamera", &CameraRectSize::m_OrthographicCamera)
        .Field("m_ViewPositionX", &CameraRectSize::m_ViewPositionX)
        .Field("m_ViewPositionY", &CameraRectSize::m_ViewPositionY)
        .Field("m_ViewWidth", &CameraRectSize::m_ViewWidth)
        .Field("m_ViewHeight", &CameraRectSize::m_ViewHeight);
}

}  // namespace game
