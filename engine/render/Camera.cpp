#include "engine/render/Camera.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/detail/LiveSet.h"

namespace engine {

Camera::Camera() = default;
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
    if (a > 0) cam_.aspect(a);
    else cam_.ResetAspect();
}

std::vector<std::string> Camera::cullingMaskNames() const {
    std::vector<std::string> out;
    for (int i = 0; i < kLayerCount; ++i)
        if (cam_.cullingMask & (1u << i)) {
            auto n = Layers::LayerToName(i);
            if (!n.empty()) out.emplace_back(n);
        }
    return out;
}

void Camera::cullingMaskNames(const std::vector<std::string>& names) {
    std::uint32_t bits = 0;
    for (auto& n : names) {
        if (n == "Everything") { bits = 0xFFFFFFFFu; continue; }
        int l = Layers::NameToLayer(n);
        if (l < 0) Log::Warn("Camera '{0}': unknown layer '{1}' in cullingMask", name(), n);
        else bits |= 1u << l;
    }
    cam_.cullingMask = bits;
}

std::vector<float> Camera::rectValues() const { return {cam_.rect.x, cam_.rect.y, cam_.rect.width, cam_.rect.height}; }

void Camera::rectValues(const std::vector<float>& v) {
    if (v.size() != 4) return Log::Warn("Camera '{0}': rect wants [x, y, width, height]", name());
    cam_.rect = {v[0], v[1], v[2], v[3]};
}

void Camera::targetTexture(const std::string& name) {
    if (name == targetName_) return;
    targetName_ = name;
    target_.reset();
}

std::shared_ptr<RenderTarget> Camera::Target() {
    if (targetName_.empty()) return nullptr;
    RenderSystem* rs = RenderSystem::Current();
    if (!rs) return target_;
    target_ = rs->Target(targetName_, int(targetSize.x), int(targetSize.y));
    return target_;
}

Camera2D& Camera::Sync() {
    RenderSystem* rs = RenderSystem::Current();
    cam_.SetScreenSize(rs ? rs->screenWidth() : 1280, rs ? rs->screenHeight() : 720);
    cam_.targetTexture = Target();
    cam_.position = transform().position();
    return cam_;
}

float Camera::pixelWidth() { return Sync().pixelWidth(); }
float Camera::pixelHeight() { return Sync().pixelHeight(); }
Vec3 Camera::WorldToScreenPoint(Vec3 world) { return Sync().WorldToScreenPoint(world); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) { return Sync().ScreenToWorldPoint(screen); }
Vec3 Camera::WorldToViewportPoint(Vec3 world) { return Sync().WorldToViewportPoint(world); }
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) { return Sync().ViewportToWorldPoint(viewport); }
Ray Camera::ScreenPointToRay(Vec2 screen) { return Sync().ScreenPointToRay(screen); }
Rect Camera::WorldViewRect() { return Sync().WorldViewRect(); }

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

Camera2D* CameraCoreOf(Component& c) {
    auto* cam = dynamic_cast<Camera*>(&c);
    return cam ? &cam->Sync() : nullptr;
}

}  // namespace engine
