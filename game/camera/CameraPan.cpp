/*
 * Pans, zooms and clamps the main camera once per frame, by moving the object this component sits
 * on and by writing the camera's orthographic size. OnFrame fixes the order: pan, zoom requests,
 * clamp, then the copy of the size to the other two cameras. A zoom request only starts a tween,
 * so the size changes over time and the clamp step corrects whatever size it finds. That step also
 * leaves the allowed region and the largest size as shared state for later drags, zooms and the
 * rig follower. Camera directions work by flipping the switches these steps test.
 */
#include "game/camera/CameraPan.h"

#include "engine/camera/SmoothDamp.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflector.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "game/world/DevelopmentKeys.h"
#include "game/world/SceneSelectionManager.h"

#include <algorithm>
#include <cmath>

namespace game {

// Each sprite can only shrink the starting box, so an empty list returns the whole box. Sprites
// spanning x -10..10 and -4..20 give -4..10.
engine::Bounds CameraPan::IntersectBounds(const std::vector<engine::Bounds>& bounds) {
    engine::Bounds region{{-kUnboundedHalfSize, -kUnboundedHalfSize, -kUnboundedHalfSize},
                          {kUnboundedHalfSize, kUnboundedHalfSize, kUnboundedHalfSize}};
    for (const engine::Bounds& b : bounds) {
        region.min = {std::max(region.min.x, b.min.x), std::max(region.min.y, b.min.y), std::max(region.min.z, b.min.z)};
        region.max = {std::min(region.max.x, b.max.x), std::min(region.max.y, b.max.y), std::min(region.max.z, b.max.z)};
    }
    return region;
}

// The orthographic size is half the view's height; times the aspect it is half the width. For a
// region 30 by 20 and aspect 2 the largest size is min(30/4, 20/2) = 7.5. A size of 9 would show a
// width of 36, so it becomes 7.5 and x can only be the region's centre.
CameraPan::ClampedView CameraPan::ClampView(const engine::Bounds& region, float aspect, float orthographicSize,
                                            engine::Vec3 cameraPosition) {
    ClampedView out;
    out.region = region;
    engine::Vec3 size = region.Size();
    out.maxOrthographicSize = std::min(size.x / (2 * aspect), size.y / 2);
    float s = orthographicSize;
    float w = s * aspect;
    if (2 * w > size.x) {
        s = std::clamp(s, 0.f, size.x / (2 * aspect));
        w = s * aspect;
    }
    float h = s;
    // Plain comparisons because std::clamp is undefined when lo exceeds hi, which happens on y
    // when the view is taller than the region.
    auto clampAxis = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
    out.orthographicSize = s;
    out.position = {clampAxis(cameraPosition.x, region.min.x + w, region.max.x - w),
                    clampAxis(cameraPosition.y, region.min.y + h, region.max.y - h), cameraPosition.z};
    return out;
}

bool CameraPan::DragMovesBothAxes(LevelLayout layout, float orthographicSize, float maxOrthographicSize) {
    if (layout == LevelLayout::Vertical) return true;
    auto threshold = static_cast<int>(std::floor(maxOrthographicSize - 1));
    return orthographicSize < static_cast<float>(threshold);
}

// The two assignments at the top override the authored values and must stay ahead of the initial*
// copies: those copies are what CameraDirectionEnded() restores, so it brings back edge pan off
// and drag on.
void CameraPan::OnCreated() {
    useMousePanWithEdges = false;
    useMouseDrag = true;
    instance = this;
    mainCamera = engine::Camera::main();
    initialUseMousePanWithEdgesValue = useMousePanWithEdges;
    initialManualZoomIsActiveValue = ManualZoomIsActive;
    initialUseMouseZoomValue = useMouseZoom;
    initialUseMouseDragValue = useMouseDrag;
    initialUseCameraClampingValue = useCameraClamping;
}

engine::Camera* CameraPan::MainCamera() {
    // Cameras become "main" when enabled, which may come after this component was created.
    if (!mainCamera) mainCamera = engine::Camera::main();
    return mainCamera.Get();
}

// Without a main camera the whole frame is skipped, the reload key included. DragPan and ClampStep
// use the camera without a null check of their own and rely on this one.
void CameraPan::OnFrame() {
    engine::Camera* cam = MainCamera();
    if (!cam) return;
    // Read before the override below, so it holds the aspect the camera had when the frame began.
    cameraAspectGet = cam->aspect();
    if (setCameraAspect) cam->aspect(cameraAspectSet);
    // From where the button went down: a slow frame may hold the first moves of the drag too.
    if (engine::Input::GetMouseButtonDown(0)) mousePosOld = engine::Input::mousePressPosition(0);
    // The release's frame pans too: in a slow frame the pointer's last move comes with it.
    if (engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonUp(0)) DragPan();
    else EdgePan();
    PinchZoom();
    WheelZoom();
    // Runs after panning and before the size is copied, so that the cat and crow cameras receive
    // the clamped size. The drag above therefore still used the maximum size of an earlier clamp.
    ClampStep();
    if (auto* c = catCamera.Get()) c->orthographicSize(cam->orthographicSize());
    if (auto* c = crowCamera.Get()) c->orthographicSize(cam->orthographicSize());
    if (DevelopmentKeys::GetKeyUp(engine::Key::R)) {
        auto& scenes = engine::Engine::Get().scenes();
        scenes.LoadScene(scenes.activeSceneName());
    }
}

// Moves the object against the pointer, so the scene appears to follow it: a pointer that went 2
// world units right moves the object by -2 in x.
void CameraPan::DragPan() {
    if (!useMouseDrag) return;
    engine::Camera* cam = MainCamera();
    mousePosNew = engine::Input::mousePosition();
    // Both screen points are converted with the camera as it is now, so the difference is pure
    // pointer movement; camera motion since the last frame does not enter it.
    engine::Vec3 n = cam->ScreenToWorldPoint(mousePosNew);
    engine::Vec3 o = cam->ScreenToWorldPoint(mousePosOld);
    float dx = -(n.x - o.x), dy = -(n.y - o.y);
    if (DragMovesBothAxes(LevelLayoutForCameraPan, cam->orthographicSize(), maxOrthographicSize))
        transform().Translate({dx, dy, 0});
    else
        transform().Translate({dx, 0, 0});
    mousePosOld = mousePosNew;
}

// Runs only on frames where the left button is neither held nor released, so the P key is polled
// only then too.
void CameraPan::EdgePan() {
    if (DevelopmentKeys::GetKeyUp(engine::Key::P)) useMousePanWithEdges = !useMousePanWithEdges;
    if (!useMousePanWithEdges) return;
    // The target restarts from the current position each frame, so the offsets below do not pile
    // up over frames.
    targetPosition = transform().position();
    engine::Vec3 pointer = engine::Input::mousePosition();
    // One band per axis: how deep the pointer is in it, boosted while it pushes against the edge.
    auto band = [this](float p, float extent, float axis) {
        float hi = (1 - panWidth) * extent, lo = panWidth * extent;
        if (p > hi) {
            float depth = p - hi;
            if (p >= extent - 1 && axis > 0) depth *= 1 + axis;
            return depth;
        }
        if (p < lo) {
            float depth = lo - p;
            if (p <= 1 && axis < 0) depth *= 1 - axis;
            return -depth;
        }
        return 0.f;
    };
    auto width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
    targetPosition.x += band(pointer.x, width, engine::Input::GetAxis("Mouse X")) * speed.x;
    targetPosition.y += band(pointer.y, height, engine::Input::GetAxis("Mouse Y")) * speed.y;
    engine::Vec3 current = transform().position();
    // SmoothDamp keeps its state in the velocity field between frames. The other branch covers a
    // fixed share of the distance per frame, 0.3 for a smoothTime of 3, whatever the frame time.
    if (panTranslateMethod == PanMethod::SMOOTH_DAMP)
        transform().position(engine::SmoothDamp(current, targetPosition, velocity, smoothTime, engine::Time::deltaTime()));
    else
        transform().position(engine::Lerp(current, targetPosition, std::clamp(smoothTime / 10, 0.f, 1.f)));
}

// One active object is enough to hold the zoom. Empty references are skipped, and an empty list
// never holds it.
bool CameraPan::ZoomHeld() const {
    for (const auto& o : holdZoomWhileActive)
        if (auto* go = o.Get(); go && go->activeInHierarchy()) return true;
    return false;
}

// Rebuilds last frame's finger distance by subtracting each touch's delta. Only the sign of the
// change counts: from 300 to 260 pixels is one ZoomOut step, the same as from 300 to 299.
void CameraPan::PinchZoom() {
    if (!useMouseZoom || !ManualZoomIsActive || engine::Input::touchCount() != 2 || ZoomHeld()) return;
    engine::Touch t0 = engine::Input::GetTouch(0), t1 = engine::Input::GetTouch(1);
    auto length = [](engine::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); };
    float previous = length((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition));
    float current = length(t0.position - t1.position);
    float change = previous - current;
    if (change > 0) ZoomOut();
    else if (change < 0) ZoomIn();
}

