/*
 * Makes the game's main camera imitate the rig camera on each fixed step while CameraPan's
 * rigFollowerActive is set. OnFixedStep gathers the inputs, FollowRig computes the clamped size
 * and position from them alone, and the results go to the main camera and its container. The
 * region and maximum size are read from CameraPan, whose clamp step maintains them.
 */
#include "game/camera/CameraPositionFromRig.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Screen.h"
#include "game/camera/CameraPan.h"

#include <algorithm>

namespace game {

namespace {
// Low bound first: a region narrower than the view leaves the view on its low edge.
float KeepInside(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

// For a region x of -20..20, aspect 2 and a current size of 5, half the width is 10, so a rig at x
// 15 is placed at 10.
CameraPositionFromRig::Follow CameraPositionFromRig::FollowRig(const engine::Bounds& region, float screenAspect,
                                                                float currentSize, float rigSize, float maxSize,
                                                                engine::Vec3 rigPosition) {
    Follow f;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    f.orthographicSize = std::clamp(rigSize, 0.f, std::max(maxSize, 0.f));
    // The width uses the size from before this step, as the rig's old view did.
    float w = screenAspect * currentSize, h = f.orthographicSize;
    f.position = {KeepInside(rigPosition.x, region.min.x + w, region.max.x - w),
                  KeepInside(rigPosition.y, region.min.y + h, region.max.y - h), rigPosition.z};
    return f;
}

void CameraPositionFromRig::OnCreated() {
    Instance = this;
    mainCamera = engine::Camera::main();
}

void CameraPositionFromRig::OnFixedStep() {
    CameraPan* pan = CameraPan::instance.Get();
    engine::Camera* rig = RigMainCamera.Get();
    if (!mainCamera) mainCamera = engine::Camera::main();
    engine::Camera* main = mainCamera.Get();
    if (!pan || !pan->rigFollowerActive || !rig || !main) return;
    float height = static_cast<float>(engine::Screen::height());
    float aspect = height > 0 ? static_cast<float>(engine::Screen::width()) / height : 1.f;
    // The main camera's size must be read here, before it is overwritten below, because FollowRig
    // takes the width from the old size.
    Follow f = FollowRig(pan->unionOfBounds, aspect, main->orthographicSize(), rig->orthographicSize(),
                         pan->maxOrthographicSize, rig->transform().position());
    main->orthographicSize(f.orthographicSize);
    if (auto* container = cameraContainer.Get()) container->transform().position(f.position);
}

void CameraPositionFromRig::Reflect(engine::Reflector<CameraPositionFromRig>& r) {
    using C = CameraPositionFromRig;
    r.Field("cameraContainer", &C::cameraContainer).Field("RigMainCamera", &C::RigMainCamera).Field("mainCamera", &C::mainCamera);
}

}  // namespace game
