/*
 * Runs animation state machines from shared, read-only controllers. Each update sends pending
 * enter notifications, then for every layer moves the clock, fires the clip events it passed, runs
 * behaviours and takes at most one transition, and finally writes sampled values to the bound
 * sinks. Parameter setters just store floats that transitions read later, while Play changes state
 * at once through the same ChangeState that transitions use. Callbacks may call back into the
 * machine, so generation_ tells a loop that a state changed beneath it, and updating_,
 * dispatchDepth_ and writingPose_ refuse or defer what would break it. Setting a controller drops
 * the bindings, so Bind has to follow before anything is written.
 */
#include "engine/anim/Animator.h"

#include "engine/log/Log.h"
#include "engine/time/Activity.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const char* TypeName(AnimParamType t) {
    switch (t) {
        case AnimParamType::Trigger: return "trigger";
        case AnimParamType::Bool: return "bool";
        case AnimParamType::Int: return "int";
        case AnimParamType::Float: return "float";
    }
    return "?";
}

// Keeps a huge dt on a tiny looping clip from spinning; far more passes than any frame needs.
constexpr double kMaxPassesPerUpdate = 10000;

// Game code called back (behaviours, events, listeners, sinks) may throw; the flags that refuse
// re-entry must come down anyway, or the machine would refuse everything from then on.
struct Raise {
    int& depth;
    explicit Raise(int& d) : depth(d) { ++depth; }
    ~Raise() { --depth; }
};
// For flags that do not nest: the end of the scope clears the flag, so it has to be down before it
// is raised. Raise counts instead, because one callback can start another dispatch.
struct Hold {
    bool& flag;
    explicit Hold(bool& f) : flag(f) { flag = true; }
    ~Hold() { flag = false; }
};

}  // namespace

Animator::Animator(std::shared_ptr<const AnimController> controller) { SetController(std::move(controller)); }

Animator::~Animator() = default;

// Returns a reference, so the case without a controller needs a string that outlives the call.
const std::string& Animator::Name() const {
    static const std::string kNone;
    return controller_ ? controller_->name : kNone;
}

// Guards SetController, Bind, Unbind and Reset. dispatchDepth_ is raised around event callbacks,
// notifications and sink writes, so callbacks of a Play made outside Update are covered too.
bool Animator::Busy(const char* what) const {
    if (!updating_ && dispatchDepth_ == 0) return false;
    // Would pull states, behaviours or sinks from under the loop that is calling back.
    Log::Error("Animator '{0}': {1} from inside its own update or callbacks is refused", Name(), what);
    return true;
}

// Clears the old machine first, then builds behaviours by layer, state and authored order, which
// is the order GetBehaviour and Notify walk. A null controller leaves no layers, values or sinks.
void Animator::SetController(std::shared_ptr<const AnimController> controller) {
    if (Busy("replacing the controller")) return;
    controller_ = std::move(controller);
    behaviours_.clear();
    sinks_.clear();
    layers_.clear();
    values_.clear();
    ++generation_;
    if (!controller_) return;
    for (std::size_t l = 0; l < controller_->layers.size(); ++l) {
        const auto& states = controller_->layers[l].states;
        for (std::size_t s = 0; s < states.size(); ++s) {
            for (const auto& def : states[s].behaviours) {
                auto b = StateBehaviourRegistry::Make(def.factory, def.type);
                if (!b) continue;
                // Fields are set before the slot is stored, so a behaviour has its authored values
                // by its first callback.
                for (const auto& [field, value] : def.fields) (void)b->SetField(field, value);
                behaviours_.push_back({static_cast<int>(l), static_cast<int>(s), std::move(b)});
            }
        }
    }
    // sinks_, pose_ and poseSet_ run parallel to controller_->bindings and are indexed by
    // track.binding. The sinks start null, and WritePose skips null ones until Bind fills them.
    sinks_.resize(controller_->bindings.size());
    pose_.assign(controller_->bindings.size(), AnimValue{0.f});
    poseSet_.assign(controller_->bindings.size(), 0);
    Reset();
}

void Animator::Bind(AnimBinder& binder) {
    if (!controller_ || Busy("binding")) return;
    for (std::size_t i = 0; i < controller_->bindings.size(); ++i) {
        const auto& b = controller_->bindings[i];
        sinks_[i] = binder.Bind(b.path, b.property, b.type);
        if (!sinks_[i])
            controller_->WarnOnce("bind:" + b.path + "\n" + b.property,
                                  "nothing to animate at '" + b.path + "' property '" + b.property + "'");
    }
}

