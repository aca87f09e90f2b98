/*
 * Keeps a physics world in step with the scene's components and carries its results back.
 * Components register through Add, which only marks the system dirty; Sync then creates missing
 * bodies and colliders and pushes changed poses, layers, scales and sort keys into the world.
 * FixedStep syncs, steps, writes moved bodies back to their transforms and then delivers the
 * trigger reports queued on the way. The Physics2D queries at the end sync first too, so they see
 * moves made since the last step. World objects are tied to components by id, which ColliderOf
 * turns back into a pointer.
 */
#include "engine/physics/PhysicsSystem2D.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <exception>
#include <memory>
#include <utility>

namespace engine {
namespace {

// Set by the constructor and cleared by the destructor. Current() checks its engine before giving
// it out.
PhysicsSystem2D* gCurrent = nullptr;

// P is the Pose of either component. The rotation is the z Euler angle in degrees; depth and tilt
// are left out.
template <class P>
P ReadPose(const GameObject& go) {
    const Transform& t = go.transform();
    Vec3 p = t.position();
    return {{p.x, p.y}, t.rotation().EulerAngles().z};
}

Vec2 Scale2(const GameObject& go) {
    Vec3 s = go.transform().lossyScale();
    return {s.x, s.y};
}

// A negative scale mirrors the offset and points, but sizes and radius use its magnitude. With k =
// (-2, 3), offset (1, 1) becomes (-2, 3), size (1, 1) becomes (2, 3) and radius 0.5 becomes 1.5.
ColliderShape2D Scaled(ColliderShape2D s, Vec2 k) {
    s.offset = {s.offset.x * k.x, s.offset.y * k.y};
    s.size = {s.size.x * std::abs(k.x), s.size.y * std::abs(k.y)};
    s.radius *= std::max(std::abs(k.x), std::abs(k.y));
    for (Vec2& p : s.points) p = {p.x * k.x, p.y * k.y};
    return s;
}

// Compares on the circle: 350 and -10 differ by 360, which folds to 0 and counts as equal, while 1
// and 359 fold to 2 and do not.
bool SameAngle(float a, float b) {
    float d = std::fmod(std::abs(a - b), 360.f);
    return std::min(d, 360.f - d) < 1e-4f;
}

}  // namespace

PhysicsSystem2D::PhysicsSystem2D(Engine& engine) : engine_(engine) {
    assert(!gCurrent && "one physics system at a time");
    gCurrent = this;
    // The callbacks only queue keys. Game code runs later, from FixedStep, when the world is no
    // longer stepping.
    world_.OnTriggerEnter([this](const TriggerEvent2D& e) { reports_.push_back({true, e.keyA, e.keyB}); });
    world_.OnTriggerExit([this](const TriggerEvent2D& e) { reports_.push_back({false, e.keyA, e.keyB}); });
}

PhysicsSystem2D::~PhysicsSystem2D() {
    // The world goes with us; components that outlive it (engine teardown) must not reach back.
    for (Collider2D* c : colliders_) {
        c->system_ = nullptr;
        c->id_ = {};
        c->ownBody_ = {};
        c->attachedRigidbody_.Reset();
    }
    for (Rigidbody2D* rb : bodies_) {
        rb->system_ = nullptr;
        rb->id_ = {};
    }
    if (gCurrent == this) gCurrent = nullptr;
}

// A system that belongs to another engine than the running one counts as none.
PhysicsSystem2D* PhysicsSystem2D::Current() {
    return gCurrent && Engine::TryGet() == &gCurrent->engine_ ? gCurrent : nullptr;
}

// Installs the system on first need, so a component or query needs no setup call. Null means that
// no engine is running.
PhysicsSystem2D* PhysicsSystem2D::Acquire() {
    Engine* e = Engine::TryGet();
    if (!e) return nullptr;
    if (!Current()) InstallPhysicsSystem(*e);
    return Current();
}

// Creates nothing in the world yet. The next Sync sees dirty_ and builds the collider, by which
// time the object's other components may have been added too.
void PhysicsSystem2D::Add(Collider2D& c) {
    if (c.system_ == this) return;
    c.system_ = this;
    colliders_.push_back(&c);
    dirty_ = true;
}

// Unlike a disabled collider, which keeps its world objects, this one loses both its collider and
// its static body. A second call returns at once because system_ is null by then.
void PhysicsSystem2D::Remove(Collider2D& c) {
    if (c.system_ != this) return;
    std::erase(colliders_, &c);
    world_.DestroyCollider(c.id_);
    world_.DestroyBody(c.ownBody_);
    c.system_ = nullptr;
    c.id_ = {};
    c.ownBody_ = {};
    c.attachedRigidbody_.Reset();
}

void PhysicsSystem2D::Add(Rigidbody2D& rb) {
    if (rb.system_ == this) return;
    rb.system_ = this;
    bodies_.push_back(&rb);
    dirty_ = true;
}

void PhysicsSystem2D::Remove(Rigidbody2D& rb) {
    if (rb.system_ != this) return;
    std::erase(bodies_, &rb);
    // Its colliders go with the body; the next sync gives the survivors static bodies.
    world_.DestroyBody(rb.id_);
    rb.system_ = nullptr;
    rb.id_ = {};
    dirty_ = true;
}

SortKey2D PhysicsSystem2D::SortKeyOf(GameObject& go) const {
    if (sortKeyProvider) return sortKeyProvider(go);
    return {.z = go.transform().position().z};
}

// Attaches the collider to the right body, and may be called again at any time. It uses the first
// live Rigidbody2D on the same object that already has a body in the world, so Resolve must create
// the bodies before it calls this.
void PhysicsSystem2D::Build(Collider2D& c) {
    GameObject& go = c.gameObject();
    Rigidbody2D* rb = nullptr;
    for (auto& comp : go.components())
        if (auto* r = dynamic_cast<Rigidbody2D*>(comp.get()); r && r->alive() && r->system_ == this && world_.IsValid(r->id_)) {
            rb = r;
            break;
        }
    BodyId want;
    if (rb) {
        if (world_.IsValid(c.ownBody_)) world_.DestroyBody(c.ownBody_);  // takes the collider with it
        c.ownBody_ = {};
        want = rb->id_;
    } else {
        if (!world_.IsValid(c.ownBody_)) {
            // Recorded as the last known pose, so the next Sync doesn't take the new body for a
            // moved one.
            c.pose_ = ReadPose<Collider2D::Pose>(go);
            c.ownBody_ = world_.CreateBody({.type = BodyType2D::Static, .position = c.pose_.position, .rotation = c.pose_.rotation});
        }
        want = c.ownBody_;
    }
    c.attachedRigidbody_ = rb;
    // Already on the wanted body, so the collider and its contacts stay. It is made anew only when
    // the body changes, for example when a Rigidbody2D is enabled on an object that had a static
    // body.
    if (world_.IsValid(c.id_) && world_.GetBody(c.id_) == want) return;
    world_.DestroyCollider(c.id_);
    // Layer, scale and sort key are remembered as sent; Sync compares against them to find later
    // changes.
    c.layer_ = go.layer();
    c.scale_ = Scale2(go);
    c.sortKey_ = SortKeyOf(go);
    c.id_ = world_.CreateCollider(want, {.shape = Scaled(c.LocalShape(), c.scale_),
                                         .key = c.id(),
                                         .layer = c.layer_,
                                         .isTrigger = c.isTrigger_,
                                         .enabled = c.isActiveAndEnabled(),
                                         .sortKey = c.sortKey_});
}

void PhysicsSystem2D::Resolve() {
    dirty_ = false;
    // Bodies come first, since Build looks for a valid one. Existing bodies are skipped and keep
    // their motion.
    for (Rigidbody2D* rb : bodies_) {
        if (world_.IsValid(rb->id_)) continue;
        GameObject& go = rb->gameObject();
        rb->pose_ = ReadPose<Rigidbody2D::Pose>(go);
        rb->id_ = world_.CreateBody({.type = rb->bodyType_,
                                     .position = rb->pose_.position,
                                     .rotation = rb->pose_.rotation,
                                     .linearVelocity = rb->velocity_,
                                     .gravityScale = rb->gravityScale_,
                                     .mass = rb->mass_,
                                     .enabled = rb->Simulated()});
    }
    for (Collider2D* c : colliders_) Build(*c);
}

void PhysicsSystem2D::Sync() {
    // Sync calls the sort key provider, and a provider that queries physics would come back here.
    // The nested call returns at once, and Reset clears the flag on every way out, exceptions
    // included.
    if (syncing_) return;
    syncing_ = true;
    struct Reset { bool& flag; ~Reset() { flag = false; } } reset{syncing_};
    if (dirty_) Resolve();
    for (Rigidbody2D* rb : bodies_) {
        // A body that is not simulated keeps its old pose_, so a move made meanwhile is found here
        // once it is simulated again.
        if (!rb->Simulated() || !world_.IsValid(rb->id_)) continue;
        auto now = ReadPose<Rigidbody2D::Pose>(rb->gameObject());
        if (now == rb->pose_) continue;  // only game code moving the object moves the body
        world_.SetPosition(rb->id_, now.position);
        world_.SetRotation(rb->id_, now.rotation);
        rb->pose_ = now;
    }
    for (Collider2D* c : colliders_) {
        if (!c->isActiveAndEnabled()) continue;
        if (!world_.IsValid(c->id_)) {  // its body's Rigidbody2D went away
            Build(*c);
            continue;
        }
        GameObject& go = c->gameObject();
        // Layers change through GameObject::layer(int) without telling anyone: poll.
        if (go.layer() != c->layer_) world_.SetLayer(c->id_, c->layer_ = go.layer());
        // Also catches geometry changes: ShapeChanged sets the stored scale to NaN, which matches
        // nothing.
        if (Vec2 s = Scale2(go); !(s == c->scale_)) {
            c->scale_ = s;
            world_.SetShape(c->id_, Scaled(c->LocalShape(), s));
        }
        // Only a collider without a Rigidbody2D has its own body to move; the others follow the
        // body handled in the loop above.
        if (world_.IsValid(c->ownBody_)) {
            auto now = ReadPose<Collider2D::Pose>(go);
            if (!(now == c->pose_)) {
                world_.SetPosition(c->ownBody_, now.position);
                world_.SetRotation(c->ownBody_, now.rotation);
                c->pose_ = now;
            }
        }
        if (SortKey2D k = SortKeyOf(go); !(k == c->sortKey_)) world_.SetSortKey(c->id_, c->sortKey_ = k);
    }
}

void PhysicsSystem2D::FixedStep(float dt) {
    // Moves made by game code must reach the world before the step, or the bodies would step from
    // their old places.
    Sync();
    // The pose before the step is taken from the world, not from the transform, so the comparison
    // below sees only what the step did. A resting body then leaves its transform untouched.
    for (Rigidbody2D* rb : bodies_)
        if (world_.IsValid(rb->id_))
            rb->bodyPose_ = {world_.GetPosition(rb->id_), world_.GetRotation(rb->id_)};
    world_.Step(dt);
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->Simulated() || !world_.IsValid(rb->id_) || rb->bodyType_ == BodyType2D::Static) continue;
        Vec2 p = world_.GetPosition(rb->id_);
        float r = world_.GetRotation(rb->id_);
        bool moved = !(p == rb->bodyPose_.position), turned = !SameAngle(r, rb->bodyPose_.rotation);
        if (!moved && !turned) continue;
        Transform& t = rb->gameObject().transform();
        // The simulation is flat: the object's depth is kept here, and its x and y angles below.
        if (moved) t.position({p.x, p.y, t.position().z});
        if (turned) {
            Vec3 e = t.eulerAngles();
            t.eulerAngles({e.x, e.y, r});
        }
        // Read back instead of storing p and r, because the angle may change slightly on its way
        // through the transform. Sync compares exactly and would otherwise take that difference
        // for a move by game code.
        rb->pose_ = ReadPose<Rigidbody2D::Pose>(rb->gameObject());
    }
    std::vector<Report> batch;
    // Handlers may cause new reports. Those land in the emptied reports_ and wait for the next
    // step, while this loop runs over a list that no longer changes.
    batch.swap(reports_);
    for (const Report& r : batch) {
        // A collider removed since the report was queued resolves to null, and the report is
        // dropped for both sides.
        Ref<Collider2D> a(ColliderOf(r.keyA)), b(ColliderOf(r.keyB));
        if (!a || !b) continue;
        DeliverTrigger(*a.Get(), *b.Get(), r.enter);
        // Checked again, as the first delivery may have destroyed either collider.
        if (a && b) DeliverTrigger(*b.Get(), *a.Get(), r.enter);
    }
}

