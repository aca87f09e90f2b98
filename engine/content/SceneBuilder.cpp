/*
 * Turns parsed descriptions into live objects, and copies live objects, in two passes: first the
 * whole tree of objects and components is made, then field values are set. The split lets a field
 * refer to an object that comes later in the tree. For descriptions, the first pass fills a name
 * index and a queue of pending fields, and the second resolves reference paths through them.
 * Cloning needs no paths: it keeps a table from old to new objects and redirects references with
 * it. Instantiating and cloning run between BeginBuild and EndBuild, while a scene is built
 * detached and handed to the caller.
 */
#include "engine/content/SceneBuilder.h"

#include "engine/content/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/reflect/Reflection.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>

namespace engine {
namespace {

// Where a reference path starts. One of the two pointers is set, and which one it is selects the
// lookup rules in FindObjectInScope.
struct Scope {
    Scene* scene = nullptr;      // scene scope: paths from the roots
    GameObject* root = nullptr;  // template scope: "." is the root, paths go down from it
};

// The objects of one build by name under their parent, filled as they are made, so that a
// reference costs its path's depth instead of a walk over the scene per reference. Lookups
// keep Scene::Find's and GameObject::FindChild's answers: the first root of that name that
// holds the rest of the path, then the first child of each name on the way down.
class NameIndex {
public:
    // Must run in creation order, since the first entry wins among siblings of one name. Roots of
    // one name are all kept, because "A/B" may fail under the first "A" and succeed under the
    // second.
    void Add(GameObject& go) {
        if (!go.parent()) roots_[go.name()].push_back(&go);
        else children_.try_emplace({go.parent(), go.name()}, &go);
    }

    GameObject* FindFromRoots(std::string_view path) const {
        const auto slash = path.find('/');
        auto it = roots_.find(path.substr(0, slash));
        if (it == roots_.end()) return nullptr;
        for (GameObject* r : it->second) {
            if (slash == std::string_view::npos) return r;
            // There is no such retry below the roots: if a parent has two children "A" and only
            // the second holds "B", "A/B" under that parent finds nothing.
            if (GameObject* f = FindChild(*r, path.substr(slash + 1))) return f;
        }
        return nullptr;
    }

    // Takes one name per turn: "Arm/Hand" looks up "Arm" under the start, then "Hand" under that.
    // An empty path returns the start itself, so "Arm/" means the same as "Arm".
    GameObject* FindChild(const GameObject& from, std::string_view path) const {
        const GameObject* cur = &from;
        while (!path.empty() && cur) {
            const auto slash = path.find('/');
            auto it = children_.find({cur, path.substr(0, slash)});
            cur = it == children_.end() ? nullptr : it->second;
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        }
        return const_cast<GameObject*>(cur);
    }

private:
    // Views the name instead of owning it, so an indexed object's name must stay unchanged for as
    // long as the index is used.
    struct Key {
        const GameObject* parent;
        std::string_view name;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::string_view>()(k.name) ^ (std::hash<const void*>()(k.parent) * 31);
        }
    };
    // Together with std::equal_to<>, the is_transparent tag lets roots_ be searched by string_view
    // without making a std::string for each lookup.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> roots_;
    std::unordered_map<Key, GameObject*, KeyHash> children_;
};

// Points into the description, which therefore has to outlive SetFields. The path is only for
// error messages.
struct PendingFields {
    Component* component;
    const ComponentDesc* desc;
    std::vector<Scope> scopes;  // scopes[k] for entries with scope k
    std::string objectPath;
};

class Builder {
public:
    Builder(World& world, std::string file) : world_(world), file_(std::move(file)) {}

    // Creates the object, then its components, then its children, so a child finds its parent's
    // layer and transform already set. The scopes come by value: a template root adds a scope for
    // its own subtree and leaves its siblings' list as it was. With a scene at 0, a template used
    // in it is 1 and a template nested in that is 2.
    GameObject* Node(const ObjectDesc& d, GameObject* parent, Scene* scene, std::vector<Scope> scopes) {
        GameObject* go = world_.CreateObject(d.name, parent, parent ? nullptr : scene);
        index_.Add(*go);
        if (d.templateRoot) scopes.push_back({nullptr, go});
        if (d.active) go->SetActive(*d.active);
        // A child is in its parent's world unless it says otherwise.
        if (d.layer) go->layer(*d.layer);
        else if (parent) go->layer(parent->layer());
        if (d.tag) go->tag(*d.tag);
        // A world position depends on the parent's transform, which is final by now because
        // parents are finished before their children.
        if (d.position && d.positionInWorld) go->transform().position(*d.position);
        else if (d.position) go->transform().localPosition(*d.position);
        if (d.rotation) go->transform().localEulerAngles(*d.rotation);
        if (d.scale) go->transform().localScale(*d.scale);
        for (auto& cd : d.components) {
            Component* c = cd.typeInfo->addTo(*go);
            if (cd.enabled) c->enabled(*cd.enabled);
            // Keeps the whole scope list, since one component can mix entries: a value written in
            // the scene has scope 0, one from the template has scope 1.
            if (!cd.fields.empty()) pending_.push_back({c, &cd, scopes, go->Path()});
        }
        for (auto& ch : d.children) Node(ch, go, scene, scopes);
        return go;
    }

