#pragma once
// How a tween reads and writes its target: a getter/setter pair (Accessor<V>) and the target's
// identity (TweenTarget: an opaque key for kill-by-target and has-tweens queries, and an optional
// `alive` test run before every read and write; a tween whose target died is killed silently).
// The factories below adapt the common targets; they take any type with the named members, so
// components pass their transform, material, camera or canvas group without this module knowing
// it. They keep the raw pointer: pass a TweenTarget whose `alive` reads the owner's handle.

#include "engine/math/Vec.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace engine {

template <class V>
struct Accessor {
    std::function<V()> get;
    std::function<void(V)> set;
};

struct TweenTarget {
    const void* key = nullptr;          ///< identity for KillTarget / HasTweens; may be null
    std::function<bool()> alive;        ///< empty = always alive
};

namespace tween_access {

/// One axis of a vector property (the other axes keep their current value).
inline Accessor<float> AxisX(Accessor<Vec3> v) {
    return {[g = v.get] { return g().x; }, [v](float x) { Vec3 p = v.get(); p.x = x; v.set(p); }};
}
inline Accessor<float> AxisY(Accessor<Vec3> v) {
    return {[g = v.get] { return g().y; }, [v](float y) { Vec3 p = v.get(); p.y = y; v.set(p); }};
}
inline Accessor<float> AxisZ(Accessor<Vec3> v) {
    return {[g = v.get] { return g().z; }, [v](float z) { Vec3 p = v.get(); p.z = z; v.set(p); }};
}
inline Accessor<float> AxisX(Accessor<Vec2> v) {
    return {[g = v.get] { return g().x; }, [v](float x) { Vec2 p = v.get(); p.x = x; v.set(p); }};
}
inline Accessor<float> AxisY(Accessor<Vec2> v) {
    return {[g = v.get] { return g().y; }, [v](float y) { Vec2 p = v.get(); p.y = y; v.set(p); }};
}

/// The alpha of a colour, rgb kept; written clamped to [0, 1] (Back easings overshoot).
inline Accessor<float> Alpha(Accessor<Color> c) {
    return {[g = c.get] { return g().a; },
            [c](float a) { Color col = c.get(); col.a = std::clamp(a, 0.f, 1.f); c.set(col); }};
}

/// A float written truncated toward zero (an emission multiplier that takes whole numbers).
inline Accessor<float> Truncated(Accessor<float> f) {
    return {f.get, [s = f.set](float v) { s(std::trunc(v)); }};
}

/// Any plain data member: Field(camera, &Camera2D::orthographicSize).
template <class T, class V> Accessor<V> Field(T* obj, V T::*member) {
    return {[obj, member] { return obj->*member; }, [obj, member](V v) { obj->*member = v; }};
}

// The adapters below take members named as in the engine; each name may be a public field or a
// getter/setter overload pair (`color` or `color()`/`color(c)`).
#define ENGINE_TWEEN_MEMBER_ACCESS(Name, V, member, Written)                                          \
    template <class T> Accessor<V> Name(T* t) {                                                       \
        if constexpr (requires { t->member(); }) {                                                    \
            return {[t] { return static_cast<V>(t->member()); }, [t](V v) { t->member(Written); }}; \
        } else {                                                                                      \
            return {[t] { return static_cast<V>(t->member); }, [t](V v) { t->member = Written; }};  \
        }                                                                                             \
    }

/// Transform: world position.
ENGINE_TWEEN_MEMBER_ACCESS(WorldPosition, Vec3, position, v)
ENGINE_TWEEN_MEMBER_ACCESS(LocalPosition, Vec3, localPosition, v)
ENGINE_TWEEN_MEMBER_ACCESS(LocalScale, Vec3, localScale, v)
/// Transform: world rotation.
ENGINE_TWEEN_MEMBER_ACCESS(WorldRotation, Quat, rotation, v)
ENGINE_TWEEN_MEMBER_ACCESS(LocalRotation, Quat, localRotation, v)
/// Sprites and interface images.
ENGINE_TWEEN_MEMBER_ACCESS(ColorOf, Color, color, v)
/// Canvas group alpha, written clamped to [0, 1].
ENGINE_TWEEN_MEMBER_ACCESS(CanvasGroupAlpha, float, alpha, std::clamp(v, 0.f, 1.f))
ENGINE_TWEEN_MEMBER_ACCESS(OrthographicSize, float, orthographicSize, v)
/// Interface rectangle position relative to its anchors.
ENGINE_TWEEN_MEMBER_ACCESS(AnchoredPosition, Vec2, anchoredPosition, v)
#undef ENGINE_TWEEN_MEMBER_ACCESS

/// Material with GetFloat(name)/SetFloat(name, v).
template <class M> Accessor<float> MaterialFloat(M* m, std::string name) {
    return {[m, name] { return m->GetFloat(name); }, [m, name](float v) { m->SetFloat(name, v); }};
}
/// Material with GetColor(name)/SetColor(name, c).
template <class M> Accessor<Color> MaterialColor(M* m, std::string name) {
    return {[m, name] { return m->GetColor(name); }, [m, name](Color c) { m->SetColor(name, c); }};
}

}  // namespace tween_access
}  // namespace engine