void PhysicsSystem2D::DeliverTrigger(Collider2D& self, Collider2D& other, bool enter) {
    // One component's handler may destroy the other collider; the components after it then get no
    // call instead of a dangling reference.
    Ref<Collider2D> otherRef(&other);
    DeliverToComponents(self.gameObject(), [&](Component& c) {
        if (Collider2D* o = otherRef.Get()) enter ? c.OnTriggerEntered(*o) : c.OnTriggerExited(*o);
    }, enter ? "trigger entered" : "trigger exited");
}

void PhysicsSystem2D::DeliverToComponents(GameObject& go, const std::function<void(Component&)>& call, const char* what) {
    // Each call may destroy or deactivate anything, this object included.
    Ref<GameObject> self(&go);
    // Handlers may add or remove components, which would upset a loop over the object's own list.
    // A component added during delivery is not called for this event.
    std::vector<Ref<Component>> targets;
    for (auto& c : go.components())
        if (c->alive()) targets.emplace_back(c.get());
    for (auto& t : targets) {
        GameObject* g = self.Get();
        // Once the object is gone or inactive the remaining components hear nothing, even if they
        // are still alive.
        if (!g || !g->activeInHierarchy()) return;
        Component* c = t.Get();
        if (!c) continue;
        // An exception from one component is logged and the next one still gets its call.
        try {
            call(*c);
        } catch (const std::exception& e) {
            Log::Error("{0} ({1}): {2}", c->DebugPath(), what, e.what());
        }
    }
}

