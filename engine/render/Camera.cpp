/*
 * Connects a camera component to cam_, the core that does the projection maths. Placed refreshes
 * the core from the screen size, target and transform, and Sync adds renderOffset on top for
 * rendering. Both return the same cam_, so its state is that of the latest call. Enabling and
 * disabling keep the shared live set up to date, which main and allCameras read.
 */
#include "engine/render/Camera.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/detail/LiveSet.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool SameMatrix(const Mat4& a, const Mat4& b) { return std::equal(std::begin(a.m), std::end(a.m), std::begin(b.m)); }

}  // namespace

Camera::Camera() = default;
// A camera destroyed while still listed would leave a dangling pointer for main to follow.
Camera::~Camera() { detail::RemoveLive(this); }

Camera* Camera::main() {
    for (Camera* c : detail::LiveSet<Camera>())
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return detail::LiveSet<Camera>(); }

float Camera::aspect() const {
    // The screen size is only known through the system; Sync keeps the core current.
    return const_cast<Camera*>(this)->Sync().aspect();
}

void Camera::aspect(float a) {
    // Zero, negative and NaN values fail this test and return the core to its own aspect.
    if (a > 0) cam_.aspect(a);
    else cam_.ResetAspect();
}

std::vector<std::string> Camera::cullingMaskNames() const {
    std::vector<std::string> out;
    for (int i = 0; i < kLayerCount; ++i)
        if (cam_.cullingMask & (1u << i)) {
            auto n = Layers::LayerToName(i);
            // Layers without a name are left out, so their bits do not survive a round trip
            // through names.
            if (!n.empty()) out.emplace_back(n);
        }
    return out;
}

void Camera::cullingMaskNames(const std::vector<std::string>& names) {
    std::uint32_t bits = 0;
    for (auto& n : names) {
        // Not looked up as a layer. The loop goes on, so unknown names after it are still
        // reported.
        if (n == "Everything") { bits = 0xFFFFFFFFu; continue; }
        int l = Layers::NameToLayer(n);
        if (l < 0) Log::Warn("Camera '{0}': unknown layer '{1}' in cullingMask", name(), n);
        else bits |= 1u << l;
    }
    // The whole mask is replaced: an empty list, or one with only unknown names, gives 0.
    cam_.cullingMask = bits;
}

std::vector<float> Camera::rectValues() const { return {cam_.rect.x, cam_.rect.y, cam_.rect.width, cam_.rect.height}; }

void Camera::rectValues(const std::vector<float>& v) {
    // A list of the wrong length leaves the current rect in place.
    if (v.size() != 4) return Log::Warn("Camera '{0}': rect wants [x, y, width, height]", name());
    cam_.rect = {v[0], v[1], v[2], v[3]};
}

void Camera::targetTexture(const std::string& name) {
    if (name == targetName_) return;
    targetName_ = name;
    // Drops the target of the old name, so that Target cannot return it while no render system is
    // running.
    target_.reset();
}

std::shared_ptr<RenderTarget> Camera::Target() {
    if (targetName_.empty()) return nullptr;
    RenderSystem* rs = RenderSystem::Current();
    if (!rs) return target_;
    // Asked for on every call, so a changed targetSize is passed on; fractions are cut, 256.9
    // becoming 256.
    target_ = rs->Target(targetName_, int(targetSize.x), int(targetSize.y));
    return target_;
}

void Camera::Unrotate() {
    if (!rotated_) return;
    rotated_ = false;
    // Someone else's override written since (a projection blend step) is kept as it is.
    if (!cam_.HasProjectionOverride() || !SameMatrix(cam_.projectionMatrix(), rotatedProjection_)) return;
    // Without an earlier override the core must go back to having none; writing baseProjection_
    // would leave one behind.
    if (hadOverride_) cam_.projectionMatrix(baseProjection_);
    else cam_.ResetProjectionMatrix();
}

