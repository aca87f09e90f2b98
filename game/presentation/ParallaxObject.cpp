/*
 * Shifts an object by a fraction of the camera's travel. OnFirstEnabled records both start
 * positions, and OnLateFrame passes them to Follow with the camera's current position. Each result
 * is computed from the starts and not from the previous frame, so rounding errors do not add up.
 */
#include "game/presentation/ParallaxObject.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/Camera.h"

namespace game {

void ParallaxObject::OnFirstEnabled() {
    if (!mainCamera)
        if (engine::Camera* cam = engine::Camera::main()) mainCamera = &cam->gameObject();
    startPos = transform().position();
    if (auto* cam = mainCamera.Get()) cameraStartPos = cam->transform().position();
}

engine::Vec3 ParallaxObject::Follow(engine::Vec3 start, engine::Vec3 cameraStart, engine::Vec3 camera, float factorX,
                                    float factorY) {
    // With factorX 0.5, a start x of 2 and a camera gone from x 0 to 10, the result is 7. The z
    // shift is taken in full, without a factor.
    return {start.x + (camera.x - cameraStart.x) * factorX, start.y + (camera.y - cameraStart.y) * factorY,
            start.z + (camera.z - cameraStart.z)};
}

void ParallaxObject::OnLateFrame() {
    auto* cam = mainCamera.Get();
    if (!cam) return;
    transform().position(Follow(startPos, cameraStartPos, cam->transform().position(), factorX, factorY));
}

void ParallaxObject::Reflect(engine::Reflector<ParallaxObject>& r) {
    r.Field("factorX", &ParallaxObject::factorX)
        .Field("factorY", &ParallaxObject::factorY)
        .Field("mainCamera", &ParallaxObject::mainCamera)
        .Field("startPos", &ParallaxObject::startPos)
        .Field("cameraStartPos", &ParallaxObject::cameraStartPos);
}

}  // namespace game
