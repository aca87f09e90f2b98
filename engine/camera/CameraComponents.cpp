/*
 * Connects camera components to the engine's frame. Enabling a rig, an output or a shaker puts it
 * in a static list for its type and makes sure one CameraRig system is installed; that system
 * walks the three lists each frame. Rigs resolve their children to VirtualCameraComponents,
 * outputs read the blended pose from a rig, and shakers are found by name through a registry tied
 * to the current engine. The lists hold raw pointers, so a component must leave its list before it
 * is gone.
 */
#include "engine/camera/CameraComponents.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine {
namespace {

constexpr const char* kSystemName = "camera rig";

// Enabled components by kind, in enable order: rigs run before the outputs that read them.
template <class T>
std::vector<T*>& Live() {
    // One list per component type, since each instantiation of the template has its own static.
    static std::vector<T*> items;
    return items;
}
template <class T>
void Join(T* c) {
    auto& l = Live<T>();
    // Skips a component already listed, which would otherwise be updated twice a frame.
    if (std::find(l.begin(), l.end(), c) == l.end()) l.push_back(c);
}
template <class T>
void Leave(T* c) {
    // Does nothing when c isn't listed, so OnDisabled and the destructor can both call it.
    std::erase(Live<T>(), c);
}

struct SystemToken {};
std::weak_ptr<SystemToken>& InstalledToken() {
    // Weak on purpose: this must not keep the token alive, or expired() would never report that
    // the system is gone.
    static std::weak_ptr<SystemToken> token;
    return token;
}

struct ShakerRegistry {
    // Only compared with the current engine, never dereferenced, so it may outlive the engine it
    // points to.
    const Engine* owner = nullptr;
    CameraShakers shakers;
};
ShakerRegistry& TheShakers() {
    static ShakerRegistry r;
    return r;
}

// Walks a snapshot by index and skips what left meanwhile: an update may disable another one.
template <class T, class Fn>
void ForEachLive(Fn fn) {
    // A copy, because fn may enable or disable components and so change the list being walked. One
    // that joins during the walk first runs in the next one.
    const std::vector<T*> snapshot = Live<T>();
    for (T* c : snapshot) {
        auto& l = Live<T>();
        // Compares pointer values only, so a component destroyed earlier in the walk is skipped
        // without being touched.
        if (std::find(l.begin(), l.end(), c) == l.end()) continue;
        // A standard exception from one component is logged and the rest still run.
        try {
            fn(*c);
        } catch (const std::exception& e) {
            Log::Error("{0}: {1}", c->DebugPath(), e.what());
        }
    }
}

void RunCameraRig(Engine& engine) {
    const float dt = engine.clock().deltaTime();
    // Rigs must come first: an output applied before its rig would show the previous frame's pose.
    ForEachLive<StateDrivenCameraComponent>([dt](StateDrivenCameraComponent& c) { c.UpdateRig(dt); });
    ForEachLive<RigOutput>([](RigOutput& c) { c.Apply(); });
    ForEachLive<CameraShakeComponent>([dt](CameraShakeComponent& c) { c.UpdateShake(dt); });
}

// Installed by the first camera component enabled under an engine; the token dies with the
// engine's system list, so the next engine installs it afresh.
void EnsureSystem() {
    Engine* engine = Engine::TryGet();
    // With no engine nothing is installed, but the component stays in its list, and the next one
    // enabled under an engine installs the system.
    if (!engine || !InstalledToken().expired()) return;
    auto token = std::make_shared<SystemToken>();
    InstalledToken() = token;
    // The lambda's copy of token is what keeps it alive after this function returns. Without that
    // capture the token would expire at once, and each later enable would add another system.
    engine->AddSystem(Stage::CameraRig, kSystemName, [engine, token] { RunCameraRig(*engine); });
}

}  // namespace

CameraShakers& CameraShakers::Registry() {
    ShakerRegistry& r = TheShakers();
    const Engine* current = Engine::TryGet();
    // Shakers registered under another engine, or under none, are dropped at the first access
    // after the engine changes.
    if (r.owner != current) {
        r.shakers.Clear();
        r.owner = current;
    }
    return r.shakers;
}

