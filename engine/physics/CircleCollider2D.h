#pragma once
// A circle collider: `radius` (default 0.5) around `offset`; a non-uniform world scale uses its
// larger axis. Authored: radius, offset, isTrigger.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void radius(float r);
    ColliderShape2D LocalShape() const override { return ColliderShape2D::Circle(radius_, offset()); }

    static void Reflect(Reflector<CircleCollider2D>& r);

private:
    float radius_ = 0.5f;
};

}  // namespace engine
