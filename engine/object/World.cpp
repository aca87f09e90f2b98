/*
 * Owns the scenes and drives the life of their objects, from creation through activation and the
 * per-frame passes to destruction. Hooks may change the tree while it is being worked on, so flags
 * are set before hooks run, and Refs and repeated checks catch targets that have gone meanwhile.
 * An enabled component joins the hook lists at once, but the passes skip it until RunPendingStarts
 * has called its OnStarted. Destroyed objects lose their ids immediately and keep their memory
 * until CollectGarbage, which must therefore be called when no hook is running.
 */
#include "engine/object/World.h"

#include "engine/log/Log.h"
#include "engine/time/Activity.h"

#include <algorithm>
#include <exception>

namespace engine {

// Returned by reference so that callers can set the pointer as well as read it; it is null until
// then.
World*& CurrentWorld() {
    static World* w = nullptr;
    return w;
}

Scene::~Scene() = default;

// Tries the roots of a matching name in turn, so "Level/Door" is found even if only the second
// root called Level has a Door.
GameObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    auto head = path.substr(0, slash);
    for (auto& r : roots_) {
        if (!r->alive() || r->name() != head) continue;
        if (slash == std::string_view::npos) return r.get();
        if (auto* f = r->FindChild(path.substr(slash + 1))) return f;
    }
    return nullptr;
}

World::World(RoutineScheduler& routines)
    : routines_(routines),
      active_(std::make_unique<Scene>(*this, "", false)),
      persistent_(std::make_unique<Scene>(*this, "DontDestroyOnLoad", true)) {}

World::~World() {
    // Tear down without callbacks into half-destroyed state: destroy properly, then free.
    for (Scene* s : {active_.get(), persistent_.get()})
        while (!s->roots_.empty()) {
            GameObject* r = s->roots_.back().get();
            if (r->alive()) Destroy(r);
            else s->roots_.pop_back();
        }
    graveyard_.clear();
}

Scene& World::ReplaceActiveScene(std::string name) {
    // While Destroy runs hooks, the old scene is still the active one. A root that a hook creates
    // there is caught by a later pass of this loop.
    while (!active_->roots_.empty()) {
        GameObject* r = active_->roots_.back().get();
        if (r->alive()) Destroy(r);
        else active_->roots_.pop_back();
    }
    // Objects in the graveyard still point to this scene through scene_, so it is kept until
    // CollectGarbage.
    deadScenes_.push_back(std::move(active_));
    active_ = std::make_unique<Scene>(*this, std::move(name), false);
    return *active_;
}

std::unique_ptr<Scene> World::NewDetachedScene(std::string name) {
    return std::make_unique<Scene>(*this, std::move(name), false);
}

// Does not activate the new scene's objects: those made during a build stay inactive until
// EndBuild receives their roots.
Scene& World::ActivateDetachedScene(std::unique_ptr<Scene> scene) {
    while (!active_->roots_.empty()) {
        GameObject* r = active_->roots_.back().get();
        if (r->alive()) Destroy(r);
        else active_->roots_.pop_back();
    }
    deadScenes_.push_back(std::move(active_));
    active_ = std::move(scene);
    return *active_;
}

void World::DiscardDetachedScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    // Components whose created step never ran get no OnDestroyed, because Destroy checks created_.
    while (!scene->roots_.empty()) {
        GameObject* r = scene->roots_.back().get();
        if (r->alive()) Destroy(r);
        else scene->roots_.pop_back();
    }
    deadScenes_.push_back(std::move(scene));
}

GameObject* World::CreateObject(std::string name, GameObject* parent, Scene* scene) {
    auto go = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = go.get();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        // During a build the object stays inactive even under an active parent; EndBuild raises
        // the flag later.
        raw->activeInHierarchy_ = parent->activeInHierarchy_ && !building();
        parent->children_.push_back(std::move(go));
    } else {
        Scene* s = scene ? scene : active_.get();
        raw->scene_ = s;
        raw->activeInHierarchy_ = !building();
        s->roots_.push_back(std::move(go));
    }
    return raw;
}