// Keeps the array's size: WritePose indexes sinks_ by binding and expects a null there, not a
// missing entry.
void Animator::Unbind() {
    if (Busy("unbinding")) return;
    for (auto& s : sinks_) s.reset();
}

void Animator::Reset() {
    if (!controller_ || Busy("resetting")) return;
    ++generation_;
    values_.clear();
    // values_ has to keep the order of controller_->parameters, since both are read with the same
    // index. A trigger starts unset whatever its default says.
    for (const auto& p : controller_->parameters)
        values_.push_back(p.type == AnimParamType::Trigger ? 0.f : p.defaultValue);
    // A fresh LayerState has entered false and eventCursor -1, so the next Update sends the enter
    // notification and can fire an event at time 0.
    layers_.assign(controller_->layers.size(), LayerState{});
    for (std::size_t l = 0; l < layers_.size(); ++l) layers_[l].state = controller_->layers[l].defaultState;
}

// --- parameters -------------------------------------------------------------------------

int Animator::CheckType(int index, std::string_view shownName, AnimParamType type) const {
    const auto& p = controller_->parameters[index];
    if (p.type == type) return index;
    // The key joins the parameter and the wanted type, so asking for a float once as a bool and
    // once as an int warns about each.
    controller_->WarnOnce("type:" + p.name + "\n" + TypeName(type),
                          "parameter '" + p.name + "' is a " + TypeName(p.type) + ", not a " + TypeName(type));
    return -1;
}

// Turns a name into an index into values_, or -1 without a controller, for an unknown name or for
// another type. On -1 setters do nothing and getters return false or 0.
int Animator::Param(std::string_view name, AnimParamType type) const {
    if (!controller_) return -1;
    int i = controller_->FindParameter(name);
    if (i < 0) {
        controller_->WarnOnce("param:" + std::string(name), "no parameter named '" + std::string(name) + "'");
        return -1;
    }
    return CheckType(i, name, type);
}

int Animator::Param(int id, AnimParamType type) const {
    if (!controller_) return -1;
    int i = controller_->FindParameter(id);
    if (i < 0) {
        controller_->WarnOnce("id:" + std::to_string(id), "no parameter with id " + std::to_string(id));
        return -1;
    }
    return CheckType(i, controller_->parameters[i].name, type);
}

// Stores 1 and waits: Holds reads it, and TryTransitions clears it when a transition that tests it
// is taken.
void Animator::SetTrigger(std::string_view name) {
    if (int i = Param(name, AnimParamType::Trigger); i >= 0) {
        values_[i] = 1;
        Activity::Note();
    }
}
void Animator::SetTrigger(int id) {
    if (int i = Param(id, AnimParamType::Trigger); i >= 0) {
        values_[i] = 1;
        Activity::Note();
    }
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Param(name, AnimParamType::Trigger); i >= 0) values_[i] = 0;
}
void Animator::ResetTrigger(int id) {
    if (int i = Param(id, AnimParamType::Trigger); i >= 0) values_[i] = 0;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    int i = Param(name, AnimParamType::Trigger);
    return i >= 0 && values_[i] != 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Param(name, AnimParamType::Bool); i >= 0) {
        values_[i] = value ? 1.f : 0.f;
        Activity::Note();
    }
}
void Animator::SetBool(int id, bool value) {
    if (int i = Param(id, AnimParamType::Bool); i >= 0) {
        values_[i] = value ? 1.f : 0.f;
        Activity::Note();
    }
}
bool Animator::GetBool(std::string_view name) const {
    int i = Param(name, AnimParamType::Bool);
    return i >= 0 && values_[i] != 0;
}
bool Animator::GetBool(int id) const {
    int i = Param(id, AnimParamType::Bool);
    return i >= 0 && values_[i] != 0;
}
// Kept as a float like the other parameters, so whole numbers come back exact up to 16777216 in
// magnitude.
void Animator::SetInt(std::string_view name, int value) {
    if (int i = Param(name, AnimParamType::Int); i >= 0) {
        values_[i] = static_cast<float>(value);
        Activity::Note();
    }
}
void Animator::SetInt(int id, int value) {
    if (int i = Param(id, AnimParamType::Int); i >= 0) {
        values_[i] = static_cast<float>(value);
        Activity::Note();
    }
}
int Animator::GetInt(std::string_view name) const {
    int i = Param(name, AnimParamType::Int);
    return i >= 0 ? static_cast<int>(values_[i]) : 0;
}
int Animator::GetInt(int id) const {
    int i = Param(id, AnimParamType::Int);
    return i >= 0 ? static_cast<int>(values_[i]) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Param(name, AnimParamType::Float); i >= 0) {
        values_[i] = value;
        Activity::Note();
    }
}
void Animator::SetFloat(int id, float value) {
    if (int i = Param(id, AnimParamType::Float); i >= 0) {
        values_[i] = value;
        Activity::Note();
    }
}
float Animator::GetFloat(std::string_view name) const {
    int i = Param(name, AnimParamType::Float);
    return i >= 0 ? values_[i] : 0.f;
}
float Animator::GetFloat(int id) const {
    int i = Param(id, AnimParamType::Float);
    return i >= 0 ? values_[i] : 0.f;
}
// Goes past Param, so asking for a missing name logs no warning here.
bool Animator::HasParameter(std::string_view name) const { return controller_ && controller_->FindParameter(name) >= 0; }

