#pragma once
// An animation state machine at run time: a shared controller, its parameters, each layer's
// current state, cross-fades, clip events and state behaviours. Transitions happen only in
// Update(dt), so right after SetTrigger the current state is still the old one; Play() is at once.
// Disabled, it is not updated and keeps parameters and states; re-enabled, it resumes. Unknown
// names are logged once per controller ("Animator 'Door': no parameter named 'X'"). Callbacks may
// set parameters and play states; replacing the controller, binding or resetting there is refused.

#include "engine/anim/AnimBinder.h"
#include "engine/anim/AnimController.h"
#include "engine/anim/AnimStateInfo.h"
#include "engine/anim/StateBehaviour.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimStateChange { Entered, Exited };

class Animator {
public:
    /// Called for each clip event passed, in time order: event.method, event.arg.
    using EventCallback = std::function<void(const AnimEvent& event)>;
    /// Called when a state of any layer is entered or exited (info.layer tells which).
    using StateCallback = std::function<void(AnimStateChange change, const AnimStateInfo& state)>;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimController> controller);
    ~Animator();
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;
    Animator(Animator&&) = default;
    Animator& operator=(Animator&&) = default;

    /// Replaces the controller: default parameters, default states, new behaviours, no bindings.
    void SetController(std::shared_ptr<const AnimController> controller);
    const AnimController* Controller() const { return controller_.get(); }
    /// The controller's name, or "" without one.
    const std::string& Name() const;

    /// Resolves every animated (path, property) through binder; ones it cannot bind are logged once.
    /// Call again after the object tree changed; the binder is not kept.
    void Bind(AnimBinder& binder);
    void Unbind();
    /// Every layer back to its default state at time 0, parameters to their defaults, no events
    /// or notifications; the default states are entered again by the next Update. Bindings stay.
    void Reset();

    /// Default true. Disabling keeps parameters, states and times.
    void Enabled(bool on) { enabled_ = on; }
    bool Enabled() const { return enabled_; }
    /// Playback rate of the whole machine, default 1.
    void Speed(float s) { speed_ = s < 0 ? 0 : s; }
    float Speed() const { return speed_; }

    /// Advances dt seconds (scaled game time): time and events, behaviours' update, then at
    /// most one transition per layer, then writes the pose. Does nothing while disabled.
    void Update(float dt);

    /// A trigger stays set until a transition that tests it fires; setting it twice is once.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetInt(std::string_view name, int value);
    void SetInt(int id, int value);
    int GetInt(std::string_view name) const;
    int GetInt(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    bool HasParameter(std::string_view name) const;

    /// Switches layer to the state at once (exit and enter notifications, no cross-fade) at
    /// normalizedTime (0 = start, 1 = end pose) and writes the pose if enabled.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    void Play(int stateHash, int layer = 0, float normalizedTime = 0);
    /// The current state of a layer; during a cross-fade that is the destination.
    AnimStateInfo CurrentStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    bool HasState(std::string_view stateName, int layer = 0) const;

    /// Clips of the controller in authored order.
    std::size_t ClipCount() const;
    /// Seconds; 0 (logged once) when there is no such clip.
    float ClipLength(std::size_t index) const;

    void OnEvent(EventCallback callback) { onEvent_ = std::move(callback); }
    /// Returns an id for RemoveStateListener; safe to add or remove from inside a callback.
    int AddStateListener(StateCallback callback);
    void RemoveStateListener(int id);

    /// The first behaviour (layer, state, authored order) of type T, or null. Owned by the animator.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.instance.get())) return t;
        return nullptr;
    }
    /// The first behaviour registered under typeName, or null.
    StateBehaviour* GetBehaviour(std::string_view typeName) const;

private:
    struct LayerState {
        int state = 0;
        double time = 0;          // clip seconds since entry (not wrapped)
        double eventCursor = -1;  // events at or before this clip time have fired; < 0 lets time 0 fire
        bool entered = false;
        int fadeFrom = -1;  // state faded out during a cross-fade, -1 when none
        double fadeFromTime = 0;
        float fadeElapsed = 0;
        float fadeDuration = 0;
    };
    struct BehaviourSlot {
        int layer = 0;
        int state = 0;
        std::unique_ptr<StateBehaviour> instance;
    };
    struct Listener {
        int id = 0;
        StateCallback callback;
    };

    int Param(std::string_view name, AnimParamType type) const;
    int Param(int id, AnimParamType type) const;
    int CheckType(int index, std::string_view shownName, AnimParamType type) const;
    void PlayIndex(int layer, int state, float normalizedTime);
    void ChangeState(int layer, int state, float normalizedTime, float fade);
    void Advance(int layer, double dt);
    void FireEvents(int layer, double from, double to);
    bool TryTransitions(int layer);
    bool Holds(const AnimTransition& t, int layer) const;
    void Notify(AnimStateChange change, const AnimStateInfo& info);
    AnimStateInfo Info(int layer, int state, double time) const;
    double ClipSeconds(int layer, int state) const;
    double SampleTime(int layer, int state, double time) const;
    void WritePose();
    bool CheckLayer(int layer) const;
    bool Busy(const char* what) const;

    std::shared_ptr<const AnimController> controller_;
    std::vector<float> values_;  // parameter values; triggers 0/1
    std::vector<LayerState> layers_;
    std::vector<BehaviourSlot> behaviours_;
    std::vector<std::unique_ptr<PropertySink>> sinks_;
    std::vector<AnimValue> pose_;
    std::vector<unsigned char> poseSet_;
    std::vector<int> touched_;
    std::vector<Listener> listeners_;
    EventCallback onEvent_;
    int nextListenerId_ = 1;
    int dispatchDepth_ = 0;
    unsigned generation_ = 0;  // bumped by every state change; lets callers see a nested Play
    bool enabled_ = true;
    bool updating_ = false;
    bool writingPose_ = false;
    float speed_ = 1;
};

}  // namespace engine
