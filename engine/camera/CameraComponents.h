#pragma once
// The scene side of the camera rig and shakes. Every frame, in the engine's CameraRig stage
// (after late update), each state-driven camera reads its animator's current state and blends
// between its child virtual cameras, then each rig output copies its rig's blended pose into
// its own object and Camera, then each camera shaker advances and writes its offset into its
// Camera's renderOffset. All of it runs on scaled game time.

#include "engine/anim/AnimatorComponent.h"
#include "engine/camera/CameraShaker.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A framing the rig can blend to ("VirtualCamera" in content): its object's world position,
/// its own lens size. Its name is its object's name; inactive or disabled, it is never made live.
/// Content: {"type": "VirtualCamera", "priority": 10, "orthographicSize": 2.5}.
class VirtualCameraComponent : public Component {
public:
    int priority = 10;
    float orthographicSize = 5.f;  ///< half the view height, world units

    /// The core camera as the object is now.
    const VirtualCamera& Refresh();
    /// Pose of the object and lens now (what the rig would show with this camera live).
    CameraPose Pose();

    static void Reflect(Reflector<VirtualCameraComponent>& r);

private:
    VirtualCamera camera_;
};

/// One row of a state-driven camera's instructions: live while the animator is in `state`.
struct StateCameraInstruction {
    std::string state;
    Ref<VirtualCameraComponent> camera;
    static void Reflect(Reflector<StateCameraInstruction>& r);
};

/// A custom blend as content writes it; "**ANY CAMERA**" matches any camera name.
struct CameraBlendEntry {
    std::string from;
    std::string to;
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.f;  ///< seconds
    static void Reflect(Reflector<CameraBlendEntry>& r);
};

struct CameraBlendSetting {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.f;  ///< seconds
    static void Reflect(Reflector<CameraBlendSetting>& r);
};

/// The rig camera that follows an animator's layer-0 state ("StateDrivenCamera" in content).
/// Children: the `instructions` rows when there are any; otherwise every direct child object
/// with a VirtualCamera, in child order, live while the state's name equals the child's object
/// name. They are bound at the first rig update; call Rebind after changing either.
/// Content: {"type": "StateDrivenCamera", "animatedTarget": {"ref": "Shots"},
///   "customBlends": [{"from": "Wide", "to": "Close", "style": "Linear", "time": 1.5}],
///   "defaultBlend": {"style": "EaseInOut", "time": 2}}.
class StateDrivenCameraComponent : public Component {
public:
    Ref<AnimatorComponent> animatedTarget;
    std::vector<StateCameraInstruction> instructions;

    std::vector<CameraBlendEntry> customBlends() const;
    void customBlends(const std::vector<CameraBlendEntry>& blends);
    CameraBlendSetting defaultBlend() const { return {rig_.defaultBlend.style, rig_.defaultBlend.time}; }
    void defaultBlend(const CameraBlendSetting& b) { rig_.defaultBlend = {b.style, b.time, {}}; }

    /// Index of the first custom blend named exactly (from, to), case-sensitive; −1 when none.
    int IndexOfBlend(std::string_view from, std::string_view to) const { return rig_.customBlends.IndexOf(from, to); }
    /// Sets custom blend `index`'s time in seconds; false (logged) for an index out of range.
    bool SetBlendTime(int index, float seconds);

    /// Object name of the live child; "" before the first live child.
    std::string liveChildName() const;
    bool isBlending() const { return rig_.IsBlending(); }
    /// The child cameras in bound order (null for a destroyed one).
    std::vector<VirtualCameraComponent*> Children() const;
    void Rebind() { bound_ = false; }

    /// One rig step by dt seconds (the CameraRig stage calls this).
    void UpdateRig(float dt);
    StateDrivenCamera& rig() { return rig_; }
    const StateDrivenCamera& rig() const { return rig_; }

    void OnEnabled() override;
    void OnDisabled() override;
    ~StateDrivenCameraComponent() override;
    static void Reflect(Reflector<StateDrivenCameraComponent>& r);

private:
    void Bind();

    StateDrivenCamera rig_;
    std::vector<Ref<VirtualCameraComponent>> children_;
    bool bound_ = false;
};

/// Drives its object's Camera from a rig ("RigOutputCamera" in content): each rig update it
/// copies the rig's blended x, y (its own z stays) and orthographic size. Nothing is copied
/// before the rig has a live child. Content: {"type": "RigOutputCamera", "rig": {"ref": "Rig"}}.
class RigOutput : public Component {
public:
    Ref<StateDrivenCameraComponent> rig;

    /// Copies the rig's pose now (the CameraRig stage calls this after the rigs).
    void Apply();

    void OnEnabled() override;
    void OnDisabled() override;
    ~RigOutput() override;
    static void Reflect(Reflector<RigOutput>& r);
};

/// A named shaker on a Camera's object ("CameraShaker" in content). While enabled its shaker is
/// registered under `shakerName` in CameraShakers::Registry(); the offset goes into the
/// Camera's renderOffset only, so whoever sets the camera's pose each frame keeps doing so.
/// Content: {"type": "CameraShaker", "shakerName": "crow_camera"}.
class CameraShakeComponent : public Component {
public:
    std::string shakerName;
    CameraShakeComponent();

    /// Shakes the shaker registered under `name` once (magnitude, roughness in noise cycles
    /// per second, fades in seconds); false, logged, when no enabled shaker has that name.
    static bool ShakeOnce(std::string_view name, float magnitude, float roughness, float fadeInTime,
                          float fadeOutTime);

    CameraShaker& shaker() { return *shaker_; }
    int activeShakes() const { return shaker_->ActiveShakes(); }
    /// World units the shake moves the camera by now (0 when still).
    float offsetLength() const;
    /// Advances the shake by dt seconds and writes the offset (the CameraRig stage calls this).
    void UpdateShake(float dt);

    void OnEnabled() override;
    void OnDisabled() override;
    ~CameraShakeComponent() override;
    static void Reflect(Reflector<CameraShakeComponent>& r);

private:
    void WriteOffset();

    std::shared_ptr<CameraShaker> shaker_;
    std::string registeredName_;
};

/// Registers the camera component, record and enumeration types (call at start-up).
void RegisterCameraTypes();

}  // namespace engine
