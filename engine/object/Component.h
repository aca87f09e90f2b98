#pragma once
// Base of every component. The engine calls the hooks below in the order documented in
// engine/runtime/Engine.h: created (once, on the object's first activation, even when the
// component is disabled), first enabled (once), enabled (each time it becomes active and enabled), started (once, before
// its first per-frame update), per-frame, late, fixed-step, disabled and destroyed.
// A type's execution order is `static constexpr int kExecutionOrder` (default 0; lower runs first).

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;
class World;
template <class T> class Reflector;  // components declare `static void Reflect(Reflector<T>&)`

enum HookBits : std::uint32_t { kHookFrame = 1, kHookLate = 2, kHookFixed = 4 };

class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    /// The component's own switch; callbacks follow only while its object is active.
    bool enabled() const { return enabled_; }
    void enabled(bool on);
    bool isActiveAndEnabled() const;
    /// True once the created step has run.
    bool created() const { return created_; }

    template <class T> T* GetComponent() const;

    /// Starts a frame routine owned by this component; refused (logged, returns 0) while the object is inactive.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// "Scene/Parent/Object:Type" for error lines.
    std::string DebugPath() const;

    // Lifecycle hooks: called by the engine only.
    virtual void OnCreated() {}
    /// The first time the component is enabled only, just before that first OnEnabled.
    virtual void OnFirstEnabled() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    /// Another collider entered / left this object's trigger collider (physics).
    virtual void OnTriggerEntered(Component& otherCollider) {}
    virtual void OnTriggerExited(Component& otherCollider) {}
    /// The pointer's button went down over this object's own collider, on any layer.
    virtual void OnColliderMouseDown() {}

    std::uint32_t hookMask() const { return hooks_; }
    int executionOrder() const { return order_; }

private:
    friend class World;
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    std::uint32_t hooks_ = 0;
    int order_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnabled ran and OnDisabled has not
    bool destroying_ = false;
    bool firstEnabledDone_ = false;
    int hookSlot_[3] = {-1, -1, -1};
};

/// Which per-frame hooks a type overrides, found at compile time so idle components cost nothing.
template <class T>
constexpr std::uint32_t HookMaskOf() {
    std::uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) m |= kHookFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>) m |= kHookLate;
    if constexpr (!std::is_same_v<decltype(&T::OnFixedStep), void (Component::*)()>) m |= kHookFixed;
    return m;
}

template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::kExecutionOrder; }) return T::kExecutionOrder;
    else return 0;
}

}  // namespace engine

// Template bodies that need GameObject complete live at the end of GameObject.h.
#include "engine/object/GameObject.h"
