#pragma once
// The scene component around an Animator ("Animator" in content): loads its controller by path
// through the per-run cache, binds it to its own object tree, advances it in the engine's
// Animation stage with scaled time while active and enabled, and sends each clip event to every
// component of its object that has a reflected method of that name (argument optional).
// Disabled, it keeps parameters and states; enabled again, it resumes. Re-bind after changing
// the object tree under it (Rebind). Content: {"type": "Animator", "controller": "level1/Door"}.

#include "engine/anim/Animator.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

struct AnimClipInfo {
    std::string_view name;  ///< points into the controller
    float length = 0;       ///< seconds
};

class AnimatorComponent : public Component {
public:
    AnimatorComponent();
    ~AnimatorComponent() override;

    /// Controller path under assets/anim, with or without ".controller.json"; setting another one
    /// loads, resets and (once created) binds; the same one again changes nothing. Empty = none.
    std::string controller() const { return controllerPath_; }
    void controller(const std::string& path);
    /// Uses a controller made in code (the path reads empty).
    void SetController(std::shared_ptr<const AnimController> c);
    /// Playback rate of the whole machine, default 1, at least 0.
    float speed() const { return animator_.Speed(); }
    void speed(float s) { animator_.Speed(s); }

    /// Binds again to the object tree as it is now (after adding, renaming or replacing children).
    void Rebind();

    void SetTrigger(std::string_view name) { animator_.SetTrigger(name); }
    void SetTrigger(int id) { animator_.SetTrigger(id); }
    void ResetTrigger(std::string_view name) { animator_.ResetTrigger(name); }
    void ResetTrigger(int id) { animator_.ResetTrigger(id); }
    void SetBool(std::string_view name, bool v) { animator_.SetBool(name, v); }
    void SetBool(int id, bool v) { animator_.SetBool(id, v); }
    bool GetBool(std::string_view name) const { return animator_.GetBool(name); }
    bool GetBool(int id) const { return animator_.GetBool(id); }
    void SetInteger(std::string_view name, int v) { animator_.SetInt(name, v); }
    void SetInteger(int id, int v) { animator_.SetInt(id, v); }
    int GetInteger(std::string_view name) const { return animator_.GetInt(name); }
    int GetInteger(int id) const { return animator_.GetInt(id); }
    void SetFloat(std::string_view name, float v) { animator_.SetFloat(name, v); }
    void SetFloat(int id, float v) { animator_.SetFloat(id, v); }
    float GetFloat(std::string_view name) const { return animator_.GetFloat(name); }
    float GetFloat(int id) const { return animator_.GetFloat(id); }

    /// Switches at once (no fade) to the state at normalizedTime (1 = the end pose).
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0) { animator_.Play(state, layer, normalizedTime); }
    void Play(int stateHash, int layer = 0, float normalizedTime = 0) { animator_.Play(stateHash, layer, normalizedTime); }
    /// Right after SetTrigger this is still the old state; transitions happen in the update.
    AnimStateInfo GetCurrentAnimatorStateInfo(int layer) const { return animator_.CurrentStateInfo(layer); }
    bool IsInTransition(int layer) const { return animator_.IsInTransition(layer); }
    /// Name of the current state of layer 0 ("" without a controller); "state" in play scripts.
    std::string stateName() const { return std::string(animator_.CurrentStateInfo(0).name); }

    /// The controller's clips in authored order.
    std::vector<AnimClipInfo> AnimationClips() const;
    /// Seconds of clip `index` in authored order; 0 (logged once) when there is none.
    float ClipLength(std::size_t index) const { return animator_.ClipLength(index); }

    template <class T>
    T* GetBehaviour() const { return animator_.GetBehaviour<T>(); }
    /// State entered/exited on any layer; returns an id for RemoveStateListener.
    int AddStateListener(Animator::StateCallback callback);
    void RemoveStateListener(int id) { animator_.RemoveStateListener(id); }

    Animator& animator() { return animator_; }
    const Animator& animator() const { return animator_; }

    /// Advances every active and enabled animator by dt seconds (the Animation stage calls this
    /// with the frame's scaled time; tests without an engine call it by hand).
    static void UpdateAll(float dt);
    /// Animators currently active and enabled.
    static std::size_t LiveCount();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    static void Reflect(Reflector<AnimatorComponent>& r);

private:
    void ForwardEvent(const AnimEvent& event);
    void Join();
    void Leave();
    static void EnsureSystem(Engine& engine);

    Animator animator_;
    std::string controllerPath_;
    int slot_ = -1;  // index in the live list while active and enabled
};

/// Clip name -> seconds; logs an error and returns nothing when two clips share a name.
std::map<std::string, float> AnimationClipsOf(const AnimatorComponent& animator);

/// Registers the animation component types with the TypeRegistry (call at start-up).
void RegisterAnimTypes();

}  // namespace engine
