/*
 * Builds an orthographic and a perspective matrix when first enabled, then hands them to the
 * camera's projection blender as start and end on each press of D. orthoOn records which view was
 * chosen last.
 */
#include "game/world/PerspectiveSwitcher.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "game/world/DevelopmentKeys.h"

namespace game {

engine::Mat4 PerspectiveSwitcher::OrthoMatrix() const {
    // orthographicSize is half the view's height: size 50 with aspect 2 spans -100 to 100 across
    // and -50 to 50 upwards.
    return engine::Mat4::Ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize, orthographicSize, near, far);
}

void PerspectiveSwitcher::OnFirstEnabled() {
    m_camera = engine::Camera::main();
    // Converted to float before dividing, so 1920x1080 gives about 1.78 and not 1; a height of 0
    // counts as 1.
    aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(std::max(1, engine::Screen::height()));
    // The camera's own size replaces the authored one, and must be read before OrthoMatrix uses
    // it.
    if (auto* cam = m_camera.Get()) orthographicSize = cam->orthographicSize();
    ortho = OrthoMatrix();
    perspective = engine::Mat4::Perspective(fov, aspect, near, far);
    orthoOn = true;
}

void PerspectiveSwitcher::OnLateFrame() {
    if (!DevelopmentKeys::GetKeyDown(engine::Key::D)) return;
    auto* cam = m_camera.Get();
    if (!cam) return;
    // Flipped first, so below it names the view being blended to: the first press makes it false
    // and goes to perspective. The way back rebuilds its matrix from the current orthographicSize.
    orthoOn = !orthoOn;
    if (!orthoOn) cam->projectionBlender().Start({.from = ortho, .to = perspective, .duration = 1, .factor = 8});
    else cam->projectionBlender().Start({.from = perspective, .to = OrthoMatrix(), .duration = 1, .factor = 8, .reverse = true});
}

void PerspectiveSwitcher::Reflect(engine::Reflector<PerspectiveSwitcher>& r) {
    r.Field("fov", &PerspectiveSwitcher::fov)
        .Field("near", &PerspectiveSwitcher::near)
        .Field("far", &PerspectiveSwitcher::far)
        .Field("orthographicSize", &PerspectiveSwitcher::orthographicSize);
}

}  // namespace game