void World::DontDestroyOnLoad(GameObject& go) {
    if (!go.alive()) return;
    if (go.parent_) {
        Log::Warn("DontDestroyOnLoad works on root objects only ('{0}').", go.Path());
        return;
    }
    if (go.scene_ == persistent_.get()) return;
    // Must come before scene_ changes, since Detach finds a root's list through it.
    auto owned = Detach(go);
    go.scene_ = persistent_.get();
    std::vector<GameObject*> stack{&go};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = persistent_.get();
        for (auto& c : o->children_) stack.push_back(c.get());
    }
    persistent_->roots_.push_back(std::move(owned));
}

std::unique_ptr<GameObject> World::Detach(GameObject& go) {
    auto& list = go.parent_ ? go.parent_->children_ : go.scene_->roots_;
    // From the back: a scene is freed root by root from its last, so each is found at once.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->get() == &go) {
            // Moved out first, so that the erase removes an empty pointer and does not free the
            // object.
            auto owned = std::move(*it);
            // The base of a reverse iterator lies one past its element. For the last of three
            // items it.base() is index 3, while next(it).base() is index 2, the item itself.
            list.erase(std::next(it).base());
            return owned;
        }
    return nullptr;
}

// A std::exception ends only the hook that threw it; it is logged and the caller carries on with
// the next component.
void World::Call(Component& c, void (Component::*hook)(), const char* what) {
    try {
        (c.*hook)();
    } catch (const std::exception& e) {
        Log::Error("{0} ({1}): {2}", c.DebugPath(), what, e.what());
    }
}

void World::AttachComponent(GameObject& owner, std::unique_ptr<Component> c, std::uint32_t hooks, int order) {
    Component& ref = *c;
    ref.gameObject_ = &owner;
    ref.name(owner.name());  // a component answers to its object's name
    ref.hooks_ = hooks;
    ref.order_ = order;
    // The object owns the component before any hook runs, so OnCreated can already find it with
    // GetComponent.
    owner.components_.push_back(std::move(c));
    // The created step is left to Activate, which runs it when the object first becomes active.
    if (building() || !owner.activeInHierarchy_) return;
    ref.created_ = true;
    Call(ref, &Component::OnCreated, "created");
    // OnCreated may have destroyed the component or its object, or switched either off.
    if (ref.alive() && ref.enabled_ && owner.alive() && owner.activeInHierarchy_) EnableComponent(ref);
}

// Lists parents before their children and leaves out the whole subtree of an object whose own
// switch is off. It reads activeSelf_ because callers set activeInHierarchy_ from the result.
void World::CollectActive(GameObject& go, std::vector<GameObject*>& out) {
    if (!go.alive() || !go.activeSelf_) return;
    out.push_back(&go);
    for (auto& c : go.children_) CollectActive(*c, out);
}

void World::Activate(const std::vector<GameObject*>& objs) {
    // Created for everyone first, so that every static instance is set before any enabled step reads it.
    std::vector<Ref<GameObject>> refs(objs.begin(), objs.end());
    for (auto& r : refs) {
        // A hook of an earlier object may have destroyed or deactivated this one, so both are
        // checked when its turn comes.
        GameObject* go = r.Get();
        if (!go || !go->activeInHierarchy_) continue;
        // Indexed because a hook that adds a component can reallocate the vector.
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.alive() && !c.created_) {
                c.created_ = true;
                Call(c, &Component::OnCreated, "created");
            }
            // Components not reached yet keep created_ false and get their created step at the
            // next activation.
            if (!go->alive() || !go->activeInHierarchy_) break;
        }
    }
    for (auto& r : refs) {
        GameObject* go = r.Get();
        if (!go || !go->activeInHierarchy_) continue;
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            // A hook may have enabled this component already; enabledState_ keeps OnEnabled from
            // running twice.
            if (c.alive() && c.created_ && c.enabled_ && !c.enabledState_) EnableComponent(c);
            if (!go->alive() || !go->activeInHierarchy_) break;
        }
    }
}

void World::Deactivate(const std::vector<GameObject*>& objs) {
    std::vector<Ref<GameObject>> refs(objs.begin(), objs.end());
    for (auto& r : refs) {
        GameObject* go = r.Get();
        if (!go) continue;
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (!c.alive()) continue;
            // Also done for components that are switched off, since StartRoutine asks only for an
            // active object.
            routines_.StopAll(c.id());
            if (c.enabledState_) DisableComponent(c);
        }
    }
}

