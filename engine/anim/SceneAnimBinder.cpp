/*
 * Resolves a track to a scene object by path and then to a sink by property name. Bind offers the
 * property to the registered factories, longest prefix first, and takes the first sink it gets;
 * component switches are tried last. The vector and rotation sinks read the current value before
 * each write, so tracks on different axes of one object add up instead of undoing each other.
 */
#include "engine/anim/SceneAnimBinder.h"

#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Entry {
    std::string prefix;
    AnimPropertyFactory factory;
};

// Which component of a vector a ".x|y|z" suffix names; -1 for none or anything else.
int Axis(std::string_view property, std::string_view prefix) {
    // For "position.x" and prefix "position" the size is 8 + 2 and index 8 holds '.', giving axis
    // 0; "position.xy" fails the size test. That test comes first so that the index is within the
    // string.
    if (property.size() != prefix.size() + 2 || property[prefix.size()] != '.') return -1;
    char c = property.back();
    return c == 'x' ? 0 : c == 'y' ? 1 : c == 'z' ? 2 : -1;
}

float& AxisOf(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// A whole-vector or one-axis sink over a local transform vector (position or scale).
std::unique_ptr<PropertySink> VectorSink(GameObject& target, std::string_view property, std::string_view prefix,
                                         AnimValueType type, Vec3 (Transform::*get)() const,
                                         void (Transform::*set)(Vec3)) {
    if (property == prefix) {
        if (type == AnimValueType::Vec3)
            return MakeRefSink<Vec3>(&target, [set](GameObject& go, const Vec3& v) { (go.transform().*set)(v); });
        if (type == AnimValueType::Vec2)  // a 2D track keeps the depth it finds
            return MakeRefSink<Vec2>(&target, [get, set](GameObject& go, const Vec2& v) {
                // Depth is read at each write, not at binding, so z changes made by other code in
                // between are kept.
                Transform& t = go.transform();
                (t.*set)(Vec3{v.x, v.y, (t.*get)().z});
            });
        return nullptr;
    }
    // What is left must be a single axis driven by a float; anything else gets no sink.
    int axis = Axis(property, prefix);
    if (axis < 0 || type != AnimValueType::Float) return nullptr;
    return MakeRefSink<float>(&target, [get, set, axis](GameObject& go, const float& f) {
        Transform& t = go.transform();
        Vec3 v = (t.*get)();
        AxisOf(v, axis) = f;
        (t.*set)(v);
    });
}

std::vector<Entry> BuiltIns() {
    std::vector<Entry> e;
    e.push_back({"position", [](GameObject& go, std::string_view p, AnimValueType type) {
                     return VectorSink(go, p, "position", type, &Transform::localPosition, &Transform::localPosition);
                 }});
    e.push_back({"scale", [](GameObject& go, std::string_view p, AnimValueType type) {
                     return VectorSink(go, p, "scale", type, &Transform::localScale, &Transform::localScale);
                 }});
    e.push_back({"rotation", [](GameObject& go, std::string_view p, AnimValueType type) -> std::unique_ptr<PropertySink> {
                     // Matching lets "rotation" and "rotation.x" through to this factory too, so
                     // everything except a float on z is turned down here.
                     if (p != "rotation.z" || type != AnimValueType::Float) return nullptr;
                     return MakeRefSink<float>(&go, [](GameObject& g, const float& deg) {
                         Vec3 e = g.transform().localEulerAngles();
                         g.transform().localEulerAngles(Vec3{e.x, e.y, deg});
                     });
                 }});
    e.push_back({"active", [](GameObject& go, std::string_view p, AnimValueType type) -> std::unique_ptr<PropertySink> {
                     if (p != "active" || type != AnimValueType::Bool) return nullptr;
                     return MakeRefSink<bool>(&go, [](GameObject& g, const bool& on) {
                         // A track can write the same value many times, so SetActive is called
                         // only on a real change.
                         if (g.activeSelf() != on) g.SetActive(on);
                     });
                 }});
    return e;
}

std::vector<Entry>& Registry() {
    // Built on first use, so the built-ins are in place before a registration is added, whenever
    // that comes. Their own order doesn't matter, as no two of them match the same property.
    static std::vector<Entry> entries = BuiltIns();
    return entries;
}

bool Matches(std::string_view property, std::string_view prefix) {
    if (!property.starts_with(prefix)) return false;
    // Equal length after a matching start means the whole name matched. Otherwise the prefix must
    // end at a dot: "position" takes "position.x" but not "positionX", while "material." takes
    // "material.glow". The property is longer here, so the index is valid.
    if (property.size() == prefix.size()) return true;
    return prefix.ends_with('.') || property[prefix.size()] == '.';
}

// "<Type>.enabled": the first component of that registered type (or a type derived from it).
std::unique_ptr<PropertySink> EnabledSink(GameObject& go, std::string_view property, AnimValueType type) {
    constexpr std::string_view kSuffix = ".enabled";
    // The size comparison rules out a bare ".enabled", which would leave an empty type name to
    // look up.
    if (type != AnimValueType::Bool || !property.ends_with(kSuffix) || property.size() == kSuffix.size()) return nullptr;
    const TypeInfo* info = TypeRegistry::Get().Find(property.substr(0, property.size() - kSuffix.size()));
    if (!info || !info->cast) return nullptr;
    for (const auto& c : go.components()) {
        // A null from cast means the component is of another type, so the search goes on to the
        // next one.
        if (!c->alive() || !info->cast(c.get())) continue;
        return MakeRefSink<bool>(c.get(), [](Component& comp, const bool& on) {
            if (comp.enabled() != on) comp.enabled(on);
        });
    }
    return nullptr;
}

}  // namespace

void RegisterAnimProperty(std::string prefix, AnimPropertyFactory factory) {
    auto& entries = Registry();
    for (auto& e : entries)
        if (e.prefix == prefix) {
            // Replacing keeps the entry's place; its prefix length is unchanged, so no new sort is
            // needed.
            e.factory = std::move(factory);
            return;
        }
    entries.push_back({std::move(prefix), std::move(factory)});
    // Longest first lets a specific prefix such as "material.glow" be asked before "material.".
    // The stable sort keeps entries of equal length in their existing order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.prefix.size() > b.prefix.size(); });
}

std::unique_ptr<PropertySink> SceneAnimBinder::Bind(std::string_view path, std::string_view property,
                                                     AnimValueType type) {
    GameObject* root = root_.Get();
    if (!root) return nullptr;
    // An empty path means the root object itself.
    GameObject* target = path.empty() ? root : root->FindChild(path);
    if (!target) return nullptr;
    // A factory must not register binders while it is being asked, because adding an entry can
    // move the vector under this loop.
    for (const auto& e : Registry()) {
        if (!e.factory || !Matches(property, e.prefix)) continue;
        if (auto sink = e.factory(*target, property, type)) return sink;
    }
    // Reached when every matching factory passed, as the reflected binders do for "enabled".
    return EnabledSink(*target, property, type);
}

}  // namespace engine
