#pragma once
// The 2D physics world: static, kinematic and dynamic bodies carrying box, circle and polygon
// colliders (triggers or solid), stepped on the scaled fixed step, with trigger enter/exit
// reports after each step and the pointer queries of the click dispatch. Plain values only:
// the caller names each collider with a 64-bit key and a draw-order sort key.
// A pair touches only if one body is dynamic (kinematic-vs-static never reports); bodies
// never sleep, and a dynamic body's mass is its own (default 1 kg), not its colliders' area.

#include "engine/math/Vec.h"
#include "engine/object/Layers.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

enum class BodyType2D { Static, Kinematic, Dynamic };
enum class ForceMode2D { Force, Impulse };
enum class ShapeType2D { Box, Circle, Polygon };

/// Generation-checked handle of a body; reads as invalid once the body is destroyed.
struct BodyId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< 0 = null
    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const BodyId&) const = default;
};

/// Generation-checked handle of a collider; reads as invalid once the collider is destroyed.
struct ColliderId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< 0 = null
    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const ColliderId&) const = default;
};

struct BodyDef2D {
    BodyType2D type = BodyType2D::Static;
    Vec2 position{};
    float rotation = 0;  ///< degrees, counter-clockwise
    Vec2 linearVelocity{};
    float gravityScale = 1;
    /// kg; a dynamic body weighs this whatever the size of its colliders. Default 1.
    float mass = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    bool enabled = true;
};

/// Geometry of a collider in body space.
struct ColliderShape2D {
    ShapeType2D type = ShapeType2D::Box;
    Vec2 size{1, 1};  ///< box: full width and height (world units)
    float radius = 0.5f;  ///< circle
    Vec2 offset{};  ///< box/circle centre, or a shift added to every polygon point
    /// Polygon outline, either winding, convex or not (non-convex outlines are split).
    std::vector<Vec2> points;

    static ColliderShape2D Box(Vec2 size, Vec2 offset = {}) { return {ShapeType2D::Box, size, 0.5f, offset, {}}; }
    static ColliderShape2D Circle(float radius, Vec2 offset = {}) { return {ShapeType2D::Circle, {1, 1}, radius, offset, {}}; }
    static ColliderShape2D Polygon(std::vector<Vec2> points, Vec2 offset = {}) {
        return {ShapeType2D::Polygon, {1, 1}, 0.5f, offset, std::move(points)};
    }
};

/// Where the collider's object is drawn, for choosing among colliders under one point.
struct SortKey2D {
    int sortingLayerRank = 0;  ///< draw rank of the sorting layer; higher draws later (on top)
    int orderInLayer = 0;  ///< higher draws on top within a sorting layer
    float z = 0;  ///< world z; smaller is nearer the camera and wins a tie
    constexpr bool operator==(const SortKey2D&) const = default;
};

/// True when a draws on top of b (rank, then order, then smaller z); equal keys draw neither.
constexpr bool DrawsAbove(const SortKey2D& a, const SortKey2D& b) {
    if (a.sortingLayerRank != b.sortingLayerRank) return a.sortingLayerRank > b.sortingLayerRank;
    if (a.orderInLayer != b.orderInLayer) return a.orderInLayer > b.orderInLayer;
    return a.z < b.z;
}

struct ColliderDef2D {
    ColliderShape2D shape{};
    std::uint64_t key = 0;  ///< the caller's id, handed back by queries and trigger reports
    int layer = Layers::kDefault;
    bool isTrigger = false;
    bool enabled = true;
    SortKey2D sortKey{};
    float friction = 0.4f;
    float restitution = 0;
};

/// Result of a cast or point query; empty (false) when nothing was hit.
struct PhysicsHit2D {
    Vec2 point{};
    Vec2 normal{};  ///< (0,0) for a point query; minus the direction when the ray starts inside
    float distance = 0;
    float fraction = 0;  ///< along the cast segment (0 when the ray starts inside)
    Vec2 centroid{};  ///< the hit point (a ray has no extent)
    ColliderId collider{};
    std::uint64_t key = 0;
    explicit operator bool() const { return !collider.IsNull(); }
};

struct RayCast2DQuery {
    Vec2 origin{};
    Vec2 direction{};  ///< (0,0) makes the cast a point query at origin
    float distance = std::numeric_limits<float>::infinity();  ///< world units; infinity allowed
    LayerMask mask = Layers::kDefaultRaycastLayers;
};

