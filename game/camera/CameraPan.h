#pragma once
// The player's camera: drag pan (left button or one finger), zoom in steps by pinch or mouse
// wheel, an optional edge pan (P toggles it), and a clamp step that keeps the view inside the
// intersection of objectBounds and keeps both world cameras at the main camera's size. Camera
// directions take it away with CameraDirectionStarted() and give it back with CameraDirectionEnded().
// Sits on the object that carries the main camera (or on the camera itself) and moves that object.
// R reloads the scene. Authored: catCamera, crowCamera, objectBounds, speed, LevelLayoutForCameraPan,
// panTranslateMethod, zoom and pan values, holdZoomWhileActive, rigFollower.
// Editor-bound: CameraDirectionStarted/Ended.

#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace game {

enum class PanMethod { LINEAR = 0, SMOOTH_DAMP = 1 };
enum class LevelLayout { Vertical = 0, Horizontal = 1 };

class CameraPan : public engine::Component {
public:
    static inline engine::Ref<CameraPan> instance;

    /// Half-size of the allowed region before any sprite narrows it.
    static constexpr float kUnboundedHalfSize = 9999;

    /// What the clamp step decides for one frame.
    struct ClampedView {
        engine::Bounds region;
        float maxOrthographicSize = 0;
        float orthographicSize = 0;  ///< the main camera's size after a too-wide view was shrunk
        engine::Vec3 position;       ///< where the main camera goes (z kept)
    };
    /// The ±9999 box narrowed by each of `bounds` in order (an intersection despite the field's name).
    static engine::Bounds IntersectBounds(const std::vector<engine::Bounds>& bounds);
    /// Shrinks a view wider than `region` to fit its width, then clamps the position so the
    /// view's edges stay inside it. `screenAspect` is width / height.
    static ClampedView ClampView(const engine::Bounds& region, float screenAspect, float orthographicSize,
                                 engine::Vec3 cameraPosition);
    /// Whether a drag moves the view vertically too: always in a vertical level; in a horizontal
    /// one only below floor(maxOrthographicSize - 1).
    static bool DragMovesBothAxes(LevelLayout layout, float orthographicSize, float maxOrthographicSize);

    void OnCreated() override;
    void OnFrame() override;

    /// Player control off: pointer hidden, clicks refused, rig follower on, all five switches off.
    void CameraDirectionStarted();
    /// Player control back: pointer shown, clicks allowed, rig follower off, switches restored, input axes reset.
    void CameraDirectionEnded();
    /// Hides the pointer and refuses clicks; each flag allows one more change (follower on, edge pan off, zoom off).
    void CameraDirectionStarted(bool allowUseRigPos, bool allowUsePan, bool allowUseZoom);
    /// Shows the pointer and allows clicks; each flag allows one more change (edge pan on, zoom on, follower off, axes reset).
    void CameraDirectionEnded(bool allowUsePan, bool allowUseZoom, bool allowUseRigPos, bool resetInputAxes);
    /// One zoom step closer: size × zoomFactor over zoomFactorTime, within [minOrthogonalSize, maxOrthographicSize].
    void ZoomIn();
    /// One zoom step farther: size / zoomFactor.
    void ZoomOut();
    /// Zooms out as far as the level's bounds allow, over `seconds`: the whole place in view.
    void ShowWholeView(float seconds);

    engine::Ref<engine::Camera> catCamera;
    engine::Ref<engine::Camera> crowCamera;
    std::vector<engine::Ref<engine::SpriteRenderer>> objectBounds;
    /// The allowed region, recomputed every frame while clamping is on; infinite until then.
    engine::Bounds unionOfBounds{{-kUnboundedHalfSize, -kUnboundedHalfSize, -kUnboundedHalfSize},
                                 {kUnboundedHalfSize, kUnboundedHalfSize, kUnboundedHalfSize}};
    float screenAspect = 0;
    bool setCameraAspect = false;
    float cameraAspectGet = 0;
    float cameraAspectSet = 0;
    float zoomFactor = 0.65f;
    /// Size factor of one wheel notch: gentler than a pinch step, since notches come in runs.
    float wheelZoomFactor = 0.85f;
    /// While any of these is active (a level's opening sketch) the wheel and pinch do not zoom.
    std::vector<engine::Ref<engine::GameObject>> holdZoomWhileActive;
    /// Seconds of one zoom tween.
    float zoomFactorTime = 0.5f;
    float minOrthogonalSize = 1;
    /// Overwritten by the clamp step every frame while clamping is on.
    float maxOrthographicSize = 14.5f;
    /// Edge-pan band, a fraction of the screen width (and height).
    float panWidth = 0.1f;
    engine::Vec3 velocity{};
    /// Edge-pan world units per pixel of band depth per frame, x and y.
    engine::Vec2 speed{};
    /// Seconds of the smooth damp; for LINEAR a tenth of it is the per-frame factor.
    float smoothTime = 3;
    PanMethod panTranslateMethod = PanMethod::LINEAR;
    engine::Vec3 targetPosition{};
    bool useMousePanWithEdges = true;
    bool ManualZoomIsActive = true;
    bool useMouseZoom = true;
    bool useMouseDrag = true;
    bool useCameraClamping = true;
    LevelLayout LevelLayoutForCameraPan = LevelLayout::Horizontal;
    bool initialUseMousePanWithEdgesValue = false;
    bool initialManualZoomIsActiveValue = true;
    bool initialUseMouseZoomValue = true;
    bool initialUseMouseDragValue = true;
    bool initialUseCameraClampingValue = true;
    engine::Ref<engine::Camera> mainCamera;
    engine::Vec3 mousePosOld{};
    engine::Vec3 mousePosNew{};

    /// The rig follower's switch: true while a camera direction runs. A follower either reads it
    /// or is referenced by rigFollower, whose enabled flag follows it.
    bool rigFollowerActive = false;
    /// Optional: the rig-follower component, enabled and disabled with rigFollowerActive.
    engine::Ref<engine::Component> rigFollower;

    static void Reflect(engine::Reflector<CameraPan>& r);

private:
    void DragPan();
    void EdgePan();
    void PinchZoom();
    bool ZoomHeld() const;
    void WheelZoom();
    void ClampStep();
    void Zoom(float size);
    void Zoom(float size, float seconds);
    void SetRigFollower(bool on);
    engine::Camera* MainCamera();
};

}  // namespace game
