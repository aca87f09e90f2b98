#pragma once
// The link between the physics components and one PhysicsWorld2D, per engine: it makes
// bodies and colliders for enabled components, pushes the objects' poses, layers, scales and
// sort keys into them before each step and query, steps the world, writes moving bodies back
// and hands trigger reports and pointer presses to the objects' components.
// Components and the Physics2D facade use it; game code does not.

#include "engine/physics/PhysicsWorld2D.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Collider2D;
class Component;
class Engine;
class GameObject;
class Rigidbody2D;

class PhysicsSystem2D {
public:
    explicit PhysicsSystem2D(Engine& engine);
    ~PhysicsSystem2D();
    PhysicsSystem2D(const PhysicsSystem2D&) = delete;
    PhysicsSystem2D& operator=(const PhysicsSystem2D&) = delete;

    /// The running engine's system, or null when none is installed.
    static PhysicsSystem2D* Current();
    /// The running engine's system, installed on first use; null without an engine.
    static PhysicsSystem2D* Acquire();

    Engine& engine() const { return engine_; }
    PhysicsWorld2D& world() { return world_; }

    void Add(Collider2D& c);
    void Remove(Collider2D& c);
    void Add(Rigidbody2D& rb);
    void Remove(Rigidbody2D& rb);

    /// Brings bodies and colliders up to date with their objects (cheap when nothing moved).
    void Sync();
    /// One fixed step of `dt` scaled seconds, then trigger reports to the objects.
    void FixedStep(float dt);
    /// The Input-stage work: a left press this frame on a collider reaches its object.
    void DispatchPointerPress();

    /// The live collider component a world key names (null if it was destroyed).
    Collider2D* ColliderOf(std::uint64_t key) const;

    std::function<SortKey2D(GameObject&)> sortKeyProvider;
    std::function<std::optional<Vec2>(Vec2)> screenToWorld;

private:
    struct Report {
        bool enter;
        std::uint64_t keyA, keyB;
    };
    void Resolve();
    void Build(Collider2D& c);
    SortKey2D SortKeyOf(GameObject& go) const;
    void DeliverTrigger(Collider2D& self, Collider2D& other, bool enter);
    static void DeliverToComponents(GameObject& go, const std::function<void(Component&)>& call, const char* what);

    Engine& engine_;
    PhysicsWorld2D world_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Report> reports_;
    bool dirty_ = false;
    bool syncing_ = false;
};

}  // namespace engine