/// One collider started or stopped touching another. `a` is a trigger; `b` may be one too.
/// Both sides' owners are meant to hear of it.
struct TriggerEvent2D {
    ColliderId a{}, b{};
    std::uint64_t keyA = 0, keyB = 0;
};

class PhysicsWorld2D {
public:
    /// Gravity in world units per second squared; default (0, -9.81).
    explicit PhysicsWorld2D(Vec2 gravity = {0, -9.81f});
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    void Gravity(Vec2 g);
    Vec2 Gravity() const;

    // Bodies. Calls on a stale or null id do nothing and read defaults.
    BodyId CreateBody(const BodyDef2D& def = {});
    /// Destroys the body and its colliders; pending reports that name them are dropped.
    void DestroyBody(BodyId id);
    bool IsValid(BodyId id) const;
    /// Switching type keeps the velocity (zeroed for static) and forgets pending forces.
    void SetBodyType(BodyId id, BodyType2D type);
    BodyType2D GetBodyType(BodyId id) const;
    void SetGravityScale(BodyId id, float scale);
    float GetGravityScale(BodyId id) const;
    void SetLinearVelocity(BodyId id, Vec2 v);
    Vec2 GetLinearVelocity(BodyId id) const;
    /// Force (N, acts over the next step) or impulse (N s) at the centre of mass; dynamic bodies only.
    void AddForce(BodyId id, Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void SetMass(BodyId id, float kg);
    float GetMass(BodyId id) const;
    void SetPosition(BodyId id, Vec2 p);
    Vec2 GetPosition(BodyId id) const;
    /// Degrees, counter-clockwise.
    void SetRotation(BodyId id, float degrees);
    float GetRotation(BodyId id) const;
    /// A disabled body takes part in nothing: no contacts, no queries; its colliders keep their state.
    void SetBodyEnabled(BodyId id, bool enabled);
    bool IsBodyEnabled(BodyId id) const;

    // Colliders.
    ColliderId CreateCollider(BodyId body, const ColliderDef2D& def);
    void DestroyCollider(ColliderId id);
    bool IsValid(ColliderId id) const;
    BodyId GetBody(ColliderId id) const;
    std::uint64_t GetKey(ColliderId id) const;
    /// Disabling ends its contacts (trigger exits are reported after the next step).
    void SetColliderEnabled(ColliderId id, bool enabled);
    bool IsColliderEnabled(ColliderId id) const;
    /// Changing the flag restarts the collider's contacts: what overlaps it enters again.
    void SetTrigger(ColliderId id, bool isTrigger);
    bool IsTrigger(ColliderId id) const;
    /// Layers filter queries only; every layer touches every other.
    void SetLayer(ColliderId id, int layer);
    int GetLayer(ColliderId id) const;
    void SetSortKey(ColliderId id, const SortKey2D& key);
    SortKey2D GetSortKey(ColliderId id) const;
    void SetShape(ColliderId id, const ColliderShape2D& shape);
    /// World-space box around the collider's geometry (also while disabled); z from its sort key.
    Bounds GetBounds(ColliderId id) const;

    /// Advances by dt seconds of scaled time (dt <= 0 holds everything), then reports
    /// trigger enters and exits in the order they happened. Callbacks may change the world
    /// (not step it); a callback replaced during the reports takes over at the next step.
    void Step(float dt);
    void OnTriggerEnter(std::function<void(const TriggerEvent2D&)> callback);
    void OnTriggerExit(std::function<void(const TriggerEvent2D&)> callback);

    // Queries see enabled colliders of enabled bodies, triggers included.
    /// Closest hit along the ray; a ray starting inside colliders hits the top-drawn one at
    /// distance 0; a (0,0) direction is a point query at the origin.
    PhysicsHit2D RayCast2D(const RayCast2DQuery& query) const;
    PhysicsHit2D RayCast2D(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
        return RayCast2D(RayCast2DQuery{origin, direction, distance, mask});
    }
    /// Every collider under the point, the top-drawn first (see DrawsAbove; later-created wins ties).
    std::vector<PhysicsHit2D> OverlapPoint(Vec2 point, LayerMask mask = LayerMask::Everything()) const;
    /// The top-drawn collider under the point on any layer: the pointer-press-on-collider test.
    PhysicsHit2D ColliderUnderPointer(Vec2 point) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
