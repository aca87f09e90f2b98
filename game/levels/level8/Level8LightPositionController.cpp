/*
 * Looks the main camera's object up once, at creation, and reads its position anew each frame;
 * without a camera this object stays where it is.
 */
#include "game/levels/level8/Level8LightPositionController.h"

#include "engine/render/Camera.h"

namespace game {

void Level8LightPositionController::OnCreated() {
    if (auto* cam = engine::Camera::main()) myMainCameraTransform = &cam->gameObject();
}

void Level8LightPositionController::OnFrame() {
    auto* cam = myMainCameraTransform.Get();
    if (!cam) return;
    engine::Vec3 p = cam->transform().position();
    transform().position({p.x, p.y, 0});
}

}  // namespace game