void CameraPan::WheelZoom() {
    // A desktop player has no touch screen: each wheel notch is one step, a gentler one than a
    // pinch's, or three notches put the camera's nose on the wall.
    if (!useMouseZoom || !ManualZoomIsActive || ZoomHeld()) return;
    float wheel = engine::Input::mouseScrollDelta().y;
    // The camera is looked up only when the wheel moved, so the null check below covers both an
    // idle wheel and an absent camera.
    engine::Camera* cam = wheel != 0 ? MainCamera() : nullptr;
    if (!cam) return;
    // Division undoes multiplication: at factor 0.85 a size of 10 goes to 8.5, and a notch back
    // from there returns to 10. The amount of scroll is ignored.
    if (wheel > 0) Zoom(cam->orthographicSize() * wheelZoomFactor);
    else Zoom(cam->orthographicSize() / wheelZoomFactor);
}

void CameraPan::ZoomIn() {
    if (engine::Camera* cam = MainCamera()) Zoom(cam->orthographicSize() * zoomFactor);
}

void CameraPan::ZoomOut() {
    if (engine::Camera* cam = MainCamera()) Zoom(cam->orthographicSize() / zoomFactor);
}

// Uses the maximum left by the last clamp step. Like ZoomIn and ZoomOut it does not test the zoom
// switches; only the pinch and wheel handlers do.
void CameraPan::ShowWholeView(float seconds) { Zoom(maxOrthographicSize, seconds); }

