#pragma once
// Position, rotation and scale of a scene object relative to its parent. World values are
// computed through the parent chain on demand (levels are shallow trees of a few hundred objects).

#include "engine/math/Vec.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void localPosition(Vec3 p) { localPosition_ = p; }
    Quat localRotation() const { return localRotation_; }
    void localRotation(Quat q) { localRotation_ = q; }
    Vec3 localScale() const { return localScale_; }
    void localScale(Vec3 s) { localScale_ = s; }
    /// Degrees, each in [0, 360).
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void localEulerAngles(Vec3 deg) { localRotation_ = Quat::Euler(deg); }

    Vec3 position() const;
    void position(Vec3 world);
    Quat rotation() const;
    void rotation(Quat world);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void eulerAngles(Vec3 deg) { rotation(Quat::Euler(deg)); }
    /// World scale, ignoring skew from rotated non-uniform parents.
    Vec3 lossyScale() const;

    Mat4 localToWorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Moves by `delta`, in the object's own axes when `selfSpace` (the default), else in world axes.
    void Translate(Vec3 delta, bool selfSpace = true);

    /// Local rotation identity, local position zero, local scale one.
    void Reset();

    Transform* parent() const;
    GameObject& gameObject() const { return owner_; }

private:
    GameObject& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