// The camera without renderOffset. The point and ray conversions below use it, so a render offset
// does not shift their results.
Camera2D& Camera::Placed() {
    RenderSystem* rs = RenderSystem::Current();
    cam_.SetScreenSize(rs ? rs->screenWidth() : 1280, rs ? rs->screenHeight() : 720);
    cam_.targetTexture = Target();
    cam_.position = transform().position();
    Unrotate();
    return cam_;
}

Camera2D& Camera::Sync() {
    // Must come first: it resets the position and removes the previous turn, so offsets do not add
    // up from one call to the next.
    Placed();
    cam_.position = cam_.position + renderOffset.position;
    if (renderOffset.rotation != 0.f) {
        // Turning the view by +r turns the picture by -r about the view centre (camera space).
        hadOverride_ = cam_.HasProjectionOverride();
        baseProjection_ = cam_.projectionMatrix();
        // For a rotation of 90, a is -90 degrees: the cosines are 0, turn(0, 1) is 1 and turn(1,
        // 0) is -1.
        const float a = -renderOffset.rotation * kDeg2Rad;
        Mat4 turn;
        turn(0, 0) = std::cos(a);
        turn(0, 1) = -std::sin(a);
        turn(1, 0) = std::sin(a);
        turn(1, 1) = std::cos(a);
        // The turn acts before the projection, while x and y share one scale; after it, a view
        // that is not square would be skewed.
        rotatedProjection_ = baseProjection_ * turn;
        cam_.projectionMatrix(rotatedProjection_);
        rotated_ = true;
    }
    return cam_;
}

float Camera::pixelWidth() { return Placed().pixelWidth(); }
float Camera::pixelHeight() { return Placed().pixelHeight(); }
Vec3 Camera::WorldToScreenPoint(Vec3 world) { return Placed().WorldToScreenPoint(world); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) { return Placed().ScreenToWorldPoint(screen); }
Vec3 Camera::WorldToViewportPoint(Vec3 world) { return Placed().WorldToViewportPoint(world); }
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) { return Placed().ViewportToWorldPoint(viewport); }
Ray Camera::ScreenPointToRay(Vec2 screen) { return Placed().ScreenPointToRay(screen); }
Rect Camera::WorldViewRect() { return Placed().WorldViewRect(); }

void Camera::Render() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->RenderCamera(*this);
}

void Camera::OnEnabled() {
    cam_.enabled = true;
    detail::AddLive(this);
}

void Camera::OnDisabled() {
    cam_.enabled = false;
    detail::RemoveLive(this);
}

void Camera::Reflect(Reflector<Camera>& r) {
    // Properties go through the accessors, so loaded content gets the same checks and target reset
    // as code does. Fields are written directly, and targetSize takes effect at the next Target
    // call.
    r.Property<float>("orthographicSize", &Camera::orthographicSize, &Camera::orthographicSize)
        .Property<float>("aspect", &Camera::aspect, &Camera::aspect)
        .Property<Color>("backgroundColor", &Camera::backgroundColor, &Camera::backgroundColor)
        .Property<CameraClear>("clearFlags", &Camera::clearFlags, &Camera::clearFlags)
        .Property<std::vector<std::string>>("cullingMask", &Camera::cullingMaskNames, &Camera::cullingMaskNames)
        .Field("depth", &Camera::depth)
        .Property<std::vector<float>>("rect", &Camera::rectValues, &Camera::rectValues)
        .Property<std::string>("targetTexture", &Camera::targetTexture, &Camera::targetTexture)
        .Field("targetSize", &Camera::targetSize);
}

// Null when the component is not a camera. The core comes back synced with renderOffset applied,
// and the pointer must not outlive the camera.
Camera2D* CameraCoreOf(Component& c) {
    auto* cam = dynamic_cast<Camera*>(&c);
    return cam ? &cam->Sync() : nullptr;
}

}  // namespace engine
