/*
 * Ties animators to game objects and to the frame loop. Setting a path loads a shared controller
 * through the cache, and once the component is created the animated properties are bound to its
 * object tree. Enabling puts the component on a shared list and makes sure an engine system exists
 * that walks this list each frame; disabling or destruction takes it off again. Clip events travel
 * the other way, from the animator to those components of the object whose reflected type has a
 * method of the event's name.
 */
#include "engine/anim/AnimatorComponent.h"

#include "engine/anim/AnimControllerCache.h"
#include "engine/anim/SceneAnimBinder.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflection.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Engine.h"

#include <exception>
#include <variant>

namespace engine {
namespace {

// Active and enabled animators in the order they were enabled. Slots of animators that leave
// while the list is walked are nulled and swept afterwards.
struct LiveList {
    std::vector<AnimatorComponent*> items;
    // A count, so that only the outermost walk compacts the list.
    int walking = 0;
    bool dirty = false;
};

LiveList& Live() {
    static LiveList l;
    return l;
}

// Lives inside the engine's system entry: it dies with the engine (or RemoveSystem), so a new
// engine, even one at the same address, gets the system again.
struct SystemToken {};
std::weak_ptr<SystemToken>& InstalledToken() {
    static std::weak_ptr<SystemToken> t;
    return t;
}

constexpr const char* kSystemName = "Animation";

Value ToValue(const AnimEventArg& arg) {
    return std::visit(
        [](const auto& v) -> Value {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) return Value();
            else return Value(v);
        },
        arg);
}

}  // namespace

AnimatorComponent::AnimatorComponent() {
    // Follows OnEnabled/OnDisabled: the machine runs only while the component is active and enabled.
    animator_.Enabled(false);
    // Captures this, so the component has to stay at its address while animator_ can fire events.
    animator_.OnEvent([this](const AnimEvent& e) { ForwardEvent(e); });
}

AnimatorComponent::~AnimatorComponent() { Leave(); }

// If the last attempt left no controller, setting the same path asks the cache again.
void AnimatorComponent::controller(const std::string& path) {
    // Content and clones set it once; setting the same path again must not restart the machine.
    if (path == controllerPath_ && (path.empty() || animator_.Controller())) return;
    controllerPath_ = path;
    std::shared_ptr<const AnimController> c;
    if (!path.empty()) c = LoadAnimControllerCached(path).controller;
    animator_.SetController(std::move(c));
    // Before creation, binding is left to OnCreated.
    if (created()) Rebind();
}

void AnimatorComponent::SetController(std::shared_ptr<const AnimController> c) {
    controllerPath_.clear();
    animator_.SetController(std::move(c));
    if (created()) Rebind();
}

// Needed after every controller change, since a new controller starts without sinks. The binder
// can be a local because the animator keeps only the sinks it returns.
void AnimatorComponent::Rebind() {
    if (!alive() || !animator_.Controller()) return;
    SceneAnimBinder binder(gameObject());
    animator_.Bind(binder);
}

std::vector<AnimClipInfo> AnimatorComponent::AnimationClips() const {
    std::vector<AnimClipInfo> out;
    if (const AnimController* c = animator_.Controller())
        for (const auto& clip : c->clips) out.push_back({clip.name, clip.length});
    return out;
}

int AnimatorComponent::AddStateListener(Animator::StateCallback callback) {
    // Game code throwing here must not leave the machine stuck mid-dispatch.
    return animator_.AddStateListener([this, cb = std::move(callback)](AnimStateChange change, const AnimStateInfo& s) {
        try {
            cb(change, s);
        } catch (const std::exception& e) {
            // The exception ends here, so the listeners after this one still hear of the change.
            Log::Error("{0}: state listener: {1}", DebugPath(), e.what());
        }
    });
}

void AnimatorComponent::ForwardEvent(const AnimEvent& event) {
    if (!alive()) return;
    // Handles, not pointers: a method may add, remove or destroy components of this object.
    std::vector<Ref<Component>> targets;
    for (const auto& c : gameObject().components())
        if (c->alive()) targets.emplace_back(c.get());
    Value arg = ToValue(event.arg);
    const Value* argPtr = std::holds_alternative<std::monostate>(event.arg) ? nullptr : &arg;
    bool heard = false;
    for (const auto& ref : targets) {
        Component* c = ref.Get();
        // Null when a method called earlier in this loop destroyed the component.
        if (!c) continue;
        const TypeInfo* t = TypeRegistry::Get().TypeOf(c);
        if (!t || !t->FindMethod(event.method)) continue;
        // Set before the call: a method that fails was still found and logs its own error, so the
        // warning below is kept for names that no component has.
        heard = true;
        std::string error;
        try {
            if (!InvokeMethod(*c, event.method, argPtr, error))
                Log::Error("{0}: animation event '{1}': {2}", c->DebugPath(), event.method, error);
        } catch (const std::exception& e) {
            Log::Error("{0}: animation event '{1}': {2}", c->DebugPath(), event.method, e.what());
        }
    }
    if (!heard && animator_.Controller())
        animator_.Controller()->WarnOnce("event:" + event.method,
                                         "no component of '" + gameObject().Path() + "' has a method '" + event.method + "'");
}

