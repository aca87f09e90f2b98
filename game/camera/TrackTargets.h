#pragma once
// Frames a sprite with the main camera: moves to the sprite's centre and zooms until it fills
// the view, over a given time, then calls back. While the move runs, each late update follows
// the sprite (it may move) and keeps the view inside CameraPan's allowed region, so a sprite at
// the level's edge is framed as far as the border allows. Sits on the main camera's object.

#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace game {

class TrackTargets : public engine::Component {
public:
    /// Smallest and largest orthographic size a framing may use.
    float minOrthographicSize = 3;
    float maxOrthographicSize = 14.5f;
    /// True while a framing is being tracked.
    bool lockOnTargetScene = false;
    /// The camera of this object, looked up when created.
    engine::Ref<engine::Camera> mainCamera;
    /// Size tween of the current framing (kept after it completes) and position tween (removed).
    engine::Tween tweenOrthoScene;
    engine::Tween tweenePosScene;
    std::function<void()> actionOnCompletion;
    /// The object whose sprite is framed.
    engine::Ref<engine::GameObject> cameraLockFrame;

    /// Frames `frame`'s sprite in `timeToCompletion` seconds; `action` runs once when the
    /// position tween completes. AuthoringError when `frame` has no sprite renderer.
    void lockCameraToFrame(engine::GameObject* frame, float timeToCompletion, std::function<void()> action);

    /// The sprite's world bounds grown by `boundingBoxPadding`: x the left edge, y the TOP edge,
    /// height negative (y + height is the bottom).
    engine::Rect CalculateTargetsBoundingBox(engine::GameObject* spriteObj, float boundingBoxPadding) const;
    /// The box's centre at the main camera's z.
    engine::Vec3 CalculateCameraPosition(const engine::Rect& box) const;
    /// Half of |width| / aspect when the box's top-right corner is further right than up in the
    /// main camera's viewport, else half of |height|; within [min, max]OrthographicSize.
    float CalculateOrthographicSize(const engine::Rect& box) const;
    /// `centre` moved so that a view of `orthographicSize` (width screenAspect × size each side)
    /// stays inside `region`; the low bound wins when the region is narrower than the view.
    static engine::Vec3 ClampToRegion(engine::Vec3 centre, const engine::Bounds& region, float screenAspect,
                                      float orthographicSize);

    void OnCreated() override;
    void OnLateFrame() override;

    static void Reflect(engine::Reflector<TrackTargets>& r);

private:
    engine::Camera& Main() const;
};

}  // namespace game