void World::EnableComponent(Component& c) {
    // Set before the hooks, so that a hook which switches the component off again reaches
    // DisableComponent.
    c.enabledState_ = true;
    Register(c);
    if (!c.firstEnabledDone_) {
        c.firstEnabledDone_ = true;
        Call(c, &Component::OnFirstEnabled, "first enabled");
        // If OnFirstEnabled switched the component off, OnEnabled would otherwise follow its
        // OnDisabled.
        if (!c.alive() || !c.enabledState_) return;
    }
    Call(c, &Component::OnEnabled, "enabled");
    // A component enabled twice before the next RunPendingStarts is queued twice; the second entry
    // is skipped there because started_ is set.
    if (c.alive() && !c.started_) pendingStarts_.emplace_back(&c);
}

void World::DisableComponent(Component& c) {
    // Cleared before the hook, so that an OnDisabled which deactivates its own object does not
    // cause a second OnDisabled.
    c.enabledState_ = false;
    Unregister(c);
    Call(c, &Component::OnDisabled, "disabled");
}

void World::SetActive(GameObject& go, bool on) {
    if (go.activeSelf_ == on) return;
    Activity::Note();
    go.activeSelf_ = on;
    bool parentActive = go.parent_ ? go.parent_->activeInHierarchy_ : true;
    // Only the object's own switch changes here. It takes effect when the parent is activated or
    // the build ends, as CollectActive reads it then.
    if (building() || !parentActive) return;
    std::vector<GameObject*> changed;
    if (on) {
        CollectActive(go, changed);
        // Raised for the whole subtree before the first hook, so that no hook sees it half active.
        for (auto* o : changed) o->activeInHierarchy_ = true;
        Activate(changed);
    } else {
        go.activeSelf_ = true;  // collect the subtree as it was active
        CollectActive(go, changed);
        go.activeSelf_ = false;
        // Lowered before OnDisabled runs, so that StartRoutine refuses a routine asked for there.
        for (auto* o : changed) o->activeInHierarchy_ = false;
        Deactivate(changed);
    }
}

void World::SetEnabled(Component& c, bool on) {
    if (c.enabled_ == on) return;
    c.enabled_ = on;
    GameObject& go = *c.gameObject_;
    if (building() || !go.activeInHierarchy_) return;
    if (on) {
        // Happens when a hook enables a component of an object that is already flagged active but
        // that Activate has not reached yet.
        if (!c.created_) {
            c.created_ = true;
            Call(c, &Component::OnCreated, "created");
        }
        if (c.alive() && c.enabled_ && !c.enabledState_) EnableComponent(c);
    } else if (c.enabledState_) {
        DisableComponent(c);
    }
}

void World::SetParent(GameObject& go, GameObject* newParent, bool worldPositionStays) {
    if (newParent == go.parent_) return;
    // A cycle would cut the subtree off from the roots and make walks along parent_ endless.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == &go) {
            Log::Warn("Cannot parent '{0}' under its own descendant.", go.Path());
            return;
        }
    // World values depend on the parent chain, so they are read before parent_ changes. Detach
    // needs the old parent_ too, to find the list that holds the object.
    Vec3 pos = go.transform_.position();
    Quat rot = go.transform_.rotation();
    Vec3 scale = go.transform_.lossyScale();
    bool wasActive = go.activeInHierarchy_;
    auto owned = Detach(go);
    go.parent_ = newParent;
    // An object that becomes a root stays in its own scene, which need not be the active one.
    Scene* scene = newParent ? newParent->scene_ : (go.scene_ ? go.scene_ : active_.get());
    if (newParent) newParent->children_.push_back(std::move(owned));
    else scene->roots_.push_back(std::move(owned));
    std::vector<GameObject*> stack{&go};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = scene;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
    if (worldPositionStays) {
        go.transform_.position(pos);
        go.transform_.rotation(rot);
        Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        // World scale 6 under a parent scale of 2 gives a local scale of 3. Where the parent's
        // scale is 0, the world value is stored undivided.
        go.transform_.localScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    if (building()) return;
    bool nowActive = go.activeSelf_ && (newParent ? newParent->activeInHierarchy_ : true);
    // A move between two active parents, or two inactive ones, runs no hooks.
    if (nowActive == wasActive) return;
    std::vector<GameObject*> changed;
    bool self = go.activeSelf_;
    go.activeSelf_ = true;
    CollectActive(go, changed);
    go.activeSelf_ = self;
    for (auto* o : changed) o->activeInHierarchy_ = nowActive;
    if (nowActive) Activate(changed);
    else Deactivate(changed);
}