// Without a screen-to-world hook, or when it returns nothing, the press is ignored.
void PhysicsSystem2D::DispatchPointerPress() {
    if (!screenToWorld || !Input::GetMouseButtonDown(0)) return;
    Vec3 m = Input::mousePosition();
    std::optional<Vec2> at = screenToWorld({m.x, m.y});
    if (!at) return;
    // The pick must use this frame's positions, not those of the last fixed step.
    Sync();
    Collider2D* c = ColliderOf(world_.ColliderUnderPointer(*at).key);
    if (!c) return;
    DeliverToComponents(c->gameObject(), [](Component& comp) { comp.OnColliderMouseDown(); }, "collider mouse down");
}

// Key 0 means no hit. The lookup by id also gives null for a destroyed object, and the system_
// test turns away colliders not registered here.
Collider2D* PhysicsSystem2D::ColliderOf(std::uint64_t key) const {
    auto* c = key ? dynamic_cast<Collider2D*>(ObjectTable::Find(key)) : nullptr;
    return c && c->system_ == this ? c : nullptr;
}

// ---- Installation and registration ----

void InstallPhysicsSystem(Engine& engine) {
    if (gCurrent && &gCurrent->engine() == &engine) return;
    InstallInputSystem(engine);  // the press dispatch reads this frame's input
    // Both stage callbacks share ownership, so the system lives as long as the engine keeps either
    // of them.
    auto system = std::make_shared<PhysicsSystem2D>(engine);
    engine.AddSystem(Stage::Input, "physics", [system] { system->DispatchPointerPress(); });
    engine.AddSystem(Stage::Physics, "physics", [system, &engine] { system->FixedStep(engine.clock().fixedDeltaTime()); });
    // Components enabled before the system existed (it was removed and made again).
    engine.world().ForEachObject([&](GameObject& go) {
        for (auto& c : go.components()) {
            if (!c->alive() || !c->isActiveAndEnabled()) continue;
            if (auto* col = dynamic_cast<Collider2D*>(c.get())) system->Add(*col);
            else if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get())) system->Add(*rb);
        }
    }, false);
}

