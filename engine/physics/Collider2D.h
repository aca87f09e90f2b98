#pragma once
// Base of the 2D collider components: a trigger flag and an offset over a shape given by the
// subclass (BoxCollider2D, CircleCollider2D, PolygonCollider2D). A collider rides its object's
// own Rigidbody2D once that has been enabled, else a static body of its own at the object's
// transform (colliders never attach to a parent's body). It follows its object's layer, active
// state, pose and world scale; disabling the component takes it out of casts and contacts.
// Authored: isTrigger, offset.

#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/reflect/Reflector.h"

namespace engine {

class PhysicsSystem2D;
class Rigidbody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    /// Switching restarts the collider's contacts: what overlaps it enters again.
    void isTrigger(bool on);
    /// Shape centre relative to the object, in its own (unscaled) units.
    Vec2 offset() const { return offset_; }
    void offset(Vec2 o);
    /// World-space box around the collider; empty at the object's position while it is not simulated.
    Bounds bounds() const;
    /// Whether the world point lies inside this collider (false while it is disabled).
    bool OverlapPoint(Vec2 point) const;
    /// The Rigidbody2D this collider rides, or null when it has a static body of its own.
    Rigidbody2D* attachedRigidbody() const { return attachedRigidbody_.Get(); }

    /// The shape in the object's own space, offset applied, before the object's scale.
    virtual ColliderShape2D LocalShape() const = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    static void Reflect(Reflector<Collider2D>& r);

protected:
    /// Subclasses call this when their geometry changes.
    void ShapeChanged();

private:
    friend class PhysicsSystem2D;
    struct Pose {
        Vec2 position{};
        float rotation = 0;
        bool operator==(const Pose&) const = default;
    };

    bool isTrigger_ = false;
    Vec2 offset_{};

    // Simulation state, owned by the physics system.
    PhysicsSystem2D* system_ = nullptr;
    ColliderId id_{};
    BodyId ownBody_{};  // the static body of a collider without a Rigidbody2D
    Ref<Rigidbody2D> attachedRigidbody_;
    int layer_ = -1;
    Vec2 scale_{};
    Pose pose_{};
    SortKey2D sortKey_{};
};

}  // namespace engine
