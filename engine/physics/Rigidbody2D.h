#pragma once
// A 2D body for its object: static, kinematic or dynamic, with gravity scale, mass and
// velocity. The object's colliders ride it. Game code moving the object moves the body; a
// moving body (dynamic, or kinematic with a velocity) writes its pose back after each fixed step.
// Disabling the component takes the body and its colliders out of the simulation and casts.
// Authored: bodyType ("Static", "Kinematic", "Dynamic"; default Dynamic), gravityScale, mass.

#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/reflect/Reflector.h"

namespace engine {

class PhysicsSystem2D;

using RigidbodyType2D = BodyType2D;

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    BodyType2D bodyType() const { return bodyType_; }
    /// Switching keeps the velocity (zeroed for static) and forgets pending forces.
    void bodyType(BodyType2D t);
    /// True for a kinematic body; setting false makes it dynamic.
    bool isKinematic() const { return bodyType_ == BodyType2D::Kinematic; }
    void isKinematic(bool on) { bodyType(on ? BodyType2D::Kinematic : BodyType2D::Dynamic); }
    /// Multiplies the world's gravity; default 1.
    float gravityScale() const { return gravityScale_; }
    void gravityScale(float s);
    /// kg, default 1, whatever the colliders' size.
    float mass() const { return mass_; }
    void mass(float kg);
    /// World units per second.
    Vec2 velocity() const;
    void velocity(Vec2 v);
    /// Force (N, over the next fixed step) or impulse (N s); dynamic bodies only.
    void AddForce(Vec2 force);
    void AddForce(Vec2 force, ForceMode2D mode);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    static void Reflect(Reflector<Rigidbody2D>& r);

private:
    friend class PhysicsSystem2D;
    struct Pose {
        Vec2 position{};
        float rotation = 0;
        bool operator==(const Pose&) const = default;
    };
    bool Simulated() const;

    BodyType2D bodyType_ = BodyType2D::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    Vec2 velocity_{};  // until the body exists

    PhysicsSystem2D* system_ = nullptr;
    BodyId id_{};
    Pose pose_{};      // the transform's pose as last pushed or written back
    Pose bodyPose_{};  // the body's pose before the current step
};

}  // namespace engine
