/*
 * Moves and zooms a camera onto a sprite with two tweens, one for position and one for size.
 * lockCameraToFrame works out both goals and starts the tweens; while lockOnTargetScene is set,
 * OnLateFrame works the goals out again from the sprite's present bounds and redirects the tweens.
 * The flag falls when either tween completes, when the camera is near both goals or when the frame
 * is gone; clearing it ends the following, not the tweens.
 */
#include "game/camera/TrackTargets.h"

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "game/camera/CameraPan.h"
#include "game/core/AuthoringError.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float kArrivedDistance = 0.1f;
float KeepInside(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

void TrackTargets::OnCreated() {
    lockOnTargetScene = false;
    mainCamera = GetComponent<engine::Camera>();
}

// Throws instead of returning null, so the callers use the result without a check.
engine::Camera& TrackTargets::Main() const {
    auto* cam = mainCamera.Get();
    if (!cam) throw AuthoringError("TrackTargets needs a Camera on its object");
    return *cam;
}

engine::Rect TrackTargets::CalculateTargetsBoundingBox(engine::GameObject* spriteObj, float boundingBoxPadding) const {
    auto* sprite = spriteObj ? spriteObj->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) throw AuthoringError("TrackTargets: the frame has no SpriteRenderer to frame");
    engine::Bounds b = sprite->bounds();
    float p = boundingBoxPadding;
    // A sprite from x 2 to 6 and y 1 to 4 without padding gives {2, 4, 4, -3};
    // CalculateCameraPosition relies on the negative height to reach the middle, 4 - 1.5 = 2.5.
    return {b.min.x - p, b.max.y + p, (b.max.x + p) - (b.min.x - p), (b.min.y - p) - (b.max.y + p)};
}

engine::Vec3 TrackTargets::CalculateCameraPosition(const engine::Rect& box) const {
    return {box.x + box.width / 2, box.y + box.height / 2, Main().transform().position().z};
}

float TrackTargets::CalculateOrthographicSize(const engine::Rect& box) const {
    engine::Camera& cam = Main();
    // The corner's viewport place depends on where the camera is now, so the choice between width
    // and height can change during the move.
    engine::Vec3 corner = cam.WorldToViewportPoint({box.x + box.width, box.y, 0});
    // Orthographic size is half the view's height, so a width is first turned into a height: 16
    // wide at aspect 2 needs a height of 8, halved below to a size of 4.
    float size = corner.x >= corner.y ? std::fabs(box.width) / cam.aspect() : std::fabs(box.height);
    // std::clamp needs its upper bound to be no less than the lower, which the inner max ensures
    // if the two limits are set the wrong way round.
    return std::clamp(size / 2, minOrthographicSize, std::max(minOrthographicSize, maxOrthographicSize));
}

engine::Vec3 TrackTargets::ClampToRegion(engine::Vec3 centre, const engine::Bounds& region, float screenAspect,
                                         float orthographicSize) {
    // Half the view's width and height: at aspect 2 and size 5, a region from x 0 to 100 lets the
    // centre run from 10 to 90.
    float w = screenAspect * orthographicSize, h = orthographicSize;
    return {KeepInside(centre.x, region.min.x + w, region.max.x - w), KeepInside(centre.y, region.min.y + h, region.max.y - h),
            centre.z};
}

void TrackTargets::lockCameraToFrame(engine::GameObject* frame, float timeToCompletion, std::function<void()> action) {
    actionOnCompletion = std::move(action);
    cameraLockFrame = frame;
    lockOnTargetScene = true;
    engine::Rect box = CalculateTargetsBoundingBox(frame, 0);
    engine::Camera& cam = Main();
    engine::Ref<TrackTargets> self(this);
    tweenePosScene = engine::Tweens::Move(cam.gameObject(), CalculateCameraPosition(box), timeToCompletion).OnComplete([self] {
        if (auto* t = self.Get()) {
            t->lockOnTargetScene = false;
            if (t->actionOnCompletion) t->actionOnCompletion();
        }
    });
    engine::Ref<engine::Camera> camRef(&cam);
    tweenOrthoScene = engine::Tweens::Float(
                          cam, [camRef] { return camRef.Get() ? camRef->orthographicSize() : 0.f; },
                          [camRef](float s) { if (auto* c = camRef.Get()) c->orthographicSize(s); },
                          CalculateOrthographicSize(box), timeToCompletion)
                          .SetAutoKill(false)
                          .OnComplete([self] {
                              if (auto* t = self.Get()) t->lockOnTargetScene = false;
                          });
}

void TrackTargets::OnLateFrame() {
    if (!lockOnTargetScene) return;
    engine::GameObject* frame = cameraLockFrame.Get();
    if (!frame) {
        // The framed object is gone: let the tweens finish where they were heading.
        lockOnTargetScene = false;
        return;
    }
    engine::Camera& cam = Main();
    engine::Rect box = CalculateTargetsBoundingBox(frame, 0);
    engine::Vec3 centre = CalculateCameraPosition(box);
    float size = CalculateOrthographicSize(box);
    CameraPan* pan = GetComponent<CameraPan>();
    // The pan on this object comes first, then the shared instance; with neither, the centre is
    // not limited.
    if (!pan) pan = CameraPan::instance.Get();
    if (pan) {
        float height = static_cast<float>(engine::Screen::height());
        float aspect = height > 0 ? static_cast<float>(engine::Screen::width()) / height : 1.f;
        // Uses the camera's present size, not the goal, so the limits shift as the zoom proceeds:
        // from size 10 to 5 at aspect 2, the side margin shrinks from 20 to 10.
        centre = ClampToRegion(centre, pan->unionOfBounds, aspect, cam.orthographicSize());
    }
    centre.z = cam.transform().position().z;
    tweenePosScene.ChangeEndValue(centre);
    tweenOrthoScene.ChangeEndValue(size);
    // Measured to the limited centre, so a sprite at the border counts as reached although the
    // camera cannot centre on it.
    if (engine::Distance(cam.transform().position(), centre) < kArrivedDistance &&
        std::fabs(cam.orthographicSize() - size) < kArrivedDistance)
        lockOnTargetScene = false;
}

void TrackTargets::Reflect(engine::Reflector<TrackTargets>& r) {
    using C = TrackTargets;
    r.Field("minOrthographicSize", &C::minOrthographicSize)
        .Field("maxOrthographicSize", &C::maxOrthographicSize)
        .Field("lockOnTargetScene", &C::lockOnTargetScene)
        .Field("mainCamera", &C::mainCamera)
        .Field("cameraLockFrame", &C::cameraLockFrame);
}

}  // namespace game