// ---------------------------------------------------------------------------------------------

const VirtualCamera& VirtualCameraComponent::Refresh() {
    // Rewrites the same camera_ at each call, so a reference returned earlier shows the new values
    // too.
    camera_.name = gameObject().name();
    camera_.priority = priority;
    camera_.position = transform().position();
    camera_.orthographicSize = orthographicSize;
    camera_.enabled = isActiveAndEnabled();
    return camera_;
}

CameraPose VirtualCameraComponent::Pose() { return Refresh().Pose(); }

void VirtualCameraComponent::Reflect(Reflector<VirtualCameraComponent>& r) {
    r.Field("priority", &VirtualCameraComponent::priority)
        .Field("orthographicSize", &VirtualCameraComponent::orthographicSize);
}

void StateCameraInstruction::Reflect(Reflector<StateCameraInstruction>& r) {
    r.Field("state", &StateCameraInstruction::state).Field("camera", &StateCameraInstruction::camera);
}

void CameraBlendEntry::Reflect(Reflector<CameraBlendEntry>& r) {
    r.Field("from", &CameraBlendEntry::from)
        .Field("to", &CameraBlendEntry::to)
        .Field("style", &CameraBlendEntry::style)
        .Field("time", &CameraBlendEntry::time);
}

void CameraBlendSetting::Reflect(Reflector<CameraBlendSetting>& r) {
    r.Field("style", &CameraBlendSetting::style).Field("time", &CameraBlendSetting::time);
}

// ---------------------------------------------------------------------------------------------

StateDrivenCameraComponent::~StateDrivenCameraComponent() { Leave(this); }

std::vector<CameraBlendEntry> StateDrivenCameraComponent::customBlends() const {
    std::vector<CameraBlendEntry> out;
    for (int i = 0; i < rig_.customBlends.Count(); ++i) {
        const CustomBlend& b = rig_.customBlends.At(i);
        // CameraBlendEntry has no place for a curve, so a customCurve set through rig() isn't part
        // of the result.
        out.push_back({b.from, b.to, b.blend.style, b.blend.time});
    }
    return out;
}

void StateDrivenCameraComponent::customBlends(const std::vector<CameraBlendEntry>& blends) {
    // Replaces the whole list, so an index from IndexOfBlend has to be looked up again afterwards.
    // The entries get no curve, which makes style Custom linear.
    rig_.customBlends.Clear();
    for (const auto& b : blends) rig_.customBlends.Add(b.from, b.to, {b.style, b.time, {}});
}

bool StateDrivenCameraComponent::SetBlendTime(int index, float seconds) {
    // Checked here because At throws on a bad index; this way the caller gets false and a log
    // line.
    if (index < 0 || index >= rig_.customBlends.Count()) {
        Log::Error("{0}: no custom blend at index {1} ({2} blends)", DebugPath(), index, rig_.customBlends.Count());
        return false;
    }
    // Any value is accepted; 0 or less turns the blend into a cut.
    rig_.customBlends.At(index).blend.time = seconds;
    return true;
}

std::string StateDrivenCameraComponent::liveChildName() const {
    // The rig's index fits children_ because Bind fills both in the same order. The result is
    // empty before the first live child, for an index outside children_, and for a destroyed
    // child.
    const int i = rig_.LiveChildIndex();
    if (i < 0 || i >= static_cast<int>(children_.size())) return {};
    auto* c = children_[static_cast<std::size_t>(i)].Get();
    return c ? c->gameObject().name() : std::string();
}

std::vector<VirtualCameraComponent*> StateDrivenCameraComponent::Children() const {
    std::vector<VirtualCameraComponent*> out;
    // Null entries stay in, so that positions keep matching the rig's child indexes.
    for (const auto& c : children_) out.push_back(c.Get());
    return out;
}