    // Call once, after the last Node call. It stops at the first failure and leaves the fields set
    // so far as they are, so the caller has to throw the tree away.
    bool SetFields(std::string& error) {
        for (auto& p : pending_) {
            for (auto& entry : p.desc->fields) {
                Value v = entry.value;
                std::string err;
                auto find = [&](const std::string& path, std::string& e) -> Object* {
                    // Each leading '^' is a reference handed into a template from one scope further out.
                    std::size_t up = path.find_first_not_of('^');
                    if (up == std::string::npos) up = path.size();
                    // A "^Door" written in scope 1 gives 1 - 1 = 0 and is looked up as "Door" in
                    // the scene. Surplus carets stop at scope 0. The clamp needs at least one
                    // scope, which both callers of Node ensure.
                    int k = std::clamp(entry.scope - static_cast<int>(up), 0, static_cast<int>(p.scopes.size()) - 1);
                    return FindInScope(p.scopes[static_cast<std::size_t>(k)], p.scopes.front(), p.component->gameObject(),
                                       path.substr(up), e);
                };
                if (!ResolveReferences(v, find, err) || !SetField(*p.component, entry.name, v, err)) {
                    error = file_ + ": " + p.objectPath + ": " + p.desc->type + "." + entry.name + ": " + err;
                    return false;
                }
            }
        }
        return true;
    }

private:
    // "Path:Type" names the first component of that registered type on the object, for fields
    // that hold components of any type (a list of components to enable, say).
    Object* FindInScope(const Scope& s, const Scope& outer, GameObject& self, const std::string& ref,
                        std::string& error) {
        const std::size_t colon = ref.rfind(':');
        // A colon before the last slash is part of an object name: "A:1/Door" is a plain path,
        // while "A/Door:Mover" asks for a component.
        if (colon == std::string::npos || (ref.rfind('/') != std::string::npos && colon < ref.rfind('/')))
            return FindObjectInScope(s, outer, self, ref, error);
        const std::string path = ref.substr(0, colon), type = ref.substr(colon + 1);
        GameObject* go = FindObjectInScope(s, outer, self, path, error);
        if (!go) return nullptr;
        for (auto& c : go->components())
            if (c->alive() && c->typeName() == type) return c.get();
        error = "no component '" + type + "' on '" + path + "'";
        return nullptr;
    }

    GameObject* FindObjectInScope(const Scope& s, const Scope& outer, GameObject& self, const std::string& path,
                                  std::string& error) {
        GameObject* found = nullptr;
        // Tested before the other forms, as "." in a template scope means the template's root
        // instead.
        if (s.scene && (path == "." || path.starts_with("./"))) {
            // In a scene, "." is the object the component is on.
            found = path == "." ? &self : index_.FindChild(self, path.substr(2));
        } else if (path.starts_with("/")) {
            // A leading slash leaves all templates and starts at the outermost scope: the scene's
            // roots, or the instantiated object when there is no scene. In that second case "/"
            // alone is the object itself.
            const Scope& o = outer;
            std::string rest = path.substr(1);
            found = o.scene ? index_.FindFromRoots(rest)
                            : (o.root ? (rest.empty() ? o.root : index_.FindChild(*o.root, rest)) : nullptr);
        } else if (s.root) {
            // Inside a template "./Arm" and "Arm" are the same path, both going down from the
            // root.
            if (path == ".") found = s.root;
            else found = index_.FindChild(*s.root, std::string_view(path).substr(path.starts_with("./") ? 2 : 0));
        } else if (s.scene) {
            found = index_.FindFromRoots(path);
        }
        if (!found) error = "no object '" + path + "'";
        return found;
    }

    World& world_;
    std::string file_;
    std::vector<PendingFields> pending_;
    NameIndex index_;
};

}  // namespace

// Returns null with error set when a field fails, after discarding the half-built scene with all
// its objects.
std::unique_ptr<Scene> SceneBuilder::BuildScene(World& world, const SceneDesc& desc, std::string& error) {
    auto scene = world.NewDetachedScene(desc.name);
    Builder b(world, desc.file);
    // The scene has to be the first scope, because entries with scope 0 and paths with a leading
    // slash resolve from index 0.
    std::vector<Scope> scopes{{scene.get(), nullptr}};
    for (auto& r : desc.roots) b.Node(r, nullptr, scene.get(), scopes);
    if (!b.SetFields(error)) {
        world.DiscardDetachedScene(std::move(scene));
        return nullptr;
    }
    return scene;
}

