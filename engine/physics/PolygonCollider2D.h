#pragma once
// A polygon collider: an outline of `points` in the object's own space (either winding, convex
// or not), shifted by `offset` and scaled by the object's world scale. Fewer than three points
// simulate nothing. Authored: points, offset, isTrigger.

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points() const { return points_; }
    void points(const std::vector<Vec2>& p);
    ColliderShape2D LocalShape() const override { return ColliderShape2D::Polygon(points_, offset()); }

    static void Reflect(Reflector<PolygonCollider2D>& r);

private:
    std::vector<Vec2> points_;
};

}  // namespace engine
