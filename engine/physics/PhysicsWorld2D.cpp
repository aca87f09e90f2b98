/*
 * Wraps a Box2D world behind index-and-generation ids, so callers never hold library pointers.
 * Bodies and colliders live in reusable slots; a collider's shape is cut into convex pieces, and
 * each piece becomes a fixture carrying the slot index, which leads contacts and queries back to
 * the collider. Box2D's contact callbacks only queue trigger events while the world is locked, and
 * Step delivers them once the simulation has finished. Mass belongs to the body, so code that
 * changes fixtures or body type must apply it again. Point and ray queries share one visibility
 * test and one draw order.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/log/Log.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace engine {

namespace {

// Below these the library's hull and mass code assert; we refuse such pieces first.
constexpr float kMinExtent = 0.005f;
// Square units. A sliver 0.015 long and 0.001 high has area 0.0000075 and is skipped.
constexpr float kMinPieceArea = 1e-5f;
// Corners closer than this count as the same point. The value follows Box2D's slop, so it scales
// with the library's length settings.
constexpr float kMinEdge = 2.f * b2_linearSlop;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Static is the fallback for values outside the listed cases as well.
b2BodyType ToB2(BodyType2D t) {
    switch (t) {
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Dynamic: return b2_dynamicBody;
        case BodyType2D::Static: break;
    }
    return b2_staticBody;
}

BodyType2D FromB2(b2BodyType t) {
    switch (t) {
        case b2_kinematicBody: return BodyType2D::Kinematic;
        case b2_dynamicBody: return BodyType2D::Dynamic;
        case b2_staticBody: break;
    }
    return BodyType2D::Static;
}

// Twice the signed area of triangle o, a, b: positive when the path turns left, zero when the
// points lie on one line. The outline code below relies on this sign for its winding tests.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); }

// Shoelace sum, positive for counter-clockwise outlines. The unit square (0,0), (1,0), (1,1),
// (0,1) adds 0 + 1 + 1 + 0 = 2, halved to 1; listed backwards it gives -1.
float SignedArea(const std::vector<b2Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) a += b2Cross(p[i], p[(i + 1) % n]);
    return a * 0.5f;
}

// Drops repeated and collinear points so every remaining corner turns.
std::vector<b2Vec2> CleanOutline(std::vector<b2Vec2> p) {
    // Removing a corner gives its neighbours new neighbours, so passes repeat until one removes
    // nothing. The result may have fewer than three points, which callers must check.
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const std::size_t n = p.size();
            b2Vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
            const bool repeated = b2Distance(prev, cur) < kMinEdge;
            const float len = b2Distance(prev, next);
            // The cross product divided by the base length is the distance of cur from the line
            // prev-next. For (0,0), (1,0.0004), (2,0) it is 0.0008 / 2 = 0.0004, under the limit
            // of 0.0005, so the middle point goes. The length test avoids a division by zero when
            // both neighbours coincide.
            const bool collinear = len > 0 && std::abs(Cross(prev, cur, next)) / len < kMinExtent * 0.1f;
            if (repeated || collinear) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                // Looks at the same position again, now holding the next point. At zero the
                // unsigned index wraps round and the loop's increment brings it back to zero.
                --i;
            }
        }
    }
    return p;
}

// Expects counter-clockwise order: a clockwise outline fails at its first corner, and so does a
// corner that runs straight on.
bool IsConvex(const std::vector<b2Vec2>& p) {
    for (std::size_t i = 0, n = p.size(); i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) <= 0) return false;
    return true;
}

// Points on an edge count as inside, so an ear whose border touches another corner is refused. The
// triangle must be counter-clockwise.
bool InTriangle(b2Vec2 q, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0;
}

// Splits a simple counter-clockwise outline into triangles by ear clipping (outlines are a
// few dozen points at most). Stops early if no ear is found (self-crossing outline).
std::vector<std::vector<b2Vec2>> Triangulate(const std::vector<b2Vec2>& p) {
    std::vector<std::vector<b2Vec2>> out;
    std::vector<b2Vec2> v = p;
    // Each round removes one corner and emits one triangle, so an outline of n corners gives n - 2
    // triangles when it completes: 6 corners give 4.
    while (v.size() > 3) {
        const std::size_t n = v.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            b2Vec2 a = v[(i + n - 1) % n], b = v[i], c = v[(i + 1) % n];
            // A corner that turns right or runs straight cannot be an ear.
            if (Cross(a, b, c) <= 0) continue;
            bool blocked = false;
            for (std::size_t j = 0; j < n && !blocked; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                const b2Vec2 q = v[j];
                // An outline may visit the same spot twice. Such a copy of an ear's own corner
                // lies on its border and would otherwise block it.
                if (q == a || q == b || q == c) continue;
                blocked = InTriangle(q, a, b, c);
            }
            if (blocked) continue;
            out.push_back({a, b, c});
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // Returns the triangles cut so far, so the collider may cover only part of the outline.
        if (!clipped) return out;
    }
    if (v.size() == 3 && Cross(v[0], v[1], v[2]) > 0) out.push_back(v);
    return out;
}

// Greedily joins neighbouring triangles while the union stays convex and small enough for
// one library polygon, so a typical outline costs a handful of pieces, not one per corner.
std::vector<std::vector<b2Vec2>> MergeConvex(std::vector<std::vector<b2Vec2>> pieces) {
    // A merge erases an element and changes another, so the search leaves all loops and starts
    // again. It ends because every merge leaves one piece fewer.
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                auto& a = pieces[i];
                auto& b = pieces[j];
                // A shared edge runs a[k] -> a[k+1] in a and the other way round in b.
                for (std::size_t k = 0; k < a.size() && !merged; ++k) {
                    const b2Vec2 p0 = a[k], p1 = a[(k + 1) % a.size()];
                    for (std::size_t m = 0; m < b.size() && !merged; ++m) {
                        // Exact comparison works because the pieces copy their corners from the
                        // same outline without recalculating them.
                        if (!(b[m] == p1 && b[(m + 1) % b.size()] == p0)) continue;
                        // Walks a up to the shared edge, then b's corners other than the edge's
                        // two ends, then the rest of a, which keeps the winding counter-clockwise.
                        // Two triangles give 3 + 3 - 2 = 4 corners before cleaning.
                        std::vector<b2Vec2> u;
                        for (std::size_t t = 0; t <= k; ++t) u.push_back(a[t]);
                        for (std::size_t t = 2; t < b.size(); ++t) u.push_back(b[(m + t) % b.size()]);
                        for (std::size_t t = k + 1; t < a.size(); ++t) u.push_back(a[t]);
                        // The ends of the joined edge can become straight corners. Dropping them
                        // lets the union pass the strict convexity test and leaves room under the
                        // corner limit.
                        u = CleanOutline(u);
                        if (u.size() < 3 || u.size() > b2_maxPolygonVertices || !IsConvex(u)) continue;
                        a = std::move(u);
                        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                        merged = true;
                    }
                }
            }
        }
    }
    return pieces;
}

// One convex piece of a collider: either a circle or a polygon of at most 8 corners.
struct Piece {
    // Selects which of the two shapes is in use; the other keeps its default state and must not be
    // read.
    bool isCircle = false;
    b2CircleShape circle;
    b2PolygonShape polygon;
    const b2Shape& Shape() const { return isCircle ? static_cast<const b2Shape&>(circle) : polygon; }
};

// Turns a shape description into pieces in body space, with the offset already added. An outline
// that cannot be used gives an empty list: the collider then exists and keeps its id, but has no
// fixtures and adds nothing to the body's mass distribution.
std::vector<Piece> BuildPieces(const ColliderShape2D& s) {
    std::vector<Piece> out;
    switch (s.type) {
        case ShapeType2D::Box: {
            Piece p;
            // SetAsBox takes half extents. A width of 2 gives 1, a negative width counts as its
            // absolute value, and a zero width becomes 0.005, so the box stays 0.01 wide.
            const float hx = std::max(std::abs(s.size.x) * 0.5f, kMinExtent);
            const float hy = std::max(std::abs(s.size.y) * 0.5f, kMinExtent);
            p.polygon.SetAsBox(hx, hy, ToB2(s.offset), 0);
            out.push_back(p);
            break;
        }
        case ShapeType2D::Circle: {
            Piece p;
            p.isCircle = true;
            p.circle.m_p = ToB2(s.offset);
            p.circle.m_radius = std::max(std::abs(s.radius), kMinExtent);
            out.push_back(p);
            break;
        }
        case ShapeType2D::Polygon: {
            std::vector<b2Vec2> pts;
            pts.reserve(s.points.size());
            for (Vec2 v : s.points) pts.push_back(ToB2(v + s.offset));
            pts = CleanOutline(std::move(pts));
            if (pts.size() < 3 || std::abs(SignedArea(pts)) < kMinPieceArea) {
                Log::Warn("PhysicsWorld2D: polygon collider with no area ({0} points) is left empty", s.points.size());
                break;
            }
            // The convexity test and the ear clipping both assume counter-clockwise corners, so
            // clockwise input is turned round here.
            if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
            std::vector<std::vector<b2Vec2>> convex;
            // A convex outline can still exceed the library's limit. With the limit at 8, a convex
            // 12-gon must be split into at least two pieces, as 8 + 6 - 2 = 12.
            if (IsConvex(pts) && pts.size() <= b2_maxPolygonVertices) convex.push_back(pts);
            else convex = MergeConvex(Triangulate(pts));
            for (auto& c : convex) {
                if (std::abs(SignedArea(c)) < kMinPieceArea) continue;
                Piece p;
                p.polygon.Set(c.data(), static_cast<int32>(c.size()));
                out.push_back(p);
            }
            if (out.empty()) Log::Warn("PhysicsWorld2D: polygon collider outline could not be split; left empty");
            break;
        }
    }
    return out;
}

}  // namespace

// Holds the Box2D world, the slots and the queued trigger events, and listens to the world's
// contacts. Fixtures and touching pairs refer to colliders by slot index, because the slot vectors
// may move their elements as they grow.
struct PhysicsWorld2D::Impl final : b2ContactListener {
    struct BodySlot {
        // Raised when the slot is freed, so old ids stop matching. An id with index 3 and
        // generation 1 no longer resolves once slot 3 has moved on to generation 2.
        std::uint32_t generation = 1;
        b2Body* body = nullptr;  // null while the slot is free
        // Kept for every body type, so a mass set while the body is static or kinematic takes
        // effect when it becomes dynamic.
        float mass = 1;
        // Indices of the colliders attached to this body, including disabled ones, which still
        // count towards its centre and inertia.
        std::vector<std::uint32_t> colliders;
    };
    struct ColliderSlot {
        std::uint32_t generation = 1;
        bool alive = false;
        std::uint32_t body = 0;
        std::uint64_t key = 0;
        // Grows with each collider created and settles equal sort keys. A reused slot gets a new
        // number, so slot order says nothing about age.
        std::uint64_t createdSeq = 0;
        int layer = 0;
        bool isTrigger = false;
        bool enabled = true;
        float friction = 0.4f;
        float restitution = 0;
        SortKey2D sortKey;
        // Kept while the collider is disabled, so enabling it needs no new split and its bounds
        // can still be asked for.
        std::vector<Piece> pieces;
        std::vector<b2Fixture*> fixtures;  // present exactly while enabled
    };
    struct Pending {
        bool enter = true;
        TriggerEvent2D event;
    };

    b2World world;
    std::vector<BodySlot> bodies;
    std::vector<ColliderSlot> colliders;
    std::vector<std::uint32_t> freeBodies, freeColliders;
    std::uint64_t nextSeq = 1;
    // Touching trigger fixture pairs per collider pair, so a split polygon enters once.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> touching;
    // Events wait here until the next accepted Step, including exits caused between steps by
    // disabling a collider or changing its shape.
    std::vector<Pending> pending;
    std::function<void(const TriggerEvent2D&)> onEnter, onExit;
    bool stepping = false;

    explicit Impl(Vec2 gravity) : world(ToB2(gravity)) {
        world.SetContactListener(this);
        // Sleeping bodies skip contact updates and ignore gravity-scale changes; the game
        // parks pieces at zero gravity and later drops them, so nothing may fall asleep.
        world.SetAllowSleeping(false);
    }

    // Null for a null id, an index out of range, a free slot or an outdated generation. The
    // pointer is good only until the vector of bodies grows.
    BodySlot* Body(BodyId id) {
        if (id.IsNull() || id.index >= bodies.size()) return nullptr;
        BodySlot& s = bodies[id.index];
        return s.body && s.generation == id.generation ? &s : nullptr;
    }
    ColliderSlot* Collider(ColliderId id) {
        if (id.IsNull() || id.index >= colliders.size()) return nullptr;
        ColliderSlot& s = colliders[id.index];
        return s.alive && s.generation == id.generation ? &s : nullptr;
    }
    ColliderId IdOf(std::uint32_t index) const { return {index, colliders[index].generation}; }

    // Needs a collider without fixtures, since new ones are appended to the list. Box2D copies the
    // shape during CreateFixture, so the pieces may be replaced later.
    void CreateFixtures(std::uint32_t index) {
        ColliderSlot& c = colliders[index];
        b2Body* body = bodies[c.body].body;
        for (const Piece& p : c.pieces) {
            b2FixtureDef fd;
            fd.shape = &p.Shape();
            fd.density = 0;  // mass is set per body, see ApplyMass
            fd.friction = c.friction;
            fd.restitution = c.restitution;
            fd.isSensor = c.isTrigger;
            fd.userData.pointer = index;
            c.fixtures.push_back(body->CreateFixture(&fd));
        }
    }

    // Box2D ends the touching contacts of a fixture as it destroys it, which calls Record at once.
    // The slot must therefore still hold its key and generation here. The body's mass is also
    // reset, so callers follow up with ApplyMass.
    void DestroyFixtures(std::uint32_t index) {
        ColliderSlot& c = colliders[index];
        b2Body* body = bodies[c.body].body;
        for (b2Fixture* f : c.fixtures) body->DestroyFixture(f);
        c.fixtures.clear();
    }

    // The body's mass is fixed by the caller; the colliders give only its centre and the
    // spread of its inertia.
    void ApplyMass(BodySlot& b) {
        if (b.body->GetType() != b2_dynamicBody) return;
        float area = 0, inertia = 0;
        b2Vec2 moment(0, 0);
        for (std::uint32_t ci : b.colliders) {
            for (const Piece& p : colliders[ci].pieces) {
                b2MassData md;
                // With density 1 the mass is the area, and the inertia is taken about the body's
                // origin, which is also what SetMassData expects.
                p.Shape().ComputeMass(&md, 1.f);
                area += md.mass;
                moment += md.mass * md.center;
                inertia += md.I;
            }
        }
        // Inertia is scaled from area to the chosen mass. A centred 2 by 1 box has area 2 and
        // inertia 2 * (4 + 1) / 12 = 0.833; at mass 6 the factor is 3 and the inertia 2.5. Without
        // any area the centre is the body's origin and the inertia zero, so the body gains no spin
        // from torque.
        b2MassData md;
        md.mass = b.mass;
        md.center = area > 0 ? (1.f / area) * moment : b2Vec2(0, 0);
        md.I = area > 0 ? inertia * (b.mass / area) : 0;
        b.body->SetMassData(&md);
    }

    // Runs inside Box2D callbacks, where the world must not be changed, so it only counts and
    // queues. Pairs without a sensor are ordinary collisions and are not reported.
    void Record(b2Contact* contact, bool enter) {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (!fa->IsSensor() && !fb->IsSensor()) return;
        auto ia = static_cast<std::uint32_t>(fa->GetUserData().pointer);
        auto ib = static_cast<std::uint32_t>(fb->GetUserData().pointer);
        // Puts a trigger first in the event. When both are triggers, the library's order stands.
        if (!fa->IsSensor()) std::swap(ia, ib);
        const auto pairKey = std::minmax(ia, ib);
        int& count = touching[pairKey];
        // Only the first touch and the last separation are reported. If a box meets both pieces of
        // a split trigger, the count goes 0, 1, 2 with one enter, then 2, 1, 0 with one exit.
        const bool report = enter ? count++ == 0 : --count == 0;
        if (count <= 0) touching.erase(pairKey);
        if (!report) return;
        // The ids carry the generations of this moment, which lets Step recognise a collider
        // destroyed before delivery.
        pending.push_back({enter, {IdOf(ia), IdOf(ib), colliders[ia].key, colliders[ib].key}});
    }
    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

    // Says whether a is drawn above b; with equal sort keys the newer collider wins. Creation
    // numbers differ between live colliders, so sorting with this gives a definite order.
    bool Top(std::uint32_t a, std::uint32_t b) const {
        const ColliderSlot& ca = colliders[a];
        const ColliderSlot& cb = colliders[b];
        if (DrawsAbove(ca.sortKey, cb.sortKey)) return true;
        if (DrawsAbove(cb.sortKey, ca.sortKey)) return false;
        return ca.createdSeq > cb.createdSeq;
    }

    // The one filter for point and ray queries. The alive test comes first, because a freed slot
    // may still name a body that is gone.
    bool Visible(std::uint32_t index, LayerMask mask) const {
        const ColliderSlot& c = colliders[index];
        return c.alive && c.enabled && mask.Contains(c.layer) && bodies[c.body].body->IsEnabled();
    }

    // Colliders containing p, unsorted and without repeats.
    std::vector<std::uint32_t> Under(Vec2 p, LayerMask mask) const {
        struct Query final : b2QueryCallback {
            const Impl* self;
            LayerMask mask;
            b2Vec2 point;
            std::vector<std::uint32_t> found;
            bool ReportFixture(b2Fixture* f) override {
                auto index = static_cast<std::uint32_t>(f->GetUserData().pointer);
                // The tree search compares enlarged boxes and may offer fixtures that do not
                // contain the point, so TestPoint decides. The find call keeps a collider with
                // several pieces from appearing twice.
                if (self->Visible(index, mask) && f->TestPoint(point) &&
                    std::find(found.begin(), found.end(), index) == found.end())
                    found.push_back(index);
                return true;
            }
        } q;
        q.self = this;
        q.mask = mask;
        q.point = ToB2(p);
        b2AABB box;
        // The tree is searched with a box, so the point gets a margin of 0.0001 on every side.
        box.lowerBound = q.point - b2Vec2(1e-4f, 1e-4f);
        box.upperBound = q.point + b2Vec2(1e-4f, 1e-4f);
        world.QueryAABB(&q, box);
        return std::move(q.found);
    }

    PhysicsHit2D PointHit(std::uint32_t index, Vec2 p) const {
        PhysicsHit2D h;
        h.point = p;
        h.centroid = p;
        h.collider = IdOf(index);
        h.key = colliders[index].key;
        return h;
    }

    // Encloses the pieces at the body's current pose, with the sort key's z as a flat depth. A
    // unit box turned by 45 degrees reaches about 0.707 to each side. A collider without pieces
    // gives a single point at the body's origin.
    Bounds BoundsOf(const ColliderSlot& c) const {
        const b2Transform& xf = bodies[c.body].body->GetTransform();
        b2Vec2 lo(b2_maxFloat, b2_maxFloat), hi(-b2_maxFloat, -b2_maxFloat);
        auto add = [&](b2Vec2 v) { lo = b2Min(lo, v); hi = b2Max(hi, v); };
        for (const Piece& p : c.pieces) {
            if (p.isCircle) {
                const b2Vec2 centre = b2Mul(xf, p.circle.m_p);
                const b2Vec2 r(p.circle.m_radius, p.circle.m_radius);
                add(centre - r);
                add(centre + r);
            } else {
                for (int32 i = 0; i < p.polygon.m_count; ++i) add(b2Mul(xf, p.polygon.m_vertices[i]));
            }
        }
        if (c.pieces.empty()) lo = hi = xf.p;
        return {{lo.x, lo.y, c.sortKey.z}, {hi.x, hi.y, c.sortKey.z}};
    }

    void ForgetPairsOf(std::uint32_t index) {
        for (auto it = touching.begin(); it != touching.end();)
            it = it->first.first == index || it->first.second == index ? touching.erase(it) : std::next(it);
    }

    // Only forgets the fixture pointers, so the fixtures must already be destroyed, alone or with
    // their body. The generation goes up before the slot can be reused.
    void FreeCollider(std::uint32_t index) {
        ColliderSlot& c = colliders[index];
        ForgetPairsOf(index);
        c.alive = false;
        c.fixtures.clear();
        c.pieces.clear();
        ++c.generation;
        freeColliders.push_back(index);
    }
};

PhysicsWorld2D::PhysicsWorld2D(Vec2 gravity) : impl_(std::make_unique<Impl>(gravity)) {}
PhysicsWorld2D::~PhysicsWorld2D() {
    // The world tears down its contacts on destruction; nobody is left to hear of them.
    impl_->world.SetContactListener(nullptr);
}

void PhysicsWorld2D::Gravity(Vec2 g) { impl_->world.SetGravity(ToB2(g)); }
Vec2 PhysicsWorld2D::Gravity() const { return FromB2(impl_->world.GetGravity()); }

// ---- Bodies ----

BodyId PhysicsWorld2D::CreateBody(const BodyDef2D& def) {
    Impl& w = *impl_;
    b2BodyDef bd;
    bd.type = ToB2(def.type);
    bd.position = ToB2(def.position);
    bd.angle = def.rotation * kDeg2Rad;
    bd.linearVelocity = ToB2(def.linearVelocity);
    bd.gravityScale = def.gravityScale;
    bd.linearDamping = def.linearDamping;
    bd.angularDamping = def.angularDamping;
    bd.fixedRotation = def.fixedRotation;
    bd.enabled = def.enabled;
    bd.allowSleep = false;
    std::uint32_t index;
    if (!w.freeBodies.empty()) {
        index = w.freeBodies.back();
        w.freeBodies.pop_back();
    } else {
        index = static_cast<std::uint32_t>(w.bodies.size());
        w.bodies.emplace_back();
    }
    Impl::BodySlot& s = w.bodies[index];
    s.body = w.world.CreateBody(&bd);
    // A mass that is zero, negative or not a number becomes 1 here, whereas SetMass refuses it and
    // keeps the old value.
    s.mass = def.mass > 0 ? def.mass : 1.f;
    w.ApplyMass(s);
    return {index, s.generation};
}

void PhysicsWorld2D::DestroyBody(BodyId id) {
    Impl& w = *impl_;
    Impl::BodySlot* b = w.Body(id);
    if (!b) return;
    // Destroying the body also destroys its fixtures and queues exits for touching triggers. The
    // colliders are freed afterwards, while those callbacks can still read their slots; the raised
    // generations then make Step drop these events.
    w.world.DestroyBody(b->body);
    for (std::uint32_t ci : b->colliders) w.FreeCollider(ci);
    b->colliders.clear();
    b->body = nullptr;
    ++b->generation;
    w.freeBodies.push_back(id.index);
}

bool PhysicsWorld2D::IsValid(BodyId id) const { return impl_->Body(id) != nullptr; }

void PhysicsWorld2D::SetBodyType(BodyId id, BodyType2D type) {
    if (Impl::BodySlot* b = impl_->Body(id)) {
        b->body->SetType(ToB2(type));
        // Changing the type makes Box2D recompute mass from fixture densities, which are zero, so
        // the stored mass is put back.
        impl_->ApplyMass(*b);
    }
}
BodyType2D PhysicsWorld2D::GetBodyType(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? FromB2(b->body->GetType()) : BodyType2D::Static;
}

void PhysicsWorld2D::SetGravityScale(BodyId id, float scale) {
    if (Impl::BodySlot* b = impl_->Body(id)) b->body->SetGravityScale(scale);
}
float PhysicsWorld2D::GetGravityScale(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? b->body->GetGravityScale() : 0.f;
}

void PhysicsWorld2D::SetLinearVelocity(BodyId id, Vec2 v) {
    if (Impl::BodySlot* b = impl_->Body(id)) b->body->SetLinearVelocity(ToB2(v));
}
Vec2 PhysicsWorld2D::GetLinearVelocity(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? FromB2(b->body->GetLinearVelocity()) : Vec2{};
}

void PhysicsWorld2D::AddForce(BodyId id, Vec2 force, ForceMode2D mode) {
    Impl::BodySlot* b = impl_->Body(id);
    if (!b) return;
    // An impulse changes velocity at once: 6 on a mass of 2 adds 3. A force acts over the next
    // step: 6 on a mass of 2 for 0.02 seconds adds 0.06.
    if (mode == ForceMode2D::Impulse) b->body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else b->body->ApplyForceToCenter(ToB2(force), true);
}

void PhysicsWorld2D::SetMass(BodyId id, float kg) {
    Impl::BodySlot* b = impl_->Body(id);
    if (!b) return;
    if (!(kg > 0)) {
        Log::Warn("PhysicsWorld2D: mass {0} refused; a body's mass must be positive", kg);
        return;
    }
    b->mass = kg;
    impl_->ApplyMass(*b);
}
float PhysicsWorld2D::GetMass(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? b->mass : 0.f;
}

void PhysicsWorld2D::SetPosition(BodyId id, Vec2 p) {
    // Moves the body directly without sweeping through the space between, and leaves its angle and
    // velocity alone.
    if (Impl::BodySlot* b = impl_->Body(id)) b->body->SetTransform(ToB2(p), b->body->GetAngle());
}
Vec2 PhysicsWorld2D::GetPosition(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? FromB2(b->body->GetPosition()) : Vec2{};
}

void PhysicsWorld2D::SetRotation(BodyId id, float degrees) {
    if (Impl::BodySlot* b = impl_->Body(id)) b->body->SetTransform(b->body->GetPosition(), degrees * kDeg2Rad);
}
float PhysicsWorld2D::GetRotation(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? b->body->GetAngle() * kRad2Deg : 0.f;
}

void PhysicsWorld2D::SetBodyEnabled(BodyId id, bool enabled) {
    // Disabling ends the body's contacts, so touching triggers queue an exit, and Visible hides
    // its colliders from queries. The colliders' own enabled flags stay as they were.
    if (Impl::BodySlot* b = impl_->Body(id)) b->body->SetEnabled(enabled);
}
bool PhysicsWorld2D::IsBodyEnabled(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b && b->body->IsEnabled();
}

// ---- Colliders ----

ColliderId PhysicsWorld2D::CreateCollider(BodyId body, const ColliderDef2D& def) {
    Impl& w = *impl_;
    Impl::BodySlot* b = w.Body(body);
    if (!b) {
        Log::Warn("PhysicsWorld2D: collider {0} not created, its body does not exist", def.key);
        return {};
    }
    std::uint32_t index;
    if (!w.freeColliders.empty()) {
        index = w.freeColliders.back();
        w.freeColliders.pop_back();
    } else {
        index = static_cast<std::uint32_t>(w.colliders.size());
        w.colliders.emplace_back();
    }
    // Taken only after the vector has grown, which could have moved the slot. The body pointer
    // stays good, as no body is added here.
    Impl::ColliderSlot& c = w.colliders[index];
    c.alive = true;
    c.body = body.index;
    c.key = def.key;
    c.createdSeq = w.nextSeq++;
    c.layer = def.layer;
    c.isTrigger = def.isTrigger;
    c.enabled = def.enabled;
    c.friction = def.friction;
    c.restitution = def.restitution;
    c.sortKey = def.sortKey;
    c.pieces = BuildPieces(def.shape);
    b->colliders.push_back(index);
    // A disabled collider gets its pieces but no fixtures; SetColliderEnabled creates them later.
    if (c.enabled) w.CreateFixtures(index);
    w.ApplyMass(*b);
    return {index, c.generation};
}

void PhysicsWorld2D::DestroyCollider(ColliderId id) {
    Impl& w = *impl_;
    Impl::ColliderSlot* c = w.Collider(id);
    if (!c) return;
    // Fixtures go first, while the slot still names its body and pieces. The collider then leaves
    // the body's list, so the final ApplyMass no longer counts it.
    w.DestroyFixtures(id.index);
    Impl::BodySlot& b = w.bodies[c->body];
    std::erase(b.colliders, id.index);
    w.FreeCollider(id.index);
    w.ApplyMass(b);
}

bool PhysicsWorld2D::IsValid(ColliderId id) const { return impl_->Collider(id) != nullptr; }

BodyId PhysicsWorld2D::GetBody(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? BodyId{c->body, impl_->bodies[c->body].generation} : BodyId{};
}
std::uint64_t PhysicsWorld2D::GetKey(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->key : 0;
}

void PhysicsWorld2D::SetColliderEnabled(ColliderId id, bool enabled) {
    Impl::ColliderSlot* c = impl_->Collider(id);
    // Returning on an unchanged state also prevents a second set of fixtures. Disabling queues
    // exits for touching triggers, and since the collider lives on, the next step delivers them.
    if (!c || c->enabled == enabled) return;
    c->enabled = enabled;
    if (enabled) impl_->CreateFixtures(id.index);
    else impl_->DestroyFixtures(id.index);
    // Box2D gives a body whose fixtures changed the mass of their density (none here): a dynamic
    // body would stop falling.
    impl_->ApplyMass(impl_->bodies[c->body]);
}
bool PhysicsWorld2D::IsColliderEnabled(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c && c->enabled;
}

void PhysicsWorld2D::SetTrigger(ColliderId id, bool isTrigger) {
    Impl::ColliderSlot* c = impl_->Collider(id);
    if (!c || c->isTrigger == isTrigger) return;
    // Fixtures are rebuilt rather than flagged: a flag flip on a touching pair would never
    // report an enter, and the collider that just became a trigger must see what it overlaps.
    if (c->enabled) impl_->DestroyFixtures(id.index);
    // Set between the two calls: the old fixtures end their contacts under their own sensor flag,
    // and the new ones are built from this value. On a disabled collider the flag simply waits
    // until it is enabled.
    c->isTrigger = isTrigger;
    if (c->enabled) impl_->CreateFixtures(id.index);
    impl_->ApplyMass(impl_->bodies[c->body]);
}
bool PhysicsWorld2D::IsTrigger(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c && c->isTrigger;
}

void PhysicsWorld2D::SetLayer(ColliderId id, int layer) {
    // Layers are read only by the query mask. Fixtures get no filter from them, so a layer does
    // not change which colliders touch.
    if (Impl::ColliderSlot* c = impl_->Collider(id)) c->layer = layer;
}
int PhysicsWorld2D::GetLayer(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->layer : -1;
}

void PhysicsWorld2D::SetSortKey(ColliderId id, const SortKey2D& key) {
    if (Impl::ColliderSlot* c = impl_->Collider(id)) c->sortKey = key;
}
SortKey2D PhysicsWorld2D::GetSortKey(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->sortKey : SortKey2D{};
}

void PhysicsWorld2D::SetShape(ColliderId id, const ColliderShape2D& shape) {
    Impl& w = *impl_;
    Impl::ColliderSlot* c = w.Collider(id);
    if (!c) return;
    // Rebuilding ends current contacts. A trigger that still overlaps after the change reports an
    // exit and then an enter, both delivered by the next step.
    if (c->enabled) w.DestroyFixtures(id.index);
    c->pieces = BuildPieces(shape);
    if (c->enabled) w.CreateFixtures(id.index);
    w.ApplyMass(w.bodies[c->body]);
}

Bounds PhysicsWorld2D::GetBounds(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? impl_->BoundsOf(*c) : Bounds{};
}

// ---- Stepping ----

void PhysicsWorld2D::Step(float dt) {
    Impl& w = *impl_;
    // Written as a negated comparison so that NaN is refused along with zero and negative times.
    // Queued events stay queued when a step is refused.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    if (w.stepping) {
        Log::Warn("PhysicsWorld2D: Step called from a trigger callback; ignored");
        return;
    }
    w.stepping = true;
    // The flag stays set until the function returns, so a Step made from a callback is refused as
    // well.
    struct Reset { bool& flag; ~Reset() { flag = false; } } reset{w.stepping};  // a callback may throw
    // Box2D's iteration counts: 8 for velocities and 3 for positions.
    w.world.Step(dt, 8, 3);
    // Callbacks may create, destroy or toggle colliders; what they cause waits for the next step.
    std::vector<Impl::Pending> batch;
    // Taking the whole queue first keeps the loop steady while callbacks cause new events, which
    // go into the emptied queue.
    batch.swap(w.pending);
    if (!batch.empty()) {
        // Copies: a callback may replace itself, and the running one must outlive the call.
        const auto onEnter = w.onEnter;
        const auto onExit = w.onExit;
        for (const Impl::Pending& p : batch) {
            // Checked right before each call, since an earlier callback in the same batch may have
            // destroyed a collider. No exit is therefore reported for a destroyed one.
            if (!w.Collider(p.event.a) || !w.Collider(p.event.b)) continue;
            Log::Debug(Channel::Physics, "trigger {0}: {1} / {2}", p.enter ? "enter" : "exit", p.event.keyA, p.event.keyB);
            const auto& cb = p.enter ? onEnter : onExit;
            if (cb) cb(p.event);
        }
    }
}

void PhysicsWorld2D::OnTriggerEnter(std::function<void(const TriggerEvent2D&)> callback) {
    impl_->onEnter = std::move(callback);
}
void PhysicsWorld2D::OnTriggerExit(std::function<void(const TriggerEvent2D&)> callback) {
    impl_->onExit = std::move(callback);
}

// ---- Queries ----

std::vector<PhysicsHit2D> PhysicsWorld2D::OverlapPoint(Vec2 point, LayerMask mask) const {
    const Impl& w = *impl_;
    std::vector<std::uint32_t> found = w.Under(point, mask);
    // Topmost first, an order ColliderUnderPointer relies on when it takes the front element.
    std::sort(found.begin(), found.end(), [&](std::uint32_t a, std::uint32_t b) { return w.Top(a, b); });
    std::vector<PhysicsHit2D> out;
    out.reserve(found.size());
    for (std::uint32_t i : found) out.push_back(w.PointHit(i, point));
    return out;
}

PhysicsHit2D PhysicsWorld2D::ColliderUnderPointer(Vec2 point) const {
    auto all = OverlapPoint(point, LayerMask::Everything());
    return all.empty() ? PhysicsHit2D{} : all.front();
}

PhysicsHit2D PhysicsWorld2D::RayCast2D(const RayCast2DQuery& query) const {
    const Impl& w = *impl_;
    const Vec2 dir = query.direction.Normalized();

    // A ray that starts inside colliders hits the top-drawn of them at once, like a point query.
    std::vector<std::uint32_t> inside = w.Under(query.origin, query.mask);
    // Comes before the direction and distance checks, so even a ray without length reports a
    // collider it starts in. The normal points back along the ray.
    if (!inside.empty()) {
        std::uint32_t best = inside.front();
        for (std::uint32_t i : inside)
            if (w.Top(i, best)) best = i;
        PhysicsHit2D h = w.PointHit(best, query.origin);
        h.normal = -dir;
        return h;
    }
    if (dir == Vec2{} || !(query.distance > 0)) return {};

    // The library needs an end point: an unlimited ray ends just beyond the farthest collider.
    float length = query.distance;
    if (!std::isfinite(length)) {
        // Measures to the corners of every visible collider's bounds and adds 1. If the farthest
        // corner is 9 away, the ray is 10 long. A length still at zero means there is nothing to
        // reach.
        length = 0;
        for (std::uint32_t i = 0; i < w.colliders.size(); ++i) {
            if (!w.Visible(i, query.mask)) continue;
            const Bounds b = w.BoundsOf(w.colliders[i]);
            for (Vec2 corner : {Vec2{b.min.x, b.min.y}, Vec2{b.max.x, b.max.y}, Vec2{b.min.x, b.max.y}, Vec2{b.max.x, b.min.y}})
                length = std::max(length, (corner - query.origin).Length());
        }
        if (length <= 0) return {};
        length += 1;
    }

    struct Cast final : b2RayCastCallback {
        const Impl* self;
        LayerMask mask;
        bool any = false;
        std::uint32_t best = 0;
        float fraction = 0;
        b2Vec2 point, normal;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
            auto index = static_cast<std::uint32_t>(f->GetUserData().pointer);
            // Returning -1 makes Box2D ignore this fixture and carry on with the ray unchanged.
            if (!self->Visible(index, mask)) return -1;
            // Colliders hit at the same spot are told apart by draw order, as under the pointer.
            const bool closer = !any || fr < fraction - 1e-6f;
            const bool tie = any && std::abs(fr - fraction) <= 1e-6f && index != best && self->Top(index, best);
            if (closer || tie) {
                any = true;
                best = index;
                fraction = fr;
                point = p;
                normal = n;
            }
            return 1;  // keep going: an equally close fixture may be reported later
        }
    } cast;
    cast.self = &w;
    cast.mask = query.mask;
    const b2Vec2 p1 = ToB2(query.origin);
    const b2Vec2 p2 = ToB2(query.origin + dir * length);
    w.world.RayCast(&cast, p1, p2);
    if (!cast.any) return {};
    PhysicsHit2D h;
    h.point = FromB2(cast.point);
    h.normal = FromB2(cast.normal);
    h.fraction = cast.fraction;
    // The fraction refers to the length actually cast. On an unlimited ray cut to 10, a fraction
    // of 0.4 means a distance of 4.
    h.distance = cast.fraction * length;
    h.centroid = h.point;
    h.collider = w.IdOf(cast.best);
    h.key = w.colliders[cast.best].key;
    return h;
}

}  // namespace engine