void World::Destroy(Object* target) {
    if (!target || !target->alive()) return;
    if (auto* c = dynamic_cast<Component*>(target)) {
        // A hook may ask again for a destruction already under way, and components of a dying
        // object are left to the object's own passes below.
        if (c->destroying_ || c->gameObject_->destroying_) return;
        c->destroying_ = true;
        routines_.StopAll(c->id());
        if (c->enabledState_) DisableComponent(*c);
        if (c->created_ && c->alive()) Call(*c, &Component::OnDestroyed, "destroyed");
        // OnDestroyed may have destroyed the whole object, which has then invalidated this
        // component as well.
        if (!c->alive()) return;
        // The object can still be active, so the hooks above may have started new routines. They
        // must be stopped before Invalidate sets the id to 0.
        routines_.StopAll(c->id());
        Unregister(*c);
        auto& list = c->gameObject_->components_;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == c) {
                c->Invalidate();
                graveyard_.push_back(std::move(*it));
                list.erase(it);
                break;
            }
        return;
    }
    auto* go = dynamic_cast<GameObject*>(target);
    if (!go || go->destroying_) return;
    std::vector<GameObject*> all;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        all.push_back(o);
        // Marked throughout the subtree before any hook runs, so that a hook destroying part of it
        // returns early.
        o->destroying_ = true;
        // Pushed in reverse so that children are popped in their own order, each followed by its
        // subtree.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    std::vector<Ref<GameObject>> refs(all.begin(), all.end());
    if (go->activeInHierarchy_) {
        std::vector<GameObject*> active;
        for (auto* o : all)
            if (o->activeInHierarchy_) active.push_back(o);
        for (auto* o : active) o->activeInHierarchy_ = false;
        Deactivate(active);
    }
    // Ids are cleared only in the next loop, so during these hooks the subtree's other objects can
    // still be reached through Refs.
    for (auto& r : refs) {
        GameObject* o = r.Get();
        if (!o) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (!c.alive() || c.destroying_) continue;
            c.destroying_ = true;
            if (c.created_) Call(c, &Component::OnDestroyed, "destroyed");
        }
    }
    for (auto& r : refs) {
        GameObject* o = r.Get();
        if (!o) continue;
        for (auto& cp : o->components_) {
            if (!cp->alive()) continue;
            routines_.StopAll(cp->id());
            Unregister(*cp);
            cp->Invalidate();
        }
        o->Invalidate();
    }
    // Descendants stay owned through children_ and are freed together with this object.
    if (auto owned = Detach(*go)) graveyard_.push_back(std::move(owned));
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild(const std::vector<GameObject*>& roots) {
    // Builds nest, and only the outermost call activates. Roots of inner builds must be in its
    // list, or lie below one that is.
    if (--buildDepth_ > 0) return;
    std::vector<GameObject*> objs;
    for (auto* r : roots) {
        if (!r || !r->alive()) continue;
        bool parentActive = r->parent_ ? r->parent_->activeInHierarchy_ : true;
        if (parentActive) CollectActive(*r, objs);
    }
    for (auto* o : objs) o->activeInHierarchy_ = true;
    Activate(objs);
}

void World::Register(Component& c) {
    for (int slot = 0; slot < 3; ++slot) {
        // Slots 0, 1 and 2 match the bits 1, 2 and 4 of HookBits, so a mask of 5 joins the frame
        // and fixed-step lists. A slot already held is not taken twice.
        if (!(c.hooks_ & (1u << slot)) || c.hookSlot_[slot] >= 0) continue;
        auto& list = hooks_[slot];
        c.hookSlot_[slot] = static_cast<int>(list.items.size());
        list.items.push_back(&c);
        // After orders 0 and 10, appending 5 needs a sort but another 10 does not. A null
        // neighbour needs no test, as Unregister has already marked the list dirty.
        if (list.items.size() > 1 && list.items[list.items.size() - 2] &&
            list.items[list.items.size() - 2]->order_ > c.order_)
            list.dirty = true;
    }
}

