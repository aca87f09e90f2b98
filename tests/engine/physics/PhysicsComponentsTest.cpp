/*
 * Drives the physics components through a whole Engine, from game objects with colliders and
 * rigidbodies to the casts of Physics2D and the callbacks that components hear. Each test gets a
 * new engine and a freshly filled type registry. Probe components record what they hear in order,
 * while PointAt names the object under a point. Changes to layer, pose, scale and active state
 * must show in casts at once, so several tests ask right after a change and again after a step,
 * which must not undo it.
 */
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TwoWorldLayers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

/// Hears the physics callbacks of its object.
struct Probe : Component {
    std::vector<std::string> heard;
    std::function<void()> onEnter;
    void OnTriggerEntered(Component& other) override {
        heard.push_back("enter " + other.gameObject().name());
        // The hook may destroy the object that owns this probe, so nothing of the probe is touched
        // after the call.
        if (onEnter) onEnter();
    }
    void OnTriggerExited(Component& other) override { heard.push_back("exit " + other.gameObject().name()); }
    void OnColliderMouseDown() override { heard.push_back("press"); }
};

class PhysicsComponents : public ::testing::Test {
protected:
    // Declared before the engine, so it is set up first and torn down last.
    test::TwoWorldLayers layers;
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        Log::ClearRecord();
        // The registry is shared by the whole process; clearing it drops types registered by other
        // tests before the physics types go in.
        TypeRegistry::Get().Clear();
        RegisterPhysicsTypes();
        engine = std::make_unique<Engine>();
        InstallPhysicsSystem(*engine);
    }
    void TearDown() override {
        // The engine goes first, so no component of its world is left when the types are removed.
        engine.reset();
        TypeRegistry::Get().Clear();
    }

    World& world() { return engine->world(); }
    GameObject* Box(const char* name, Vec3 at, Vec2 size, int layer, GameObject* parent = nullptr) {
        GameObject* go = world().CreateObject(name, parent);
        go->transform().position(at);
        go->layer(layer);
        go->AddComponent<BoxCollider2D>()->size(size);
        return go;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step(1.f / 60);
    }
    // A miss becomes "-", so hits and misses can be compared as text in the same table.
    static std::string HitName(const RaycastHit2D& h) { return h ? h.gameObject()->name() : "-"; }
    static std::string PointAt(Vec2 p, LayerMask mask = Layers::kDefaultRaycastLayers) {
        // A zero direction makes the cast a point test: it finds a collider that contains p, and
        // the length of 100 has no effect.
        return HitName(Physics2D::RayCast2D(p, {0, 0}, 100, mask));
    }
};

