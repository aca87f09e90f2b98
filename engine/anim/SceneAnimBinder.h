#pragma once
// Binds an animator's tracks to scene objects: a track's path is looked up under the animator's
// object with FindChild, its property through a registry of property binders keyed by prefix.
// Built in: position, position.x|y|z, scale, scale.x|y|z (local), rotation.z (degrees), active
// and <Type>.enabled. Other modules add theirs (color, sprite, material.<name>) with
// RegisterAnimProperty. Sinks hold Ref handles, so a destroyed target just stops being written.

#include "engine/anim/AnimBinder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

/// Makes the sink for one property of `target`, or null to pass (wrong type, component missing).
using AnimPropertyFactory =
    std::function<std::unique_ptr<PropertySink>(GameObject& target, std::string_view property, AnimValueType type)>;

/// Registers (or replaces) the binder of `prefix`. It is asked for properties equal to the prefix
/// or continuing it with '.' ("position" gets "position" and "position.x"); a prefix ending in '.'
/// ("material.") gets every longer property. Longer prefixes are asked first; one that returns
/// null passes to the next. Register at start-up, before scenes load.
void RegisterAnimProperty(std::string prefix, AnimPropertyFactory factory);

/// A sink writing values of type V through a handle; a no-op once the target is gone or for a
/// value of another type.
template <class T, class V>
class RefSink : public PropertySink {
public:
    RefSink(T* target, std::function<void(T&, const V&)> write) : target_(target), write_(std::move(write)) {}
    void Set(const AnimValue& value) override {
        T* t = target_.Get();
        if (!t) return;
        if (const V* v = std::get_if<V>(&value)) write_(*t, *v);
    }

private:
    Ref<T> target_;
    std::function<void(T&, const V&)> write_;
};

template <class V, class T, class F>
std::unique_ptr<PropertySink> MakeRefSink(T* target, F&& write) {
    return std::make_unique<RefSink<T, V>>(target, std::function<void(T&, const V&)>(std::forward<F>(write)));
}

/// The binder over the object tree below (and including) `root`. Not kept by the animator.
class SceneAnimBinder : public AnimBinder {
public:
    explicit SceneAnimBinder(GameObject& root) : root_(&root) {}
    std::unique_ptr<PropertySink> Bind(std::string_view path, std::string_view property, AnimValueType type) override;

private:
    Ref<GameObject> root_;
};

}  // namespace engine
