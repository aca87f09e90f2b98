#pragma once
// A box collider: `size` (full width and height, default 1 × 1) around `offset`, scaled by the
// object's world scale. Authored: size, offset, isTrigger.

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void size(Vec2 s);
    ColliderShape2D LocalShape() const override { return ColliderShape2D::Box(size_, offset()); }

    static void Reflect(Reflector<BoxCollider2D>& r);

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
