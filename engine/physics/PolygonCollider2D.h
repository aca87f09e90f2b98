#pragma once
// A polygon collider: an outline of `points` in the object's own space (either winding, convex
// or not), shifted by `offset` and scaled by the object's world scale. Without authored points it
// takes, when created, the outline of the object's sprite's box (see BoxCollider2D); fewer than
// three points simulate nothing. Authored: points, offset, isTrigger.

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points() const { return points_; }
    void points(const std::vector<Vec2>& p);
    ColliderShape2D LocalShape() const override { return ColliderShape2D::Polygon(points_, offset()); }

    void OnCreated() override;
    static void Reflect(Reflector<PolygonCollider2D>& r);

private:
    std::vector<Vec2> points_;
    bool pointsSet_ = false;
};

}  // namespace engine