void CameraPan::Zoom(float size) { Zoom(size, zoomFactorTime); }

void CameraPan::Zoom(float size, float seconds) {
    engine::Camera* cam = MainCamera();
    if (!cam) return;
    // The inner max keeps the bounds in order, as std::clamp requires, when a small region pushes
    // the maximum below the minimum: with 0.8 and 1 the target is 1.
    float target = std::clamp(size, minOrthogonalSize, std::max(minOrthogonalSize, maxOrthographicSize));
    // The tween's callbacks run after this call has returned, so they hold a reference they can
    // test instead of a raw pointer to a camera that may be gone.
    engine::Ref<engine::Camera> ref(cam);
    engine::Tweens::Float(
        *cam, [ref] { return ref ? ref->orthographicSize() : 0.f; },
        [ref](float v) {
            if (auto* c = ref.Get()) c->orthographicSize(v);
        },
        target, seconds);
}

void CameraPan::ClampStep() {
    if (!useCameraClamping) return;
    engine::Camera* cam = MainCamera();
    float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // A zero height would make the division below meaningless; such a frame leaves the region, the
    // maximum size and the position untouched.
    if (w <= 0 || h <= 0) return;
    screenAspect = w / h;
    std::vector<engine::Bounds> bounds;
    bounds.reserve(objectBounds.size());
    for (auto& r : objectBounds)
        if (auto* sprite = r.Get()) bounds.push_back(sprite->bounds());
    unionOfBounds = IntersectBounds(bounds);
    engine::Vec3 camPos = cam->transform().position();
    ClampedView view = ClampView(unionOfBounds, screenAspect, cam->orthographicSize(), camPos);
    maxOrthographicSize = view.maxOrthographicSize;
    if (view.orthographicSize != cam->orthographicSize()) cam->orthographicSize(view.orthographicSize);
    // Moved by the camera's offset from this object, so the pan object may also be the camera's parent.
    engine::Vec3 shift = view.position - camPos;
    // With this object at x 10, its camera at 13 and a clamped position of 12, the shift is -1:
    // the object goes to 9 and the camera it carries to 12.
    transform().position(transform().position() + engine::Vec3{shift.x, shift.y, 0});
}

// Keeps the flag and the component's enabled state in step; the flag is set even when no follower
// is referenced.
void CameraPan::SetRigFollower(bool on) {
    rigFollowerActive = on;
    if (auto* follower = rigFollower.Get()) follower->enabled(on);
}

// Saves nothing, so calling it twice does no harm. Turning clamping off stops ClampStep from
// moving the camera against the rig follower, and leaves the region and maximum size at their last
// values, which the follower still reads.
void CameraPan::CameraDirectionStarted() {
    engine::Cursor::visible(false);
    if (auto* ssm = SceneSelectionManager::instance.Get()) ssm->PlayerInteractionAllowed(false);
    SetRigFollower(true);
    useCameraClamping = false;
    useMousePanWithEdges = false;
    ManualZoomIsActive = false;
    useMouseZoom = false;
    useMouseDrag = false;
}

