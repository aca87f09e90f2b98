#pragma once
// Game code's 2D physics: casts and point queries over the running engine's physics world,
// layer names and masks, and the two hooks the render module fills in (draw-order sort keys
// for choosing among overlapping colliders, and screen-to-world for the pointer press).
//   auto hit = Physics2D::RayCast2D(p, {0, 0}, 100, Physics2D::GetMask("CAT"));
//   if (hit) hit.gameObject()->...
// The world is made on first use (or by InstallPhysicsSystem) and dies with its engine, and
// with it the two hooks: set them again for each new engine.

#include "engine/math/Vec.h"
#include "engine/object/Layers.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Collider2D;
class Engine;
class GameObject;
class Rigidbody2D;
class Transform;

/// A cast's result; false when nothing was hit.
struct RaycastHit2D {
    Vec2 point{};
    Vec2 normal{};  ///< (0,0) for a point query
    float distance = 0;
    float fraction = 0;
    Vec2 centroid{};
    Collider2D* collider = nullptr;

    Transform* transform() const;
    GameObject* gameObject() const;
    Rigidbody2D* rigidbody() const;
    explicit operator bool() const { return collider != nullptr; }
};

struct Physics2D {
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// Closest collider along the ray (triggers included); a (0,0) direction is a point query.
    static RaycastHit2D RayCast2D(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                  LayerMask mask = Layers::kDefaultRaycastLayers);
    /// The same with a mask as bits (bit i = layer i).
    static RaycastHit2D RayCast2D(Vec2 origin, Vec2 direction, float distance, int layerMask);
    /// The top-drawn collider under the point, or null.
    static Collider2D* OverlapPoint(Vec2 point, LayerMask mask = Layers::kDefaultRaycastLayers);
    /// Every collider under the point, the top-drawn first.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask = Layers::kDefaultRaycastLayers);
    /// The top-drawn collider under the point on any layer (what a pointer press reaches).
    static Collider2D* ColliderUnderPointer(Vec2 worldPoint);

    template <class... Names>
    static LayerMask GetMask(Names... names) { return Layers::GetMask(names...); }
    static int NameToLayer(std::string_view name) { return Layers::NameToLayer(name); }
    static std::string_view LayerToName(int layer) { return Layers::LayerToName(layer); }

    /// World units per second squared; default (0, -9.81).
    static Vec2 gravity();
    static void gravity(Vec2 g);

    /// Where an object draws, for the tie-break among overlapping colliders. Default: z only.
    static void SetSortKeyProvider(std::function<SortKey2D(GameObject&)> provider);
    /// Screen pixels (origin lower-left) to world, or nothing when the pointer sees no world.
    /// Without it a pointer press reaches no collider.
    static void SetScreenToWorld(std::function<std::optional<Vec2>(Vec2 screenPixels)> toWorld);

    /// The running engine's physics world (made if needed), or null without an engine.
    static PhysicsWorld2D* world();
};

/// Registers Rigidbody2D, Collider2D and its three shapes, and their enumerations.
void RegisterPhysicsTypes();
/// Installs the physics system on `engine` (once), and the input system before it. Physics
/// steps after each fixed step's components; then every component of both objects of a trigger
/// report hears it (the trigger's object first), unless its object is inactive or gone. In the
/// Input stage a left press on a collider calls OnColliderMouseDown on every component of its object.
void InstallPhysicsSystem(Engine& engine);

}  // namespace engine
