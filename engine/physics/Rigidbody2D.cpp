/*
 * Holds a component's body settings and passes changes on to its simulated body. The setters store
 * first and forward only when system_ is set, so values given earlier wait in the fields.
 * OnEnabled joins the physics system, OnDisabled just switches the body off, and both OnDestroyed
 * and the destructor ask for removal.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsSystem2D.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    if (system_) system_->Remove(*this);
}

bool Rigidbody2D::Simulated() const { return isActiveAndEnabled(); }

void Rigidbody2D::bodyType(BodyType2D t) {
    bodyType_ = t;
    if (t == BodyType2D::Static) velocity_ = {};
    if (system_) system_->world().SetBodyType(id_, t);
}

void Rigidbody2D::gravityScale(float s) {
    gravityScale_ = s;
    if (system_) system_->world().SetGravityScale(id_, s);
}

void Rigidbody2D::mass(float kg) {
    mass_ = kg;
    if (system_) system_->world().SetMass(id_, kg);
}

Vec2 Rigidbody2D::velocity() const {
    // The simulation changes a live body's velocity, so the world's value goes before the stored
    // one.
    if (system_ && system_->world().IsValid(id_)) return system_->world().GetLinearVelocity(id_);
    return velocity_;
}

void Rigidbody2D::velocity(Vec2 v) {
    // A static body stores zero, so a later switch to dynamic starts from rest.
    velocity_ = bodyType_ == BodyType2D::Static ? Vec2{} : v;
    if (system_) system_->world().SetLinearVelocity(id_, velocity_);
}

void Rigidbody2D::AddForce(Vec2 force) { AddForce(force, ForceMode2D::Force); }

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!system_) return;
    system_->Sync();  // the body may not exist yet
    // Tested again because PhysicsSystem2D is a friend and can change the pointer during Sync.
    if (system_) system_->world().AddForce(id_, force, mode);
}

void Rigidbody2D::OnEnabled() {
    PhysicsSystem2D* s = PhysicsSystem2D::Acquire();
    if (!s) return;
    s->Add(*this);
    // Needed on re-enabling, since OnDisabled left the body switched off.
    s->world().SetBodyEnabled(id_, true);
}

void Rigidbody2D::OnDisabled() {
    if (system_) system_->world().SetBodyEnabled(id_, false);
}

void Rigidbody2D::OnDestroyed() {
    if (system_) system_->Remove(*this);
}

void Rigidbody2D::Reflect(Reflector<Rigidbody2D>& r) {
    // The explicit type tells the getter and setter overloads of one name apart; the cast on
    // AddForce likewise picks its one-argument form.
    r.Property<BodyType2D>("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::bodyType)
        .Property<float>("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::gravityScale)
        .Property<float>("mass", &Rigidbody2D::mass, &Rigidbody2D::mass)
        .Property<Vec2>("velocity", &Rigidbody2D::velocity, &Rigidbody2D::velocity)
        .Property<bool>("isKinematic", &Rigidbody2D::isKinematic, &Rigidbody2D::isKinematic)
        .Method("AddForce", static_cast<void (Rigidbody2D::*)(Vec2)>(&Rigidbody2D::AddForce));
}

}  // namespace engine
