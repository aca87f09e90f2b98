/*
 * Binds one tween manager to the running engine and turns calls on game objects into tweens. The
 * helpers fetch the manager, which is installed on first use, then pair an accessor with a target
 * key and liveness test. The installed system advances that manager with the engine clock's delta
 * time in the tween stage. The authored component takes the same path from data: it resolves a
 * property name to an accessor, creates the tween, then applies its settings. A process-wide
 * service holds the engine and manager together, so a change of engine replaces the manager.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflection.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Engine.h"

#include <map>
#include <string>
#include <utility>
#include <vector>
#include <memory>

namespace engine {
namespace {

// The engine pointer records which engine the manager was built for; the two are set together and
// compared before use.
struct TweenService {
    Engine* engine = nullptr;
    std::unique_ptr<TweenManager> manager;
};

TweenService& Service() {
    static TweenService s;
    return s;
}

}  // namespace

// Repeating the call for the same engine does nothing, which avoids a second system that would
// advance the tweens twice a frame. A different engine gets a new manager, and the old one is
// destroyed with its tweens.
void InstallTweenSystem(Engine& engine) {
    auto& s = Service();
    if (s.engine == &engine && s.manager) return;
    s.engine = &engine;
    s.manager = std::make_unique<TweenManager>();
    engine.AddSystem(Stage::Tween, "tweens", [&engine] {
        auto& svc = Service();
        // The engine check makes a system registered with an earlier engine idle once another
        // engine owns the service.
        if (svc.engine == &engine && svc.manager) svc.manager->Update(engine.clock().deltaTime());
    });
}

TweenManager& Tweens::Manager() {
    Engine& e = Engine::Get();
    if (Service().engine != &e || !Service().manager) InstallTweenSystem(e);
    return *Service().manager;
}

// The key is the object's address, used for matching. Liveness goes through the id instead, so a
// destroyed object is never dereferenced to find out whether it still exists.
TweenTarget Tweens::Target(const Object& o) {
    ObjectId id = o.id();
    return {&o, [id] { return ObjectTable::Find(id) != nullptr; }};
}

Tween Tweens::Move(GameObject& go, Vec3 to, float s) {
    return Manager().To(tween_access::WorldPosition(&go.transform()), to, s, Target(go));
}
Tween Tweens::MoveX(GameObject& go, float x, float s) {
    return Manager().To(tween_access::AxisX(tween_access::WorldPosition(&go.transform())), x, s, Target(go));
}
Tween Tweens::MoveY(GameObject& go, float y, float s) {
    return Manager().To(tween_access::AxisY(tween_access::WorldPosition(&go.transform())), y, s, Target(go));
}
Tween Tweens::LocalMove(GameObject& go, Vec3 to, float s) {
    return Manager().To(tween_access::LocalPosition(&go.transform()), to, s, Target(go));
}
Tween Tweens::Scale(GameObject& go, Vec3 to, float s) {
    return Manager().To(tween_access::LocalScale(&go.transform()), to, s, Target(go));
}
Tween Tweens::Rotate(GameObject& go, Vec3 eulerTo, float s) {
    return Manager().RotateTo(tween_access::WorldRotation(&go.transform()), eulerTo, s, Target(go));
}
Tween Tweens::PunchScale(GameObject& go, Vec3 punch, float s, int vibrato, float elasticity) {
    return Manager().Punch(tween_access::LocalScale(&go.transform()), punch, s, vibrato, elasticity, Target(go));
}
// The owner supplies only the key and the lifetime; the value itself is reached through the two
// functions.
Tween Tweens::Float(const Object& owner, std::function<float()> get, std::function<void(float)> set, float to, float s) {
    return Manager().To(Accessor<float>{std::move(get), std::move(set)}, to, s, Target(owner));
}

void AuthoredTween::OnFirstEnabled() {
    // Made at once (paused unless autoPlay) so that it can be played through its id.
    GetTween();
}

// The target may be another object that outlives this component, so its death alone would not stop
// the tween.
void AuthoredTween::OnDestroyed() { tween_.Kill(); }

// Returns the existing tween while its handle is valid, otherwise builds one from the current
// fields. The handle is stored only on success, so after a failure the next call tries again.
Tween AuthoredTween::GetTween() {
    if (tween_.IsValid()) return tween_;
    GameObject* go = target ? target.Get() : &gameObject();
    if (!go) return {};
    TweenManager& m = Tweens::Manager();
    TweenTarget t = Tweens::Target(*go);
    std::string err;
    Tween tw;
    // A failed conversion falls through the remaining branches with its message in err. For
    // "position" with an unsuitable end value, the err.empty() tests then keep that message from
    // being replaced by "unknown property".
    auto vec3 = [&](Vec3& out) { return FromValue(endValue, out, err); };
    Vec3 v3;
    if (property == "position" && vec3(v3)) tw = m.To(tween_access::WorldPosition(&go->transform()), v3, duration, t);
    else if (property == "localPosition" && vec3(v3)) tw = m.To(tween_access::LocalPosition(&go->transform()), v3, duration, t);
    else if (property == "localScale" && vec3(v3)) tw = m.To(tween_access::LocalScale(&go->transform()), v3, duration, t);
    else if (property == "rotation" && vec3(v3)) tw = m.RotateTo(tween_access::WorldRotation(&go->transform()), v3, duration, t);
    else if (auto dot = property.find('.'); dot != std::string::npos && err.empty()) {
        // A reflected field of a component on the target, read and written by name.
        const TypeInfo* type = TypeRegistry::Get().Find(property.substr(0, dot));
        // The split is at the first dot: "A.b.c" gives type "A" and field "b.c".
        std::string field = property.substr(dot + 1);
        Component* comp = nullptr;
        if (type)
            for (auto& c : go->components())
                if (auto* ct = TypeRegistry::Get().TypeOf(c.get()); ct && ct->IsA(*type)) { comp = c.get(); break; }
        // An unregistered type name also ends here, since the search is then skipped. A derived
        // component satisfies a base type name, and the first match wins.
        if (!comp) {
            Log::Error("{0}: tween '{1}': no {2} on '{3}'", DebugPath(), id, property.substr(0, dot), go->name());
            return {};
        }
        // The accessors outlive this call, so they hold a Ref and look the component up on each
        // use. Once it is gone, reads give a default value and writes do nothing.
        Ref<Component> ref(comp);
        // The field's present value decides which kind of tween is made; the end value must then
        // convert to that kind.
        auto current = GetField(*comp, field);
        if (!current) {
            Log::Error("{0}: tween '{1}': {2} has no field '{3}'", DebugPath(), id, type->name, field);
            return {};
        }
        auto setter = [ref, field](const Value& v) {
            std::string e;
            if (auto* c = ref.Get()) (void)SetField(*c, field, v, e);
        };
        // The key here is the component, not its game object, so killing by the game object's key
        // does not match these tweens. In return, the tween's lifetime follows the component.
        TweenTarget ct = Tweens::Target(*comp);
        if (current->IsNumber()) {
            float end = 0;
            if (FromValue(endValue, end, err))
                tw = m.To(Accessor<float>{[ref, field] { auto* c = ref.Get(); auto v = c ? GetField(*c, field) : std::nullopt; return v ? static_cast<float>(v->AsFloat()) : 0.f; },
                                          [setter](float f) { setter(Value(f)); }},
                          end, duration, ct);
        } else if (current->kind() == Value::Kind::Color) {
            Color end;
            if (FromValue(endValue, end, err))
                tw = m.To(Accessor<Color>{[ref, field] { auto* c = ref.Get(); auto v = c ? GetField(*c, field) : std::nullopt; return v && v->kind() == Value::Kind::Color ? v->AsColor() : Color{}; },
                                          [setter](Color col) { setter(Value(col)); }},
                          end, duration, ct);
        } else if (current->kind() == Value::Kind::Vec3) {
            if (vec3(v3))
                tw = m.To(Accessor<Vec3>{[ref, field] { auto* c = ref.Get(); auto v = c ? GetField(*c, field) : std::nullopt; return v && v->kind() == Value::Kind::Vec3 ? v->AsVec3() : Vec3{}; },
                                         [setter](Vec3 x) { setter(Value(x)); }},
                          v3, duration, ct);
        } else {
            err = "the field is not a number, vector or colour";
        }
    } else if (err.empty()) {
        err = "unknown property '" + property + "'";
    }
    // Catches failed conversions, unknown properties and unsupported field kinds, as well as an
    // inert handle returned by the manager.
    if (!tw.IsValid()) {
        Log::Error("{0}: tween '{1}': {2}", DebugPath(), id, err);
        return {};
    }
    // Settings can follow creation because the tween does not move until an update, and its start
    // value is read only after the delay.
    TweenSettings s;
    s.delay = delay;
    s.loops = loops;
    // Unrecognised loop or ease names fall back to defaults without an error.
    s.loopType = LoopTypeFromName(loopType).value_or(LoopType::Restart);
    s.ease = EaseFromName(ease).value_or(kDefaultEase);
    s.id = id;
    s.autoKill = autoKill;
    s.autoPlay = autoPlay;
    s.relative = relative;
    s.from = from;
    tw.Apply(s);
    tween_ = tw;
    return tw;
}

void AuthoredTween::Reflect(Reflector<AuthoredTween>& r) {
    r.Field("id", &AuthoredTween::id)
        .Field("target", &AuthoredTween::target)
        .Field("property", &AuthoredTween::property)
        .Field("endValue", &AuthoredTween::endValue)
        .Field("duration", &AuthoredTween::duration)
        .Field("delay", &AuthoredTween::delay)
        .Field("ease", &AuthoredTween::ease)
        .Field("loops", &AuthoredTween::loops)
        .Field("loopType", &AuthoredTween::loopType)
        .Field("autoPlay", &AuthoredTween::autoPlay)
        .Field("autoKill", &AuthoredTween::autoKill)
        .Field("relative", &AuthoredTween::relative)
        .Field("from", &AuthoredTween::from);
}

void RegisterTweenTypes() {
    auto& r = TypeRegistry::Get();
    r.Component<AuthoredTween>("AuthoredTween");
    // Easings are data too (a menu slide's curves): by their names, "OutQuad" and the like.
    std::vector<std::pair<std::string, int>> eases;
    // The loop needs the enumerators to run from 0 without gaps, with Count last; each name is
    // paired with its enumerator's own value.
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) eases.emplace_back(std::string(EaseName(static_cast<Ease>(i))), i);
    r.Enum<Ease>("Ease", std::move(eases));
}

}  // namespace engine