// --- states -----------------------------------------------------------------------------

bool Animator::CheckLayer(int layer) const {
    if (!controller_) return false;
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return true;
    controller_->WarnOnce("layer:" + std::to_string(layer), "no layer " + std::to_string(layer));
    return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!CheckLayer(layer)) return;
    int s = controller_->FindState(layer, stateName);
    if (s < 0) {
        std::string n(stateName);
        controller_->WarnOnce("state:" + std::to_string(layer) + "\n" + n,
                              "no state named '" + n + "'" + (layer ? " on layer " + std::to_string(layer) : ""));
        return;
    }
    PlayIndex(layer, s, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!CheckLayer(layer)) return;
    int s = controller_->FindState(layer, stateHash);
    if (s < 0) {
        controller_->WarnOnce("statehash:" + std::to_string(stateHash), "no state with id " + std::to_string(stateHash));
        return;
    }
    PlayIndex(layer, s, normalizedTime);
}

// Both Play overloads end here. Only the lower end is clamped: 2.25 on a looping clip starts a
// quarter into the third pass, and a negative or NaN start becomes 0.
void Animator::PlayIndex(int layer, int state, float normalizedTime) {
    ChangeState(layer, state, std::max(0.f, normalizedTime), 0);
    // Inside Update the pose is left to the write at its end. A disabled machine changes state but
    // shows nothing.
    if (enabled_ && !updating_) WritePose();
}

bool Animator::HasState(std::string_view stateName, int layer) const {
    return controller_ && controller_->FindState(layer, stateName) >= 0;
}

bool Animator::IsInTransition(int layer) const {
    return controller_ && layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].fadeFrom >= 0;
}

// Length at the authored rate. The 0 for a state without a clip is what Info and SampleTime test
// before they divide.
double Animator::ClipSeconds(int layer, int state) const {
    int clip = controller_->layers[layer].states[state].clip;
    return clip < 0 ? 0.0 : controller_->clips[clip].length;
}

AnimStateInfo Animator::Info(int layer, int state, double time) const {
    const AnimState& s = controller_->layers[layer].states[state];
    AnimStateInfo info;
    info.name = s.name;
    info.nameHash = s.hash;
    info.layer = layer;
    info.loop = s.loop;
    // time has already been scaled by both speeds, so it is compared with the clip's own length,
    // not with info.length: 1.5 clip seconds of a 3 second clip are 0.5.
    double len = ClipSeconds(layer, state);
    float rate = s.speed * speed_;
    // A 3 second clip at state speed 2 and machine speed 1 reports 1.5. At rate 0 or below the
    // plain clip length is given, which also avoids a division by zero.
    info.length = static_cast<float>(rate > 0 ? len / rate : len);
    // A state with nothing to play has finished as soon as it is entered.
    info.normalizedTime = len > 0 ? static_cast<float>(time / len) : 1.f;
    return info;
}

AnimStateInfo Animator::CurrentStateInfo(int layer) const {
    if (!CheckLayer(layer)) return {};
    return Info(layer, layers_[layer].state, layers_[layer].time);
}

std::size_t Animator::ClipCount() const { return controller_ ? controller_->clips.size() : 0; }

float Animator::ClipLength(std::size_t index) const {
    if (!controller_) return 0;
    if (index >= controller_->clips.size()) {
        controller_->WarnOnce("clip:" + std::to_string(index), "no clip at index " + std::to_string(index));
        return 0;
    }
    return controller_->clips[index].length;
}