void RegisterPhysicsTypes() {
    auto& r = TypeRegistry::Get();
    r.Enum<BodyType2D>("RigidbodyType2D", {{"Static", 0}, {"Kinematic", 1}, {"Dynamic", 2}});
    r.Enum<ForceMode2D>("ForceMode2D", {{"Force", 0}, {"Impulse", 1}});
    r.Component<Rigidbody2D>("Rigidbody2D");
    r.Component<Collider2D>("Collider2D");
    r.Component<BoxCollider2D, Collider2D>("BoxCollider2D");
    r.Component<CircleCollider2D, Collider2D>("CircleCollider2D");
    r.Component<PolygonCollider2D, Collider2D>("PolygonCollider2D");
}

// ---- Physics2D facade ----

namespace {

// When the key no longer resolves, the result stays empty and tests false, so a caller never gets
// a hit point without a collider.
RaycastHit2D ToHit(const PhysicsSystem2D& s, const PhysicsHit2D& h) {
    RaycastHit2D out;
    out.collider = s.ColliderOf(h.key);
    if (!out.collider) return out;
    out.point = h.point;
    out.normal = h.normal;
    out.distance = h.distance;
    out.fraction = h.fraction;
    out.centroid = h.centroid;
    return out;
}

// Every spatial query goes through here, so an object moved a moment ago is found at its new
// place.
PhysicsSystem2D* Synced() {
    PhysicsSystem2D* s = PhysicsSystem2D::Acquire();
    if (s) s->Sync();
    return s;
}

}  // namespace

Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }
GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