// Restores the values captured in OnCreated, not those in force when the direction began, so an
// edge pan switched on with P is off afterwards.
void CameraPan::CameraDirectionEnded() {
    engine::Cursor::visible(true);
    if (auto* ssm = SceneSelectionManager::instance.Get()) ssm->PlayerInteractionAllowed(true);
    SetRigFollower(false);
    useMousePanWithEdges = initialUseMousePanWithEdgesValue;
    ManualZoomIsActive = initialManualZoomIsActiveValue;
    useMouseZoom = initialUseMouseZoomValue;
    useMouseDrag = initialUseMouseDragValue;
    useCameraClamping = initialUseCameraClampingValue;
    engine::Input::ResetInputAxes();
}

// Leaves clamping, drag and useMouseZoom as they are. Clearing ManualZoomIsActive is enough to
// stop both pinch and wheel.
void CameraPan::CameraDirectionStarted(bool allowUseRigPos, bool allowUsePan, bool allowUseZoom) {
    engine::Cursor::visible(false);
    if (auto* ssm = SceneSelectionManager::instance.Get()) ssm->PlayerInteractionAllowed(false);
    if (allowUseRigPos) SetRigFollower(true);
    if (allowUsePan) useMousePanWithEdges = false;
    if (allowUseZoom) ManualZoomIsActive = false;
}

// The flags come in a different order than in the matching start call: here the rig flag is third,
// there it is first. The pan and zoom switches are set to true outright, not to the values
// captured in OnCreated.
void CameraPan::CameraDirectionEnded(bool allowUsePan, bool allowUseZoom, bool allowUseRigPos, bool resetInputAxes) {
    engine::Cursor::visible(true);
    if (auto* ssm = SceneSelectionManager::instance.Get()) ssm->PlayerInteractionAllowed(true);
    if (allowUseRigPos) SetRigFollower(false);
    if (allowUsePan) useMousePanWithEdges = true;
    if (allowUseZoom) ManualZoomIsActive = true;
    if (resetInputAxes) engine::Input::ResetInputAxes();
}

// The casts pick the overloads without parameters, since the bare names are ambiguous. The
// captured initial* values, mainCamera and unionOfBounds are not registered.
void CameraPan::Reflect(engine::Reflector<CameraPan>& r) {
    using C = CameraPan;
    r.Field("catCamera", &C::catCamera)
        .Field("crowCamera", &C::crowCamera)
        .Field("objectBounds", &C::objectBounds)
        .Field("screenAspect", &C::screenAspect)
        .Field("setCameraAspect", &C::setCameraAspect)
        .Field("cameraAspectGet", &C::cameraAspectGet)
        .Field("cameraAspectSet", &C::cameraAspectSet)
        .Field("zoomFactor", &C::zoomFactor)
        .Field("wheelZoomFactor", &C::wheelZoomFactor)
        .Field("holdZoomWhileActive", &C::holdZoomWhileActive)
        .Field("zoomFactorTime", &C::zoomFactorTime)
        .Field("minOrthogonalSize", &C::minOrthogonalSize)
        .Field("maxOrthographicSize", &C::maxOrthographicSize)
        .Field("panWidth", &C::panWidth)
        .Field("velocity", &C::velocity)
        .Field("speed", &C::speed)
        .Field("smoothTime", &C::smoothTime)
        .Field("panTranslateMethod", &C::panTranslateMethod)
        .Field("targetPosition", &C::targetPosition)
        .Field("useMousePanWithEdges", &C::useMousePanWithEdges)
        .Field("ManualZoomIsActive", &C::ManualZoomIsActive)
        .Field("useMouseZoom", &C::useMouseZoom)
        .Field("useMouseDrag", &C::useMouseDrag)
        .Field("useCameraClamping", &C::useCameraClamping)
        .Field("LevelLayoutForCameraPan", &C::LevelLayoutForCameraPan)
        .Field("mousePosOld", &C::mousePosOld)
        .Field("mousePosNew", &C::mousePosNew)
        .Field("rigFollowerActive", &C::rigFollowerActive)
        .Field("rigFollower", &C::rigFollower)
        .Method("CameraDirectionStarted", static_cast<void (C::*)()>(&C::CameraDirectionStarted))
        .Method("CameraDirectionEnded", static_cast<void (C::*)()>(&C::CameraDirectionEnded))
        .Method("ZoomIn", &C::ZoomIn)
        .Method("ZoomOut", &C::ZoomOut);
}

}  // namespace game