StateBehaviour* Animator::GetBehaviour(std::string_view typeName) const {
    for (const auto& b : behaviours_)
        if (b.instance->TypeName() == typeName) return b.instance.get();
    return nullptr;
}

// --- listeners --------------------------------------------------------------------------

int Animator::AddStateListener(StateCallback callback) {
    // Ids start at 1, which leaves 0 free to mark a removed listener.
    int id = nextListenerId_++;
    listeners_.push_back({id, std::move(callback)});
    return id;
}

void Animator::RemoveStateListener(int id) {
    for (auto& l : listeners_)
        if (l.id == id) l.id = 0;  // dropped after the current dispatch, never mid-call
    if (dispatchDepth_ == 0) std::erase_if(listeners_, [](const Listener& l) { return l.id == 0; });
}

void Animator::Notify(AnimStateChange change, const AnimStateInfo& info) {
    // A listener that plays a state starts a Notify within this one. Only the outermost dispatch
    // sweeps removed entries, because an inner sweep would shift those the outer loop is still
    // counting through. As a destructor it also runs when a callback throws.
    struct Dispatch {
        Animator& a;
        explicit Dispatch(Animator& x) : a(x) { ++a.dispatchDepth_; }
        ~Dispatch() {
            if (--a.dispatchDepth_ == 0) std::erase_if(a.listeners_, [](const Listener& l) { return l.id == 0; });
        }
    } dispatch(*this);
    for (auto& b : behaviours_) {
        // info carries the state's hash and not its index, so a slot is matched by layer and hash.
        // Behaviours hear of a change before listeners do.
        if (b.layer != info.layer || controller_->layers[b.layer].states[b.state].hash != info.nameHash) continue;
        if (change == AnimStateChange::Entered) b.instance->OnStateEnter(*this, info);
        else b.instance->OnStateExit(*this, info);
    }
    // By index with a copy of each callback: listeners may be added or removed meanwhile.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        // Skips listeners removed earlier in this dispatch. The size is read again on each round,
        // so one added by a callback still hears this change.
        if (listeners_[i].id == 0 || !listeners_[i].callback) continue;
        StateCallback cb = listeners_[i].callback;
        cb(change, info);
    }
}

// Moves the layer fully to the new state before game code hears of it: an exit callback that asks
// for the current state gets the new one, while `old` describes the one left. normalizedTime
// counts passes and fade is in seconds, with 0 for a hard cut.
void Animator::ChangeState(int layer, int state, float normalizedTime, float fade) {
    unsigned gen = ++generation_;
    LayerState& L = layers_[layer];
    bool wasEntered = L.entered;
    AnimStateInfo old = Info(layer, L.state, L.time);
    // A state that was not entered is not faded from. A change during a running fade starts from
    // the state that was current, and the older source is dropped.
    if (fade > 0 && wasEntered) {
        L.fadeFrom = L.state;
        L.fadeFromTime = L.time;
        L.fadeElapsed = 0;
        L.fadeDuration = fade;
    } else {
        L.fadeFrom = -1;
    }
    L.state = state;
    L.time = normalizedTime * ClipSeconds(layer, state);
    // Events up to the start point count as fired: starting at 0.5 of a 2 second clip puts the
    // cursor at 1.0, so an event at 1.0 is skipped and one at 1.2 fires. A start at 0 gives -1,
    // which lets an event at 0 fire.
    L.eventCursor = L.time > 0 ? L.time : -1;
    // Not entered until its enter notification: a Play from an exit callback must not exit it.
    L.entered = false;
    if (wasEntered) {
        Notify(AnimStateChange::Exited, old);
        // generation_ is shared by the layers, so a Play on another layer also stops here. This
        // state then stays not entered, and the next Update sends its enter notification.
        if (gen != generation_) return;  // an exit callback played another state
    }
    // Set before the notification, so a Play from an enter callback sends this state's exit.
    layers_[layer].entered = true;
    Notify(AnimStateChange::Entered, Info(layer, state, layers_[layer].time));
}

// --- update -----------------------------------------------------------------------------