GameObject* SceneBuilder::Instantiate(World& world, const ObjectDesc& desc, GameObject* parent, std::string& error,
                                      const std::string& file) {
    world.BeginBuild();
    Builder b(world, file);
    // The new root opens the scope that the template's own references resolve from.
    ObjectDesc top = desc;
    // The flag makes Node push the first scope, as the list passed in is empty. The copy must live
    // until SetFields is done, because the pending fields point into it.
    top.templateRoot = true;
    GameObject* go = b.Node(top, parent, nullptr, {});
    if (!b.SetFields(error)) {
        // BeginBuild still needs its EndBuild on failure, here with an empty list since no object
        // is left to hand over.
        world.Destroy(go);
        world.EndBuild({});
        return nullptr;
    }
    world.EndBuild({go});
    // The object may have been destroyed by the time EndBuild returns, and then the caller gets
    // null.
    return go->alive() ? go : nullptr;
}

GameObject* SceneBuilder::Instantiate(World& world, const ObjectTemplate& tpl, GameObject* parent) {
    if (!tpl.desc) {
        Log::Error("{0}.json: needs parameters ({1}), so it can only be used from a scene or template that sets them",
                   tpl.assetPath(), tpl.source && !tpl.source->required.empty() ? tpl.source->required.front() : "");
        return nullptr;
    }
    std::string error;
    GameObject* go = Instantiate(world, *tpl.desc, parent, error, tpl.assetPath() + ".json");
    if (!go) Log::Error("{0}", error);
    return go;
}

// With no parent given, the copy becomes a sibling of the source. Local transforms are copied, so
// under another parent its place in the world can differ.
GameObject* SceneBuilder::Clone(World& world, GameObject& source, GameObject* parent) {
    std::map<Object*, Object*> remap;
    struct Copy {
        Component* from;
        Component* to;
    };
    std::vector<Copy> copies;
    const auto& reg = TypeRegistry::Get();
    world.BeginBuild();
    std::function<GameObject*(GameObject&, GameObject*)> copyNode = [&](GameObject& src, GameObject* dstParent) {
        GameObject* dst = world.CreateObject(src.name(), dstParent, dstParent ? nullptr : src.scene());
        remap[&src] = dst;
        dst->SetActive(src.activeSelf());
        dst->layer(src.layer());
        dst->tag(src.tag());
        dst->transform().localPosition(src.transform().localPosition());
        dst->transform().localRotation(src.transform().localRotation());
        dst->transform().localScale(src.transform().localScale());
        for (auto& c : src.components()) {
            if (!c->alive()) continue;
            const TypeInfo* t = reg.TypeOf(c.get());
            if (!t || !t->addTo) {
                Log::Warn("Clone of '{0}': component {1} is not registered and was left out.", src.Path(), c->typeName());
                continue;
            }
            Component* nc = t->addTo(*dst);
            nc->enabled(c->enabled());
            // Components are entered as well as objects, since a field may refer to either.
            remap[c.get()] = nc;
            copies.push_back({c.get(), nc});
        }
        for (std::size_t i = 0; i < src.childCount(); ++i) copyNode(*src.GetChild(i), dst);
        return dst;
    };
    GameObject* root = copyNode(source, parent ? parent : source.parent());
    if (!parent && source.parent() == nullptr) {
        // A copy of a root lands at the root of the source's scene.
    }
    // Redirects references that point inside the copied tree, also within nested lists and maps.
    // References to anything outside it are not in the table and stay shared with the source: a
    // door's handle becomes the new handle, but its target elsewhere remains the same.
    std::function<void(Value&)> fix = [&](Value& v) {
        if (v.kind() == Value::Kind::Object) {
            if (auto it = remap.find(v.AsObject()); it != remap.end()) v = Value(it->second);
        } else if (v.kind() == Value::Kind::List) {
            for (auto& e : v.AsList()) fix(e);
        } else if (v.kind() == Value::Kind::Map) {
            for (auto& [k, e] : v.AsMap()) fix(e);
        }
    };
    // Starts only once the whole tree is copied, so that a parent's field can refer to a child's
    // copy.
    for (auto& cp : copies) {
        const TypeInfo* t = reg.TypeOf(cp.from);
        for (auto [owner, f] : t->AllFields()) {
            // Fields may belong to a base type, so get and set receive the pointer that the owning
            // type's cast returns.
            const void* src = owner->cast(cp.from);
            void* dst = owner->cast(cp.to);
            if (!src || !dst) continue;
            Value v = f->get(src);
            fix(v);
            std::string err;
            (void)f->set(dst, v, err);  // read-only properties refuse; that is fine
        }
    }
    world.EndBuild({root});
    return root;
}

}  // namespace engine