void AnimatorComponent::OnCreated() {
    Rebind();
}

void AnimatorComponent::OnEnabled() {
    animator_.Enabled(true);
    Join();
    // Without an engine the animator is listed but not walked until a later enable installs the
    // system.
    if (Engine* e = Engine::TryGet()) EnsureSystem(*e);
}

void AnimatorComponent::OnDisabled() {
    animator_.Enabled(false);
    Leave();
}

void AnimatorComponent::OnDestroyed() { Leave(); }

// slot_ is this animator's index in the list, or -1 while it is off it, so a repeated call adds
// nothing.
void AnimatorComponent::Join() {
    if (slot_ >= 0) return;
    LiveList& l = Live();
    slot_ = static_cast<int>(l.items.size());
    l.items.push_back(this);
}

// Reached from OnDisabled, OnDestroyed and the destructor, so a second call must do nothing.
// During a walk the slot is only nulled, as removing it would shift animators not yet reached.
// Otherwise the list closes up and is renumbered: with A, B and C at 0, 1 and 2, removing B moves
// C to 1.
void AnimatorComponent::Leave() {
    if (slot_ < 0) return;
    LiveList& l = Live();
    l.items[static_cast<std::size_t>(slot_)] = nullptr;
    slot_ = -1;
    l.dirty = true;
    if (l.walking == 0) {
        std::erase(l.items, nullptr);
        for (std::size_t i = 0; i < l.items.size(); ++i) l.items[i]->slot_ = static_cast<int>(i);
        l.dirty = false;
    }
}

void AnimatorComponent::UpdateAll(float dt) {
    LiveList& l = Live();
    ++l.walking;
    // Animators enabled during this walk start on the next frame.
    const std::size_t n = l.items.size();
    // Walks by index, because an animator enabled meanwhile may make the vector reallocate.
    for (std::size_t i = 0; i < n; ++i) {
        AnimatorComponent* a = l.items[i];
        if (!a) continue;
        try {
            a->animator_.Update(dt);
        } catch (const std::exception& e) {
            // Logged per animator, so one that throws does not keep the rest from updating.
            Log::Error("{0}: {1}", a->DebugPath(), e.what());
        }
    }
    if (--l.walking == 0 && l.dirty) {
        std::erase(l.items, nullptr);
        for (std::size_t i = 0; i < l.items.size(); ++i) l.items[i]->slot_ = static_cast<int>(i);
        l.dirty = false;
    }
}

std::size_t AnimatorComponent::LiveCount() {
    std::size_t n = 0;
    // Slots nulled during a walk are not counted.
    for (auto* a : Live().items) n += a != nullptr;
    return n;
}

// The system's callback holds the lasting reference to the token. When that entry goes, the weak
// pointer expires and the next enable installs a new system.
void AnimatorComponent::EnsureSystem(Engine& engine) {
    if (!InstalledToken().expired()) return;
    auto token = std::make_shared<SystemToken>();
    InstalledToken() = token;
    engine.AddSystem(Stage::Animation, kSystemName, [&engine, token] { UpdateAll(engine.clock().deltaTime()); });
}

std::map<std::string, float> AnimationClipsOf(const AnimatorComponent& animator) {
    std::map<std::string, float> out;
    for (const auto& clip : animator.AnimationClips()) {
        // A map by name cannot hold both, so two clips named "Open" give an empty map and not a
        // partial one.
        if (!out.emplace(std::string(clip.name), clip.length).second) {
            Log::Error("{0}: two animation clips are named '{1}'", animator.DebugPath(), clip.name);
            return {};
        }
    }
    return out;
}

void RegisterAnimTypes() { TypeRegistry::Get().Component<AnimatorComponent>("Animator"); }

// Writing "controller" runs the path setter with its load and rebind, while "state" can only be
// read.
void AnimatorComponent::Reflect(Reflector<AnimatorComponent>& r) {
    r.Property<std::string>("controller", &AnimatorComponent::controller, &AnimatorComponent::controller)
        .Property<float>("speed", &AnimatorComponent::speed, &AnimatorComponent::speed)
        .ReadOnly<std::string>("state", &AnimatorComponent::stateName);
}

}  // namespace engine
