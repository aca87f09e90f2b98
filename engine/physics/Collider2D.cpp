/*
 * Holds the component side of 2D collision: the authored values of the colliders and their
 * hand-over to the physics system. Enabling adds a collider to the system, whose next Sync builds
 * it in the world. Later changes of geometry only mark the shape stale for that same Sync, while
 * trigger and enabled changes go to the world directly. Box and polygon share one source for their
 * default shape.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <limits>

namespace engine {

// Remove clears system_, so this does nothing when OnDestroyed has already run.
Collider2D::~Collider2D() {
    if (system_) system_->Remove(*this);
}

void Collider2D::isTrigger(bool on) {
    if (on == isTrigger_) return;
    isTrigger_ = on;
    // Before the world's collider is built, storing the flag is enough: Build reads isTrigger_
    // when it creates it.
    if (system_) system_->world().SetTrigger(id_, on);
}

void Collider2D::offset(Vec2 o) {
    offset_ = o;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    // A scale that matches nothing makes the next sync reshape it (zero is a real scale).
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares unequal even to itself, so Sync's scale comparison is sure to fail once and
    // rebuild the shape.
    scale_ = {nan, nan};
}

Bounds Collider2D::bounds() const {
    if (system_) {
        system_->Sync();
        // Tested again because Sync can run the installed sort key provider.
        if (system_ && system_->world().IsValid(id_)) return system_->world().GetBounds(id_);
    }
    Vec3 p = gameObject().transform().position();
    return {p, p};
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (!system_ || !isActiveAndEnabled()) return false;
    system_->Sync();
    auto hits = system_->world().OverlapPoint(point, LayerMask::Everything());
    return std::any_of(hits.begin(), hits.end(), [&](const PhysicsHit2D& h) { return h.key == id(); });
}

void Collider2D::OnEnabled() {
    PhysicsSystem2D* s = PhysicsSystem2D::Acquire();
    if (!s) return;
    s->Add(*this);
    // On first enabling id_ is still empty, and Build sets the enabled state itself. This call is
    // for a collider that was disabled and kept.
    s->world().SetColliderEnabled(id_, true);
}

void Collider2D::OnDisabled() {
    // Kept, so that what it touched hears the exit after the next step.
    if (system_) system_->world().SetColliderEnabled(id_, false);
}

void Collider2D::OnDestroyed() {
    if (system_) system_->Remove(*this);
}

void Collider2D::Reflect(Reflector<Collider2D>& r) {
    r.Property<bool>("isTrigger", &Collider2D::isTrigger, &Collider2D::isTrigger)
        .Property<Vec2>("offset", &Collider2D::offset, &Collider2D::offset);
}

// ---- Shapes ----

namespace {
BoxCollider2D::DefaultBoxSource defaultBoxSource = nullptr;
}

void BoxCollider2D::SetDefaultBoxSource(DefaultBoxSource source) { defaultBoxSource = source; }

void BoxCollider2D::size(Vec2 s) {
    size_ = s;
    sizeSet_ = true;
    ShapeChanged();
}

// An authored size wins over the default box, and an authored non-zero offset is kept even when
// the size is taken from the source.
void BoxCollider2D::OnCreated() {
    Vec2 box, centre;
    if (!sizeSet_ && defaultBoxSource && defaultBoxSource(gameObject(), box, centre)) {
        size_ = box;
        if (offset() == Vec2{}) offset(centre);
        ShapeChanged();
    }
    sizeSet_ = true;
}

void BoxCollider2D::Reflect(Reflector<BoxCollider2D>& r) {
    r.Property<Vec2>("size", &BoxCollider2D::size, &BoxCollider2D::size);
}

void CircleCollider2D::radius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::Reflect(Reflector<CircleCollider2D>& r) {
    r.Property<float>("radius", &CircleCollider2D::radius, &CircleCollider2D::radius);
}

void PolygonCollider2D::points(const std::vector<Vec2>& p) {
    points_ = p;
    pointsSet_ = true;
    ShapeChanged();
}

void PolygonCollider2D::OnCreated() {
    Vec2 box, c;
    if (!pointsSet_ && defaultBoxSource && defaultBoxSource(gameObject(), box, c)) {
        Vec2 h{box.x / 2, box.y / 2};
        // The centre goes into the points, not into offset. A 2 x 4 box centred on (1, 0) gives
        // (0,-2), (2,-2), (2,2), (0,2), counter-clockwise from the lower left.
        points_ = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
        ShapeChanged();
    }
    pointsSet_ = true;
}

void PolygonCollider2D::Reflect(Reflector<PolygonCollider2D>& r) {
    r.Property<std::vector<Vec2>>("points", &PolygonCollider2D::points, &PolygonCollider2D::points);
}

}  // namespace engine
