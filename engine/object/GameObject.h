#pragma once
// A scene object: name, active flag, physics layer, tag, transform, ordered components and
// ordered children. Objects belong to a scene of the World; roots marked to survive loads
// move to the World's persistent scene.

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class World;

/// Hands a new component to its object and runs its created/enabled steps if the object is active.
void AttachComponentTo(GameObject& owner, std::unique_ptr<Component> c, std::uint32_t hooks, int order);

class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating runs created/enabled for the subtree at once; deactivating runs disabled and stops its routines.
    void SetActive(bool on);

    /// Physics layer index (see engine/object/Layers.h for names).
    int layer() const { return layer_; }
    void layer(int l) { layer_ = l; }
    const std::string& tag() const { return tag_; }
    void tag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }

    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    /// Reparents; with `worldPositionStays` the world position, rotation and scale are kept. Null makes it a root.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    /// Index among its parent's children (or its scene's roots).
    int siblingIndex() const;
    /// A descendant by a '/'-separated path of names ("Arm/Hand"), active or not.
    GameObject* FindChild(std::string_view path) const;
    /// "Root/Child/This".
    std::string Path() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    /// This object's and its descendants' components of type T, depth-first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T, class... Args> T* AddComponent(Args&&... args);

private:
    friend class World;
    friend class Scene;
    World& world_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
};

}  // namespace engine

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
        if (ch->alive())
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto& ch : children_)
        if (ch->alive())
            for (auto* t : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponentTo(*this, std::move(c), HookMaskOf<T>(), ExecutionOrderOf<T>());
    return raw;
}

}  // namespace engine
