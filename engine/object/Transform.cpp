/*
 * Computes world values from local ones by recursion through the parents. Only local values are
 * stored, so moving a parent moves its children with no update. The world setters undo the
 * parent's part before they store.
 */
#include "engine/object/Transform.h"

#include "engine/object/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(Vec3 world) {
    Transform* p = parent();
    // Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) is stored as (2, 0,
    // 0).
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::rotation(Quat world) {
    Transform* p = parent();
    // World rotation is parent times local, and the product does not commute, so the inverse goes
    // on the left.
    localRotation_ = p ? p->rotation().Inverse() * world : world;
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? p->lossyScale().Scaled(localScale_) : localScale_;
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 inParent = localPosition_ + localRotation_.Rotate(local.Scaled(localScale_));
    Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Transform* p = parent();
    Vec3 q = p ? p->InverseTransformPoint(world) : world;
    Vec3 r = localRotation_.Inverse().Rotate(q - localPosition_);
    // An axis scaled to 0 cannot be undone; it yields 0 instead of a division by zero.
    auto safe = [](float v, float s) { return s != 0 ? v / s : 0.f; };
    return {safe(r.x, localScale_.x), safe(r.y, localScale_.y), safe(r.z, localScale_.z)};
}

void Transform::Translate(Vec3 delta, bool selfSpace) {
    if (selfSpace) position(position() + rotation().Rotate(delta));
    else position(position() + delta);
}

void Transform::Reset() {
    localRotation_ = Quat::Identity();
    localPosition_ = {};
    localScale_ = {1, 1, 1};
}

}  // namespace engine