void Animator::Update(float dt) {
    // !(dt >= 0) also turns away NaN, which a test for dt < 0 would let through.
    if (!controller_ || !enabled_ || updating_ || !(dt >= 0)) return;
    {
        Hold updating(updating_);
        // Serves default states after a Reset, and states whose enter notification ChangeState
        // held back.
        for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
            if (!layers_[l].entered) {
                layers_[l].entered = true;
                Notify(AnimStateChange::Entered, CurrentStateInfo(l));
            }
        }
        for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
            Advance(l, static_cast<double>(dt) * speed_);
            unsigned gen = generation_;
            // The state is read afresh because an event callback in Advance may have changed it. A
            // behaviour that causes a state change ends the round, so later ones are not updated
            // for a state already left.
            for (auto& b : behaviours_) {
                if (b.layer != l || b.state != layers_[l].state) continue;
                b.instance->OnStateUpdate(*this, CurrentStateInfo(l));
                if (gen != generation_) break;
            }
            TryTransitions(l);
        }
    }
    WritePose();
}

// L.time is not wrapped, so it counts passes as well as position. During a fade both states run on
// at their own speed, but the fade clock ignores state speed: at state speed 2, a dt of 0.1 moves
// the clip by 0.2 and the fade by 0.1.
void Animator::Advance(int layer, double dt) {
    LayerState& L = layers_[layer];
    const AnimState& s = controller_->layers[layer].states[L.state];
    double from = L.time;
    L.time += dt * s.speed;
    if (L.fadeFrom >= 0) {
        L.fadeFromTime += dt * controller_->layers[layer].states[L.fadeFrom].speed;
        L.fadeElapsed += static_cast<float>(dt);
        if (L.fadeElapsed >= L.fadeDuration) L.fadeFrom = -1;
    }
    // The cursor can lag behind the clock when a callback cut the last walk short. With events at
    // 0.2 and 0.4 and a step to 0.5, a Play on another layer from the first leaves the cursor at
    // 0.2, so the next step starts there and still fires 0.4.
    double start = std::min(from, L.eventCursor);
    FireEvents(layer, start, L.time);
}

// Fires events after `from` and up to and including `to`. The open lower end keeps an event on the
// boundary between two steps from firing in both.
void Animator::FireEvents(int layer, double from, double to) {
    LayerState& L = layers_[layer];
    const AnimState& s = controller_->layers[layer].states[L.state];
    if (s.clip < 0 || to <= from) return;
    const AnimClip& clip = controller_->clips[s.clip];
    if (clip.events.empty()) {
        L.eventCursor = to;
        return;
    }
    double len = clip.length;
    bool loop = s.loop && len > 0;
    // Once a clip that does not loop has ended, `to` stays at its length, where the cursor already
    // is, so nothing fires again.
    if (!loop) to = std::min(to, len);
    // For a 1 second loop with an event at 0.25, a step from 0.9 to 2.3 covers passes 0 to 2: 0.25
    // is already past, while 1.25 and 2.25 fire.
    double firstPass = loop ? std::floor(std::max(from, 0.0) / len) : 0;
    double lastPass = loop ? std::floor(to / len) : 0;
    lastPass = std::min(lastPass, firstPass + kMaxPassesPerUpdate);
    unsigned gen = generation_;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const auto& ev : clip.events) {
            double at = pass * len + ev.time;
            if (at <= from || at > to) continue;
            // The cursor moves first: a callback that reads or changes the state sees it consistent.
            L.eventCursor = at;
            if (onEvent_) {
                // A copy, because the callback may replace onEvent_ while it runs.
                EventCallback cb = onEvent_;
                Raise depth(dispatchDepth_);
                cb(ev);
            }
            // After a change on this layer, clip no longer matches the state and ChangeState has
            // set a new cursor, which must not be overwritten below.
            if (gen != generation_) return;
        }
    }
    // Reached even when no event lay in the step. Passes cut off by the cap are dropped here, not
    // caught up later.
    L.eventCursor = std::max(L.eventCursor, to);
}

bool Animator::Holds(const AnimTransition& t, int layer) const {
    // Exit time counts passes. A state without a clip reports 1, so an exit time up to 1 is met on
    // the first test.
    if (t.hasExitTime && CurrentStateInfo(layer).normalizedTime < t.exitTime) return false;
    for (const auto& c : t.conditions) {
        float v = values_[c.parameter];
        switch (c.op) {
            case AnimCompare::Set: if (v == 0) return false; break;
            case AnimCompare::NotSet: if (v != 0) return false; break;
            // In this negated form a NaN value fails Equal and the four order comparisons.
            case AnimCompare::Equal: if (!(v == c.threshold)) return false; break;
            case AnimCompare::NotEqual: if (!(v != c.threshold)) return false; break;
            case AnimCompare::Greater: if (!(v > c.threshold)) return false; break;
            case AnimCompare::Less: if (!(v < c.threshold)) return false; break;
            case AnimCompare::GreaterEqual: if (!(v >= c.threshold)) return false; break;
            case AnimCompare::LessEqual: if (!(v <= c.threshold)) return false; break;
        }
    }
    return true;
}

