#pragma once
// A behaviour attached to an animation state (authored in the controller by type name, with
// fields). Each animator owns its own instances; they hear the state's enter, per-update and
// exit. Types are created through StateBehaviourRegistry, which the reflection layer can feed.
// Callbacks may set parameters or play states, but must not destroy the animator.

#include "engine/anim/AnimClip.h"
#include "engine/anim/AnimStateInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Animator;

/// An authored field value of a behaviour (same kinds as an event argument).
using AnimFieldValue = AnimEventArg;

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    /// When the state it is attached to becomes current (also for the default state on the first update).
    virtual void OnStateEnter(Animator& animator, const AnimStateInfo& state) {}
    /// Each animator update while its state is current, after time has advanced.
    virtual void OnStateUpdate(Animator& animator, const AnimStateInfo& state) {}
    /// When its state stops being current (a transition starts or a state is played).
    virtual void OnStateExit(Animator& animator, const AnimStateInfo& state) {}
    /// Applies one authored field; false means no such field or a wrong type (a load error).
    virtual bool SetField(std::string_view name, const AnimFieldValue& value) { return false; }

    /// The registered type name it was created under.
    const std::string& TypeName() const { return typeName_; }

private:
    friend class StateBehaviourRegistry;
    std::string typeName_;
};

class StateBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateBehaviour>()>;

    /// The registry controllers are loaded against unless told otherwise.
    static StateBehaviourRegistry& Global();

    /// Registers (or replaces) a type. Register before loading controllers that use it.
    void Register(std::string typeName, Factory factory);
    template <class T>
    void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    bool Has(std::string_view typeName) const;
    /// A new instance, or null for an unknown type.
    std::unique_ptr<StateBehaviour> Create(std::string_view typeName) const;
    /// The factory of a type, or null; controllers keep a copy so instances outlive a Clear().
    const Factory* Find(std::string_view typeName) const;
    /// Runs a factory and stamps the instance with its type name.
    static std::unique_ptr<StateBehaviour> Make(const Factory& factory, const std::string& typeName);
    void Clear() { factories_.clear(); }

private:
    std::unordered_map<std::string, Factory> factories_;
};

}  // namespace engine
