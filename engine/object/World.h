#pragma once
// The World holds the loaded scenes and runs the object lifecycle: activation in two passes
// (created for the whole subtree, then enabled), pending started steps, the per-frame, late and
// fixed-step lists in execution order, destruction (handles null at once, memory freed at frame end).

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/routine/RoutineScheduler.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene {
public:
    Scene(World& world, std::string name, bool persistent) : world_(world), name_(std::move(name)), persistent_(persistent) {}
    ~Scene();
    const std::string& name() const { return name_; }
    bool persistent() const { return persistent_; }
    int buildIndex() const { return buildIndex_; }
    void buildIndex(int i) { buildIndex_ = i; }
    World& world() const { return world_; }
    std::size_t rootCount() const { return roots_.size(); }
    GameObject* GetRoot(std::size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
    /// An object by path from the roots ("Root/Child"), active or not.
    GameObject* Find(std::string_view path) const;

private:
    friend class World;
    friend class GameObject;
    World& world_;
    std::string name_;
    bool persistent_;
    int buildIndex_ = -1;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

class World {
public:
    explicit World(RoutineScheduler& routines);
    ~World();

    RoutineScheduler& routines() { return routines_; }

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    /// Destroys every object of the active scene and starts an empty one with this name.
    Scene& ReplaceActiveScene(std::string name);
    /// A scene that is not yet active: objects are built into it (inside BeginBuild/EndBuild).
    std::unique_ptr<Scene> NewDetachedScene(std::string name);
    /// Destroys the active scene's objects and makes `scene` the active one (its callbacks follow in EndBuild).
    Scene& ActivateDetachedScene(std::unique_ptr<Scene> scene);
    /// Drops a detached scene whose build failed; no callbacks have run on its objects.
    void DiscardDetachedScene(std::unique_ptr<Scene> scene);

    /// A new active object at the root of `scene` (the active scene by default) or under `parent`.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr, Scene* scene = nullptr);
    /// Moves a root object into the persistent scene so that it survives scene loads.
    void DontDestroyOnLoad(GameObject& root);

    /// Destroys an object and its subtree, or one component: disabled, then destroyed steps, handles null at once.
    void Destroy(Object* target);

    /// While building (scene activation, instantiation) no callbacks run; EndBuild runs them for `roots`.
    void BeginBuild();
    void EndBuild(const std::vector<GameObject*>& roots);
    bool building() const { return buildDepth_ > 0; }

    // Frame steps, in the order the engine calls them.
    void RunPendingStarts();
    void RunFixedStep();
    void RunFrame();
    void RunLateFrame();
    void CollectGarbage();

    /// Visits every object of the active then the persistent scene, depth-first, parents first.
    void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive = true) const;
    GameObject* FindByName(std::string_view name, bool includeInactive = false) const;
    GameObject* FindWithTag(std::string_view tag) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Called by GameObject and Component.
    void AttachComponent(GameObject& owner, std::unique_ptr<Component> c, std::uint32_t hooks, int order);
    void SetActive(GameObject& go, bool on);
    void SetEnabled(Component& c, bool on);
    void SetParent(GameObject& go, GameObject* newParent, bool worldPositionStays);

    /// Number of components in the per-frame list (for tests and benchmarks).
    std::size_t frameListSize() const;

private:
    struct HookList {
        std::vector<Component*> items;
        bool dirty = false;
    };
    void Activate(const std::vector<GameObject*>& objs);
    void Deactivate(const std::vector<GameObject*>& objs);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void Register(Component& c);
    void Unregister(Component& c);
    void SortHooks(HookList& list, int slot);
    template <class F> void RunHook(HookList& list, int slot, F&& call);
    void Call(Component& c, void (Component::*hook)(), const char* what);
    void CollectActive(GameObject& go, std::vector<GameObject*>& out);
    std::unique_ptr<GameObject> Detach(GameObject& go);

    RoutineScheduler& routines_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    HookList hooks_[3];
    int iterating_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::unique_ptr<Scene>> deadScenes_;
    int buildDepth_ = 0;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachObject([&](GameObject& go) {
        if (!found && (includeInactive || go.activeInHierarchy())) found = go.GetComponent<T>();
    }, includeInactive);
    return found;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    ForEachObject([&](GameObject& go) {
        if (includeInactive || go.activeInHierarchy())
            for (auto* t : go.GetComponents<T>()) out.push_back(t);
    }, includeInactive);
    return out;
}

/// The world of the running engine (set by the engine; tests make their own).
World*& CurrentWorld();

}  // namespace engine
