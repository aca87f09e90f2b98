/*
 * Answers questions about the object tree by walking its own links, but hands changes of activity,
 * parent or components to the World, which has to run the lifecycle hooks for them.
 */
#include "engine/object/GameObject.h"

#include "engine/object/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string n) : world_(world), transform_(*this) { name(std::move(n)); }

GameObject::~GameObject() {
    // Children and components go first so that none outlives its owner.
    children_.clear();
    components_.clear();
}

void GameObject::SetActive(bool on) {
    if (alive()) world_.SetActive(*this, on);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (alive()) world_.SetParent(*this, newParent, worldPositionStays);
}

int GameObject::siblingIndex() const {
    // A root has no parent, so its place is looked up in its scene's list.
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

// Takes the first living child of each name and does not backtrack: of two children called Arm,
// only the first is searched for Hand.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->alive() && c->name() == part) { next = c.get(); break; }
        cur = next;
        // "Arm/Hand" leaves "Hand" after the first pass and nothing after the second, which ends
        // the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name() : name();
}

void AttachComponentTo(GameObject& owner, std::unique_ptr<Component> c, std::uint32_t hooks, int order) {
    owner.world().AttachComponent(owner, std::move(c), hooks, order);
}

}  // namespace engine