TEST_F(PhysicsComponents, PointCastSeesOnlyTheMaskedWorld) {
    // Overlapping over x in [0, 1]; the crow box is nearer the camera.
    Box("cat", {-0.5f, 0, 0}, {2, 2}, test::TwoWorldLayers::kCat);
    // The cat box covers x from -1.5 to 0.5 and the crow box from 0.5 to 2.5. At 0.5 the point is
    // on the edge of both, and an edge counts as inside; -1.2 is only in the cat box and 2.2 only
    // in the crow box.
    Box("crow", {1.5f, 0, -1}, {2, 2}, test::TwoWorldLayers::kCrow);
    struct Case { Vec2 at; LayerMask mask; const char* want; } cases[] = {
        {{0.5f, 0}, Physics2D::GetMask("CAT"), "cat"},
        {{0.5f, 0}, Physics2D::GetMask("CROW"), "crow"},
        {{0.5f, 0}, Physics2D::GetMask("CAT", "CROW"), "crow"},  // nearer z wins the tie
        {{-1.2f, 0}, Physics2D::GetMask("CROW"), "-"},
        {{2.2f, 0}, Physics2D::GetMask("CAT"), "-"},
        {{0.5f, 0}, Physics2D::GetMask("Default"), "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.want) + " at " + std::to_string(c.at.x));
        EXPECT_EQ(PointAt(c.at, c.mask), c.want);
    }
    // A plain integer is taken as mask bits, not as a layer index, hence the shift.
    RaycastHit2D h = Physics2D::RayCast2D({0.5f, 0}, {0, 0}, 100, 1 << test::TwoWorldLayers::kCat);
    ASSERT_TRUE(h);
    EXPECT_EQ(h.transform(), &h.gameObject()->transform());
    EXPECT_EQ(h.point, Vec2(0.5f, 0));

    // The render module's draw order overrides z.
    Physics2D::SetSortKeyProvider([](GameObject& go) { return SortKey2D{.orderInLayer = go.name() == "cat" ? 3 : 0}; });
    // The provider gives the cat order 3 against 0, so it now wins although the crow is nearer.
    EXPECT_EQ(PointAt({0.5f, 0}, Physics2D::GetMask("CAT", "CROW")), "cat");
    // This query takes no mask; its collider is wrapped in a hit so that HitName can name it.
    EXPECT_EQ(HitName({.collider = Physics2D::ColliderUnderPointer({0.5f, 0})}), "cat");
}

TEST_F(PhysicsComponents, CollidersFollowLayerPoseAndScale) {
    GameObject* parent = world().CreateObject("parent");
    GameObject* go = Box("box", {0, 0, 0}, {1, 1}, test::TwoWorldLayers::kCat, parent);
    const LayerMask cat = Physics2D::GetMask("CAT"), crow = Physics2D::GetMask("CROW");
    EXPECT_EQ(PointAt({0, 0}, cat), "box");

    go->layer(test::TwoWorldLayers::kCrow);  // seen at once, without a step
    EXPECT_EQ(PointAt({0, 0}, cat), "-");
    EXPECT_EQ(PointAt({0, 0}, crow), "box");
    Step();
    EXPECT_EQ(PointAt({0, 0}, crow), "box");

    parent->transform().position({5, 0, 0});
    EXPECT_EQ(PointAt({0, 0}, crow), "-");
    // With the parent at x 5 the box covers 4.5 to 5.5.
    EXPECT_EQ(PointAt({5.4f, 0}, crow), "box");

    parent->transform().localScale({3, 1, 1});
    // The parent's scale makes the box 3 wide, from 3.5 to 6.5, and leaves its height at 1, so y
    // 0.6 is outside.
    EXPECT_EQ(PointAt({6.4f, 0}, crow), "box");
    EXPECT_EQ(PointAt({5, 0.6f}, crow), "-");
    Bounds b = go->GetComponent<BoxCollider2D>()->bounds();
    EXPECT_NEAR(b.min.x, 3.5f, 1e-4f);
    EXPECT_NEAR(b.max.x, 6.5f, 1e-4f);

    go->GetComponent<BoxCollider2D>()->size({1, 2});  // geometry changed at run time, scale kept
    // The new size is multiplied by the kept scale: 3 wide and 2 high, so y 0.9 is now inside and
    // x 6.4 still is.
    EXPECT_EQ(PointAt({5, 0.9f}, crow), "box");
    EXPECT_EQ(PointAt({6.4f, 0}, crow), "box");

    GameObject* hand = world().CreateObject("hand", parent);  // circles take the larger scale axis
    hand->layer(test::TwoWorldLayers::kCat);
    // The scale is 3 by 1, so the radius becomes 0.5 * 3 = 1.5 in every direction: y 1.4 is inside
    // and 1.6 outside. The box is on the crow layer and cannot answer these cat casts.
    hand->AddComponent<CircleCollider2D>()->radius(0.5f);
    EXPECT_EQ(PointAt({6.4f, 0}, cat), "hand");
    EXPECT_EQ(PointAt({5, 1.4f}, cat), "hand");
    EXPECT_EQ(PointAt({5, 1.6f}, cat), "-");
}

TEST_F(PhysicsComponents, ColliderRidesARigidbodyAddedLaterAndStaysWhenItGoes) {
    GameObject* go = Box("piece", {0, 0, 0}, {1, 1}, test::TwoWorldLayers::kCat);
    auto* rb = go->AddComponent<Rigidbody2D>();
    Step(30);
    float y = go->transform().position().y;
    EXPECT_LT(y, -0.5f);
    EXPECT_EQ(PointAt({0, y}), "piece");
    EXPECT_EQ(go->GetComponent<Collider2D>()->attachedRigidbody(), rb);

    // Only the component is destroyed. The collider must stay where the body had carried it and
    // stop falling, so the height is compared exactly after 30 more steps.
    world().Destroy(rb);
    Step(30);
    EXPECT_EQ(go->transform().position().y, y);
    EXPECT_EQ(PointAt({0, y}), "piece");
    EXPECT_EQ(go->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
}

TEST_F(PhysicsComponents, DisabledOrInactiveCollidersLeaveCasts) {
    struct Case {
        const char* name;
        std::function<void(GameObject& go, GameObject& parent, bool on)> set;
    } cases[] = {
        {"component", [](GameObject& go, GameObject&, bool on) { go.GetComponent<BoxCollider2D>()->enabled(on); }},
        {"object", [](GameObject& go, GameObject&, bool on) { go.SetActive(on); }},
        {"parent", [](GameObject&, GameObject& parent, bool on) { parent.SetActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own parent and destroys it at the end, so the next one finds the
        // spot empty.
        GameObject* parent = world().CreateObject(std::string("parent ") + c.name);
        GameObject* go = Box(c.name, {0, 0, 0}, {1, 1}, test::TwoWorldLayers::kCat, parent);
        Collider2D* col = go->GetComponent<Collider2D>();
        EXPECT_EQ(PointAt({0, 0}), c.name);
        EXPECT_TRUE(col->OverlapPoint({0.2f, 0.2f}));
        c.set(*go, *parent, false);
        EXPECT_EQ(PointAt({0, 0}), "-");
        EXPECT_FALSE(col->OverlapPoint({0.2f, 0.2f}));
        // Stepping must not bring a switched-off collider back.
        Step();
        EXPECT_EQ(PointAt({0, 0}), "-");
        c.set(*go, *parent, true);
        EXPECT_EQ(PointAt({0, 0}), c.name);
        world().Destroy(parent);
        // Destroying the parent takes the child's collider out of casts before the next step.
        EXPECT_EQ(PointAt({0, 0}), "-");
        Step();
    }
}

TEST_F(PhysicsComponents, FallingTriggerTellsBothObjectsOnce) {
    GameObject* floor = Box("floor", {0, 0, 0}, {4, 1}, Layers::kDefault);
    GameObject* bench = Box("bench", {0, 2, 0}, {1, 1}, test::TwoWorldLayers::kCrow);
    bench->GetComponent<Collider2D>()->isTrigger(true);
    bench->AddComponent<Rigidbody2D>();
    // Two probes on one object: every component hears the report, and each hears it once.
    auto* a = bench->AddComponent<Probe>();
    auto* b = bench->AddComponent<Probe>();
    auto* f = floor->AddComponent<Probe>();
    // Falling from 2 to -3 takes about one second, or 60 steps; the limit of 120 ends the loop if
    // the bench were to rest on the floor.
    for (int i = 0; i < 120 && bench->transform().position().y > -3; ++i) Step();
    EXPECT_LT(bench->transform().position().y, -3) << "a trigger falls through";
    const std::vector<std::string> benchHeard{"enter floor", "exit floor"};
    EXPECT_EQ(a->heard, benchHeard);
    EXPECT_EQ(b->heard, benchHeard);
    // The floor is solid, yet its object is told as well.
    EXPECT_EQ(f->heard, (std::vector<std::string>{"enter bench", "exit bench"}));
}

TEST_F(PhysicsComponents, ObjectDestroyedDuringTriggerReportHearsNoMore) {
    // The trigger's object hears first; it destroys itself on the first call.
    GameObject* box = Box("box", {0, 0, 0}, {4, 1}, Layers::kDefault);
    box->GetComponent<Collider2D>()->isTrigger(true);
    // The gap to the box is 0.2, so the overlap begins about 12 steps in, within the 30 allowed
    // below.
    GameObject* piece = Box("piece", {0, 1.2f, 0}, {1, 1}, Layers::kDefault);
    piece->AddComponent<Rigidbody2D>();
    auto* first = box->AddComponent<Probe>();
    // A Ref turns false once its probe is destroyed, so the loop can notice the destruction
    // without following a dead pointer.
    Ref<Probe> second(box->AddComponent<Probe>());
    auto* pieceProbe = piece->AddComponent<Probe>();
    first->onEnter = [this, box] { world().Destroy(box); };
    for (int i = 0; i < 30 && second; ++i) {
        // While the second probe lives it must have heard nothing, because the first destroys
        // their object before its turn comes.
        ASSERT_TRUE(second->heard.empty());
        Step();
    }
    EXPECT_FALSE(second);
    EXPECT_TRUE(pieceProbe->heard.empty()) << "a destroyed collider is never handed out";
    Step(30);
    EXPECT_TRUE(pieceProbe->heard.empty());
}

TEST_F(PhysicsComponents, DeactivatedObjectLeavesTriggerSilently) {
    GameObject* box = Box("box", {0, 0, 0}, {4, 4}, Layers::kDefault);
    box->GetComponent<Collider2D>()->isTrigger(true);
    GameObject* piece = Box("piece", {0, 0, 0}, {1, 1}, Layers::kDefault);
    // Without gravity the piece stays inside the box, so reports can come only from switching it
    // off and on.
    piece->AddComponent<Rigidbody2D>()->gravityScale(0);
    auto* boxProbe = box->AddComponent<Probe>();
    auto* pieceProbe = piece->AddComponent<Probe>();
    Step(2);
    piece->SetActive(false);
    Step(2);
    EXPECT_EQ(boxProbe->heard, (std::vector<std::string>{"enter piece", "exit piece"}));
    EXPECT_EQ(pieceProbe->heard, std::vector<std::string>{"enter box"}) << "an inactive object hears nothing";
    piece->SetActive(true);
    Step(2);
    // The piece gets two enters with no exit between them, so a component cannot count on the
    // calls coming in pairs.
    EXPECT_EQ(pieceProbe->heard, (std::vector<std::string>{"enter box", "enter box"}));
}

TEST_F(PhysicsComponents, KinematicBodySwitchedToDynamicFalls) {
    GameObject* go = Box("piece", {0, 0, 0}, {1, 1}, test::TwoWorldLayers::kCat);
    auto* rb = go->AddComponent<Rigidbody2D>();
    // The two bodies are made kinematic in different ways, by flag and by body type; both must
    // hold still and both must fall later.
    rb->isKinematic(true);
    GameObject* full = Box("full", {3, 0, 0}, {1, 1}, test::TwoWorldLayers::kCat);
    full->AddComponent<Rigidbody2D>()->bodyType(BodyType2D::Kinematic);
    Step(30);
    EXPECT_EQ(go->transform().position().y, 0);

    rb->isKinematic(false);
    rb->gravityScale(0.5f);
    rb->velocity({0, 0});
    full->GetComponent<Rigidbody2D>()->bodyType(BodyType2D::Dynamic);
    // After one second the fall is about 4.9 units at full gravity and half that for the other
    // piece.
    Step(60);
    float half = go->transform().position().y, whole = full->transform().position().y;
    EXPECT_LT(half, -1.f);
    EXPECT_NEAR(half / whole, 0.5f, 0.02f);
    EXPECT_EQ(PointAt({0, half}), "piece") << "the collider rides the body";

    // Game code moving a dynamic object moves its body.
    go->transform().position({10, 0, 0});
    // Clears the speed of about 4.9 gained while falling, so one step at the new place drops the
    // object by only a tiny amount.
    rb->velocity({0, 0});
    Step();
    EXPECT_NEAR(go->transform().position().x, 10, 1e-4f);
    EXPECT_GT(go->transform().position().y, -0.1f);
}

TEST_F(PhysicsComponents, ReflectedFieldsReachTheSimulation) {
    const TypeInfo* box = TypeRegistry::Get().Find("BoxCollider2D");
    const TypeInfo* body = TypeRegistry::Get().Find("Rigidbody2D");
    ASSERT_TRUE(box && body);
    GameObject* go = world().CreateObject("bench");
    go->layer(test::TwoWorldLayers::kCat);
    Component* c = box->addTo(*go);
    Component* r = body->addTo(*go);
    std::string error;
    auto set = [&](const TypeInfo* t, Component* self, const char* field, Value v) {
        const TypeInfo* owner = nullptr;
        // The field may be declared by a base type. FindField returns that type as owner, and the
        // object has to be cast to it before the setter can use the pointer.
        const FieldInfo* fi = t->FindField(field, &owner);
        // A failed ASSERT leaves only this lambda, not the test.
        ASSERT_TRUE(fi) << field;
        EXPECT_TRUE(fi->set(owner->cast(self), v, error)) << field << ": " << error;
    };
    set(box, c, "size", Value(Value::List{Value(4), Value(1)}));
    set(box, c, "isTrigger", Value(true));
    set(body, r, "bodyType", Value("Kinematic"));
    // The box reaches from -2 to 2 once the size of 4 has arrived, so 1.8 is inside.
    EXPECT_EQ(PointAt({1.8f, 0}), "bench");
    EXPECT_TRUE(static_cast<Collider2D*>(c)->isTrigger());
    EXPECT_TRUE(static_cast<Rigidbody2D*>(r)->isKinematic());
    Step(10);
    EXPECT_EQ(go->transform().position().y, 0);
}

TEST_F(PhysicsComponents, PointerPressReachesTheObjectUnderIt) {
    GameObject* bell = Box("bell", {2, 1, 0}, {1, 1}, test::TwoWorldLayers::kHidden);  // any layer
    auto* a = bell->AddComponent<Probe>();
    auto* b = bell->AddComponent<Probe>();
    InputSystem& input = InstallInputSystem(*engine);
    auto press = [&](Vec2 pixels) {
        // Queued for the frame after the current one, so the click arrives during the steps below.
        std::uint64_t next = input.state().Frame() + 1;
        input.scripted().Queue(next, MakeClick(pixels, 0));
        Step(2);
    };
    press({200, 100});
    EXPECT_TRUE(a->heard.empty()) << "no screen-to-world yet";

    Physics2D::SetScreenToWorld([](Vec2 px) -> std::optional<Vec2> {
        // An empty result means that the pixel has no place in the world, and a press there must
        // reach nobody.
        if (px.x > 1000) return std::nullopt;
        return Vec2{px.x / 100, px.y / 100};
    });
    // At 100 pixels per unit this is (2, 1), the centre of the bell.
    press({200, 100});
    EXPECT_EQ(a->heard, std::vector<std::string>{"press"});
    EXPECT_EQ(b->heard, std::vector<std::string>{"press"});
    press({400, 100});
    press({2000, 100});
    // Pixel 400 maps to x 4, outside the bell's 1.5 to 2.5, and pixel 2000 has no world point, so
    // the count stays at one.
    EXPECT_EQ(a->heard.size(), 1u);
    input.scripted().Queue(input.state().Frame() + 1, MakeClick({200, 100}, 1));  // right button
    Step(2);
    EXPECT_EQ(a->heard.size(), 1u);
}

TEST_F(PhysicsComponents, SystemDiesWithItsEngine) {
    Box("box", {0, 0, 0}, {1, 1}, test::TwoWorldLayers::kCat);
    EXPECT_EQ(PointAt({0, 0}), "box");
    engine.reset();
    // The static queries can be called with no engine alive and must report a miss.
    EXPECT_EQ(PointAt({0, 0}), "-");
    engine = std::make_unique<Engine>();
    // This engine had no InstallPhysicsSystem call; a cast alone simply misses, and adding the
    // first collider is what brings the system up.
    EXPECT_EQ(PointAt({0, 0}), "-");
    Box("again", {0, 0, 0}, {1, 1}, test::TwoWorldLayers::kCat);  // made on first use
    EXPECT_EQ(PointAt({0, 0}), "again");
}

}  // namespace
}  // namespace engine