RaycastHit2D Physics2D::RayCast2D(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    PhysicsSystem2D* s = Synced();
    return s ? ToHit(*s, s->world().RayCast2D(origin, direction, distance, mask)) : RaycastHit2D{};
}

RaycastHit2D Physics2D::RayCast2D(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    // The bits are taken over unchanged: 16 selects layer 4 alone, and -1 sets all 32 bits and
    // selects every layer.
    return RayCast2D(origin, direction, distance, LayerMask{static_cast<std::uint32_t>(layerMask)});
}

// Relies on the world listing the top-drawn hit first.
Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) {
    auto all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, LayerMask mask) {
    std::vector<Collider2D*> out;
    if (PhysicsSystem2D* s = Synced())
        for (const PhysicsHit2D& h : s->world().OverlapPoint(point, mask))
            if (Collider2D* c = s->ColliderOf(h.key)) out.push_back(c);
    return out;
}

Collider2D* Physics2D::ColliderUnderPointer(Vec2 worldPoint) {
    PhysicsSystem2D* s = Synced();
    return s ? s->ColliderOf(s->world().ColliderUnderPointer(worldPoint).key) : nullptr;
}

// Without an engine this reports the default, and the setter below has no effect.
Vec2 Physics2D::gravity() {
    PhysicsSystem2D* s = PhysicsSystem2D::Acquire();
    return s ? s->world().Gravity() : Vec2{0, -9.81f};
}

void Physics2D::gravity(Vec2 g) {
    if (PhysicsSystem2D* s = PhysicsSystem2D::Acquire()) s->world().Gravity(g);
}

// The hook is stored in the system, so it needs a running engine and is lost with it. Colliders
// already built take their new keys at the next Sync.
void Physics2D::SetSortKeyProvider(std::function<SortKey2D(GameObject&)> provider) {
    if (PhysicsSystem2D* s = PhysicsSystem2D::Acquire()) s->sortKeyProvider = std::move(provider);
}

void Physics2D::SetScreenToWorld(std::function<std::optional<Vec2>(Vec2)> toWorld) {
    if (PhysicsSystem2D* s = PhysicsSystem2D::Acquire()) s->screenToWorld = std::move(toWorld);
}

// Does not sync, unlike the queries above: the caller sees the world as the last sync or step left
// it.
PhysicsWorld2D* Physics2D::world() {
    PhysicsSystem2D* s = PhysicsSystem2D::Acquire();
    return s ? &s->world() : nullptr;
}

}  // namespace engine