void StateDrivenCameraComponent::Bind() {
    bound_ = true;
    // Both lists are cleared together, as they have to stay parallel.
    rig_.ClearChildren();
    children_.clear();
    if (!animatedTarget) Log::Warn("{0}: no animatedTarget; no camera becomes live", DebugPath());
    auto add = [this](std::string state, VirtualCameraComponent* cam) {
        Ref<VirtualCameraComponent> ref(cam);
        children_.push_back(ref);
        // Read afresh at each update: code may move a camera right before a change.
        rig_.AddChild(std::move(state), [ref]() -> const VirtualCamera* {
            auto* c = ref.Get();
            return c ? &c->Refresh() : nullptr;
        });
    };
    // Any row at all switches off the child scan, even if its camera is missing.
    if (!instructions.empty()) {
        for (const auto& row : instructions) {
            if (!row.camera) Log::Warn("{0}: state '{1}' names no virtual camera", DebugPath(), row.state);
            // A row without a camera is added all the same, so child indexes equal row indexes.
            add(row.state, row.camera.Get());
        }
        return;
    }
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject* child = gameObject().GetChild(i);
        // Children without a VirtualCamera take no index: with Wide, Prop and Close, where Prop
        // has none, Wide is 0 and Close is 1. The state name is taken now, so renaming a child
        // later needs a Rebind.
        if (auto* cam = child ? child->GetComponent<VirtualCameraComponent>() : nullptr) add(child->name(), cam);
    }
    if (children_.empty()) Log::Warn("{0}: no child virtual cameras", DebugPath());
}

void StateDrivenCameraComponent::UpdateRig(float dt) {
    // Rebind only clears the flag, so several changes in one frame cost a single Bind, done here.
    if (!bound_) Bind();
    // Stays empty without an animator; the rig is still updated, with an empty state name.
    std::string state;
    if (auto* a = animatedTarget.Get()) state = std::string(a->GetCurrentAnimatorStateInfo(0).name);
    rig_.Update(state, dt);
}

void StateDrivenCameraComponent::OnEnabled() {
    Join(this);
    EnsureSystem();
}

void StateDrivenCameraComponent::OnDisabled() { Leave(this); }

// The blends are properties, not fields, because they live inside rig_ and have to go through the
// accessors.
void StateDrivenCameraComponent::Reflect(Reflector<StateDrivenCameraComponent>& r) {
    r.Field("animatedTarget", &StateDrivenCameraComponent::animatedTarget)
        .Field("instructions", &StateDrivenCameraComponent::instructions)
        .Property<std::vector<CameraBlendEntry>>("customBlends", &StateDrivenCameraComponent::customBlends,
                                                 &StateDrivenCameraComponent::customBlends)
        .Property<CameraBlendSetting>("defaultBlend", &StateDrivenCameraComponent::defaultBlend,
                                      &StateDrivenCameraComponent::defaultBlend)
        .ReadOnly<std::string>("liveChildName", &StateDrivenCameraComponent::liveChildName)
        .ReadOnly<bool>("isBlending", &StateDrivenCameraComponent::isBlending)
        .Method("Rebind", &StateDrivenCameraComponent::Rebind);
}

// ---------------------------------------------------------------------------------------------

RigOutput::~RigOutput() { Leave(this); }

void RigOutput::Apply() {
    auto* source = rig.Get();
    // Until a child is live, the object and its Camera keep the pose they were given elsewhere.
    if (!source || source->rig().LiveChildIndex() < 0) return;
    const CameraPose& pose = source->rig().Output();
    Vec3 p = transform().position();
    // A pose at (3, 1) on an object with z = -10 gives (3, 1, -10).
    transform().position({pose.position.x, pose.position.y, p.z});
    if (auto* cam = GetComponent<Camera>()) cam->orthographicSize(pose.orthographicSize);
}

void RigOutput::OnEnabled() {
    if (!GetComponent<Camera>()) Log::Warn("{0}: no Camera on this object; only its position follows the rig", DebugPath());
    Join(this);
    EnsureSystem();
}