void World::Unregister(Component& c) {
    for (int slot = 0; slot < 3; ++slot) {
        int i = c.hookSlot_[slot];
        if (i < 0) continue;
        // Nulled, not erased, because a pass may be running over the list and the other
        // components' hookSlot_ values must stay right.
        hooks_[slot].items[static_cast<std::size_t>(i)] = nullptr;
        hooks_[slot].dirty = true;
        c.hookSlot_[slot] = -1;
    }
}

void World::SortHooks(HookList& list, int slot) {
    // Sorting during a pass would shift entries under its index, so the list stays dirty until a
    // later call.
    if (!list.dirty || iterating_) return;
    std::erase(list.items, nullptr);
    // Stable, so components of equal order run in the order in which they were registered.
    std::stable_sort(list.items.begin(), list.items.end(),
                     [](const Component* a, const Component* b) { return a->order_ < b->order_; });
    for (std::size_t i = 0; i < list.items.size(); ++i) list.items[i]->hookSlot_[slot] = static_cast<int>(i);
    list.dirty = false;
}

template <class F>
void World::RunHook(HookList& list, int slot, F&& call) {
    SortHooks(list, slot);
    ++iterating_;
    // Indexed: components enabled during the pass are appended and skipped until started.
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        // Null where a component was disabled or destroyed earlier in the pass.
        Component* c = list.items[i];
        if (c && c->started_) call(*c);
    }
    --iterating_;
}

void World::RunPendingStarts() {
    // Taken out as a batch, so that a component enabled by an OnStarted hook waits for the next
    // call.
    auto batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& r : batch) {
        Component* c = r.Get();
        // A component that is disabled now is dropped from the queue; EnableComponent adds it
        // again later.
        if (!c || c->started_ || !c->enabledState_) continue;
        c->started_ = true;
        Call(*c, &Component::OnStarted, "started");
    }
}

void World::RunFixedStep() {
    RunHook(hooks_[2], 2, [this](Component& c) { Call(c, &Component::OnFixedStep, "fixed step"); });
}

void World::RunFrame() {
    RunHook(hooks_[0], 0, [this](Component& c) { Call(c, &Component::OnFrame, "frame"); });
}

void World::RunLateFrame() {
    RunHook(hooks_[1], 1, [this](Component& c) { Call(c, &Component::OnLateFrame, "late frame"); });
}

void World::CollectGarbage() {
    for (int s = 0; s < 3; ++s) SortHooks(hooks_[s], s);
    // Plain pointers to destroyed objects dangle from here on, whereas Refs have read null since
    // the destruction.
    graveyard_.clear();
    deadScenes_.clear();
}

std::size_t World::frameListSize() const {
    std::size_t n = 0;
    // Nulls are components unregistered since the last sort.
    for (auto* c : hooks_[0].items) n += c != nullptr;
    return n;
}

void World::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    std::vector<GameObject*> stack;
    // The active scene comes before the persistent one, which decides the first match in the
    // searches below. Detached scenes are not visited.
    for (Scene* s : {active_.get(), persistent_.get()}) {
        for (auto it = s->roots_.rbegin(); it != s->roots_.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // Skipping an inactive object skips its subtree too.
            if (!o->alive() || (!includeInactive && !o->activeInHierarchy_)) continue;
            fn(*o);
            // Read after the callback, so children that it adds are visited as well.
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
        }
    }
}

GameObject* World::FindByName(std::string_view name, bool includeInactive) const {
    GameObject* found = nullptr;
    // The walk has no early exit, so the test on found is what keeps the first match.
    ForEachObject([&](GameObject& o) { if (!found && o.name() == name) found = &o; }, includeInactive);
    return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) { if (!found && o.tag() == tag) found = &o; }, false);
    return found;
}

}  // namespace engine