// The first transition that holds wins: those from any state in stored order, then the current
// state's own.
bool Animator::TryTransitions(int layer) {
    const AnimLayer& def = controller_->layers[layer];
    const AnimTransition* fire = nullptr;
    for (const auto& t : def.anyState) {
        // Without this, an any-state transition on a bool that stays true would restart its own
        // target on every update.
        if (t.to == layers_[layer].state && !t.canTransitionToSelf) continue;
        if (Holds(t, layer)) {
            fire = &t;
            break;
        }
    }
    if (!fire) {
        for (const auto& t : def.states[layers_[layer].state].transitions) {
            if (Holds(t, layer)) {
                fire = &t;
                break;
            }
        }
    }
    if (!fire) return false;
    // Only the triggers this transition tested are used up; others wait for their own.
    for (const auto& c : fire->conditions)
        if (controller_->parameters[c.parameter].type == AnimParamType::Trigger) values_[c.parameter] = 0;
    // Left at its exit time, a state first shows where its clip got to: a slow frame that steps
    // past a fall's end and leaves in the same update would otherwise leave the thing mid-fall.
    if (fire->hasExitTime) WritePose();
    // The triggers are cleared by now, so one that an exit or enter callback sets again survives
    // for a later update.
    ChangeState(layer, fire->to, fire->offset, fire->duration);
    return true;
}

// --- pose -------------------------------------------------------------------------------

double Animator::SampleTime(int layer, int state, double time) const {
    const AnimState& s = controller_->layers[layer].states[state];
    double len = ClipSeconds(layer, state);
    if (len <= 0) return 0;
    if (!s.loop) return std::min(time, len);
    // On a 2 second loop, time 5 samples 1, time 4 samples 2 and time 0 samples 0.
    double m = std::fmod(time, len);
    // The end of a pass shows the end pose, not the start of the next one.
    return (m == 0 && time > 0) ? len : m;
}

// Layers are written in order, so where two animate one binding the later layer's value is set
// last. A binding without a track in the playing clips is not set and keeps what it had.
void Animator::WritePose() {
    // A sink that plays a state gets its pose on the next update, not in the middle of this one.
    if (writingPose_) return;
    Hold writing(writingPose_);
    // Counts as a dispatch, so a sink cannot rebind or replace the controller and so free itself
    // while its Set is running.
    Raise depth(dispatchDepth_);
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        const LayerState& L = layers_[l];
        touched_.clear();
        auto sample = [&](int state, double time, bool blend, float w) {
            int clip = controller_->layers[l].states[state].clip;
            if (clip < 0) return;
            float t = static_cast<float>(SampleTime(l, state, time));
            for (const auto& track : controller_->clips[clip].tracks) {
                int b = track.binding;
                if (b < 0 || !sinks_[b]) continue;
                AnimValue v = AnimClip::Sample(track, t);
                // poseSet_ marks bindings already sampled for this layer. Those found in both
                // states blend; one found only in the outgoing state keeps that value, and one
                // found only in the incoming state takes its value in full.
                if (blend && poseSet_[b]) {
                    pose_[b] = BlendAnimValues(pose_[b], v, w);
                } else {
                    pose_[b] = v;
                    if (!poseSet_[b]) touched_.push_back(b);
                    poseSet_[b] = 1;
                }
            }
        };
        if (L.fadeFrom >= 0) sample(L.fadeFrom, L.fadeFromTime, false, 0);
        // 0.1 seconds into a 0.4 second fade, w is 0.25.
        float w = L.fadeFrom >= 0 && L.fadeDuration > 0 ? L.fadeElapsed / L.fadeDuration : 1.f;
        sample(L.state, L.time, L.fadeFrom >= 0, w);
        // The marks must be down before the next layer samples, or its fade would blend with this
        // layer's values. touched_ spares a pass over the whole array.
        for (int b : touched_) {
            poseSet_[b] = 0;
            if (sinks_[b]) sinks_[b]->Set(pose_[b]);
        }
    }
}

}  // namespace engine