void RigOutput::OnDisabled() { Leave(this); }

void RigOutput::Reflect(Reflector<RigOutput>& r) { r.Field("rig", &RigOutput::rig); }

// ---------------------------------------------------------------------------------------------

CameraShakeComponent::CameraShakeComponent() : shaker_(std::make_shared<CameraShaker>()) {}

CameraShakeComponent::~CameraShakeComponent() { Leave(this); }

bool CameraShakeComponent::ShakeOnce(std::string_view name, float magnitude, float roughness, float fadeInTime,
                                     float fadeOutTime) {
    return CameraShakers::Registry().ShakeOnce(name, magnitude, roughness, fadeInTime, fadeOutTime);
}

float CameraShakeComponent::offsetLength() const {
    // Counts the positional offset only: (0.3, 0.4) gives 0.5, and a shake that only rotates gives
    // 0.
    const Vec2 p = shaker_->Offset().position;
    return std::sqrt(p.x * p.x + p.y * p.y);
}

void CameraShakeComponent::WriteOffset() {
    auto* cam = GetComponent<Camera>();
    if (!cam) return;
    const ShakeOffset& o = shaker_->Offset();
    // Overwrites the whole offset instead of adding to it, so shakes don't pile up from frame to
    // frame.
    cam->renderOffset = {{o.position.x, o.position.y, 0.f}, o.rotation};
}

void CameraShakeComponent::UpdateShake(float dt) {
    // Advancing first means the offset written belongs to this frame, not the last.
    shaker_->Update(dt);
    WriteOffset();
}

void CameraShakeComponent::OnEnabled() {
    if (shakerName.empty()) Log::Warn("{0}: no shakerName; nothing can shake it", DebugPath());
    if (!GetComponent<Camera>()) Log::Warn("{0}: no Camera on this object to shake", DebugPath());
    // Kept so that OnDisabled unregisters the name used here, even if shakerName has changed
    // since. A new name takes effect at the next enable.
    registeredName_ = shakerName;
    CameraShakers::Registry().Register(registeredName_, shaker_);
    Join(this);
    EnsureSystem();
}

void CameraShakeComponent::OnDisabled() {
    CameraShakers::Registry().Unregister(registeredName_, shaker_.get());
    Leave(this);
    // A shake cut short must not leave the picture off centre.
    shaker_->StopAll();
    // Written here because the component has just left the list, so no later update would clear
    // the Camera's offset.
    WriteOffset();
}

void CameraShakeComponent::Reflect(Reflector<CameraShakeComponent>& r) {
    r.Field("shakerName", &CameraShakeComponent::shakerName)
        .ReadOnly("activeShakes", &CameraShakeComponent::activeShakes)
        .ReadOnly("offsetLength", &CameraShakeComponent::offsetLength);
}

// ---------------------------------------------------------------------------------------------

void RegisterCameraTypes() {
    auto& r = TypeRegistry::Get();
    std::vector<std::pair<std::string, int>> styles;
    // Relies on Custom being the last style. One added after it would go unregistered, and one
    // added before it without a table entry would make BlendStyleName throw.
    for (int i = 0; i <= static_cast<int>(BlendStyle::Custom); ++i)
        styles.emplace_back(std::string(BlendStyleName(static_cast<BlendStyle>(i))), i);
    r.Enum<BlendStyle>("CameraBlendStyle", std::move(styles));
    r.Record<StateCameraInstruction>("StateCameraInstruction");
    r.Record<CameraBlendEntry>("CameraBlend");
    r.Record<CameraBlendSetting>("CameraBlendSetting");
    // These names are the "type" values in content and differ from the class names:
    // CameraShakeComponent is "CameraShaker" there. Changing one breaks content that uses it.
    r.Component<VirtualCameraComponent>("VirtualCamera");
    r.Component<StateDrivenCameraComponent>("StateDrivenCamera");
    r.Component<RigOutput>("RigOutputCamera");
    r.Component<CameraShakeComponent>("CameraShaker");
}

}  // namespace engine
