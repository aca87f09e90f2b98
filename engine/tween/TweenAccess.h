#pragma once
// How a tween reads and writes its target: a getter/setter pair (Accessor<V>) and the target's
// identity (TweenTarget: an opaque key for kill-by-target and has-tweens queries, and an optional
// `alive` test run before every read and write; a tween whose target died is killed silently).
// The factories below adapt the common targets; they take any type with the named members, so
// components pass their transform, material, camera or canvas group without this module knowing it.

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

// Transform members: position()/position(v) (world), localPosition, localScale, rotation, localRotation.
template <class T> Accessor<Vec3> WorldPosition(T* t) {
    return {[t] { return t->position(); }, [t](Vec3 v) { t->position(v); }};
}
template <class T> Accessor<Vec3> LocalPosition(T* t) {
    return {[t] { return t->localPosition(); }, [t](Vec3 v) { t->localPosition(v); }};
}
template <class T> Accessor<Vec3> LocalScale(T* t) {
    return {[t] { return t->localScale(); }, [t](Vec3 v) { t->localScale(v); }};
}
template <class T> Accessor<Quat> WorldRotation(T* t) {
    return {[t] { return t->rotation(); }, [t](Quat q) { t->rotation(q); }};
}
template <class T> Accessor<Quat> LocalRotation(T* t) {
    return {[t] { return t->localRotation(); }, [t](Quat q) { t->localRotation(q); }};
}

/// Anything with color()/color(c): sprites, interface images.
template <class T> Accessor<Color> ColorOf(T* t) {
    return {[t] { return t->color(); }, [t](Color c) { t->color(c); }};
}
/// Canvas group with alpha()/alpha(a).
template <class T> Accessor<float> CanvasGroupAlpha(T* g) {
    return {[g] { return g->alpha(); }, [g](float a) { g->alpha(std::clamp(a, 0.f, 1.f)); }};
}
/// Camera with orthographicSize()/orthographicSize(s).
template <class T> Accessor<float> OrthographicSize(T* cam) {
    return {[cam] { return cam->orthographicSize(); }, [cam](float s) { cam->orthographicSize(s); }};
}
/// Interface rectangle with anchoredPosition()/anchoredPosition(p).
template <class T> Accessor<Vec2> AnchoredPosition(T* r) {
    return {[r] { return r->anchoredPosition(); }, [r](Vec2 p) { r->anchoredPosition(p); }};
}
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
