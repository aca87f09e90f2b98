#pragma once
// A box collider: `size` (full width and height) around `offset`, scaled by the object's world
// scale. Without an authored size it takes, when created, the box of the object's sprite
// (through the source the render module installs), else 1 x 1. Authored: size, offset, isTrigger.

#include "engine/physics/Collider2D.h"

namespace engine {

class GameObject;

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void size(Vec2 s);
    ColliderShape2D LocalShape() const override { return ColliderShape2D::Box(size_, offset()); }

    /// The box of what an object shows (size and centre in its own units); false when it shows nothing.
    using DefaultBoxSource = bool (*)(const GameObject& object, Vec2& size, Vec2& centre);
    /// Installed once by the module that draws objects.
    static void SetDefaultBoxSource(DefaultBoxSource source);

    void OnCreated() override;
    static void Reflect(Reflector<BoxCollider2D>& r);

private:
    Vec2 size_{1, 1};
    bool sizeSet_ = false;
};

}  // namespace engine
