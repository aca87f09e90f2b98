/*
 * Checks which collider PhysicsWorld2D returns for rays, pointer positions and overlap queries.
 * Colliders carry nonzero keys and a miss has key 0, so the tables can give each expected answer
 * as a number. The layer mask decides what may be hit, then the distance, and on a tie the draw
 * order. Only the test with degenerate shapes steps the world; everywhere else new, moved,
 * disabled or destroyed colliders must be seen by the next query without a step.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/log/Log.h"
#include "tests/support/TwoWorldLayers.h"

#include <gtest/gtest.h>

#include <cmath>

#include <limits>

namespace engine {
namespace {

// Stands for a ray without a length limit.
constexpr float kInf = std::numeric_limits<float>::infinity();
using test::TwoWorldLayers;
constexpr LayerMask kCatMask = LayerMask::Of(TwoWorldLayers::kCat);
constexpr LayerMask kCrowMask = LayerMask::Of(TwoWorldLayers::kCrow);

class PhysicsQueries : public ::testing::Test {
protected:
    PhysicsWorld2D world;

    // Each collider gets a body of its own, so its position is simply that of the body.
    ColliderId Box(std::uint64_t key, Vec2 at, Vec2 size, int layer, SortKey2D sort = {}, bool trigger = false) {
        BodyId b = world.CreateBody({.position = at});
        return world.CreateCollider(b, {.shape = ColliderShape2D::Box(size), .key = key, .layer = layer,
                                        .isTrigger = trigger, .sortKey = sort});
    }
    // The zero direction makes this a point test; it gives 0 when nothing is hit.
    std::uint64_t ClickKey(Vec2 p, LayerMask mask) { return world.RayCast2D(p, {0, 0}, 100, mask).key; }
};

TEST_F(PhysicsQueries, PointerCastSeesOnlyTheMaskedWorld) {
    // Same place, crow drawn on top: the cat world must still get its own object.
    Box(1, {0, 0}, {2, 2}, TwoWorldLayers::kCat);
    // The mask must be applied before the draw order. Taking the topmost collider first and
    // checking its layer afterwards would find the crow box and leave the cat cast empty.
    Box(2, {0, 0}, {2, 2}, TwoWorldLayers::kCrow, {.sortingLayerRank = 5});
    struct Case { const char* name; Vec2 at; LayerMask mask; std::uint64_t key; };
    const Case cases[] = {
        {"cat", {0.5f, 0.5f}, kCatMask, 1},
        {"crow", {0.5f, 0.5f}, kCrowMask, 2},
        {"hidden layer sees neither", {0.5f, 0.5f}, LayerMask::Of(TwoWorldLayers::kHidden), 0},
        {"empty mask", {0.5f, 0.5f}, LayerMask::Nothing(), 0},
        {"outside", {1.5f, 0}, kCatMask | kCrowMask, 0},
        {"on the edge", {1, 0}, kCatMask, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsHit2D h = world.RayCast2D(c.at, {0, 0}, 100, c.mask);
        EXPECT_EQ(h.key, c.key);
        // A hit converts to true exactly when it has a key.
        EXPECT_EQ(static_cast<bool>(h), c.key != 0);
        if (h) {
            EXPECT_EQ(h.point, c.at);
            EXPECT_EQ(h.centroid, c.at);
            EXPECT_EQ(h.distance, 0);
            // A point test crosses no surface, so it has no normal, and its point is the one asked
            // for.
            EXPECT_EQ(h.normal, (Vec2{0, 0}));
        }
    }
}

TEST_F(PhysicsQueries, RayFindsClosestWithinDistanceAndMask) {
    Box(1, {5, 0}, {1, 1}, TwoWorldLayers::kCat);
    Box(2, {10, 0}, {1, 1}, TwoWorldLayers::kCrow);
    struct Case { const char* name; float distance; LayerMask mask; std::uint64_t key; float hitDistance; };
    const Case cases[] = {
        {"nearest", 100, kCatMask | kCrowMask, 1, 4.5f},
        {"too short", 4, kCatMask | kCrowMask, 0, 0},
        {"unlimited", kInf, kCatMask | kCrowMask, 1, 4.5f},
        {"nearer one masked out", 100, kCrowMask, 2, 9.5f},
        {"unlimited, masked", kInf, kCrowMask, 2, 9.5f},
        {"zero distance", 0, kCatMask | kCrowMask, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The direction has length 2, yet distances are in world units: the near side of the first
        // box is at 5 - 0.5 = 4.5, not at half of that.
        PhysicsHit2D h = world.RayCast2D({0, 0}, {2, 0}, c.distance, c.mask);
        // An ASSERT, because the values below mean nothing for a different collider.
        ASSERT_EQ(h.key, c.key);
        if (!h) continue;
        EXPECT_NEAR(h.distance, c.hitDistance, 1e-3f);
        EXPECT_NEAR(h.point.x, c.hitDistance, 1e-3f);
        EXPECT_NEAR(h.normal.x, -1, 1e-5f);
        // The fraction is a share of the ray's length, 4.5 / 100 = 0.045, and cannot be checked
        // against an infinite one.
        if (std::isfinite(c.distance)) {
            EXPECT_NEAR(h.fraction, c.hitDistance / c.distance, 1e-4f);
        }
    }
}

TEST_F(PhysicsQueries, RayStartingInsideHitsAtOnce) {
    Box(1, {0, 0}, {2, 2}, TwoWorldLayers::kCat);
    Box(2, {5, 0}, {1, 1}, TwoWorldLayers::kCat);
    PhysicsHit2D h = world.RayCast2D({0, 0}, {1, 0}, 100, kCatMask);
    EXPECT_EQ(h.key, 1u);
    // The ray reports the box it starts in at distance 0, not that box's far side or the second
    // box ahead.
    EXPECT_EQ(h.distance, 0);
    // With no surface crossed, the normal points back against the ray, unlike the zero normal of a
    // point test.
    EXPECT_EQ(h.normal, (Vec2{-1, 0}));
}

TEST_F(PhysicsQueries, DisabledOrMovedCollidersAreMissed) {
    ColliderId c = Box(7, {0, 0}, {1, 1}, TwoWorldLayers::kCat);
    BodyId b = world.GetBody(c);
    // The steps act on one collider and build on each other, so their order matters: every "off"
    // is undone by the next "on" before the layers are tried.
    struct Step { const char* name; void (*change)(PhysicsWorld2D&, ColliderId, BodyId); bool catHit; bool crowHit; };
    const Step steps[] = {
        {"as made", [](PhysicsWorld2D&, ColliderId, BodyId) {}, true, false},
        {"collider off", [](PhysicsWorld2D& w, ColliderId id, BodyId) { w.SetColliderEnabled(id, false); }, false, false},
        {"collider on", [](PhysicsWorld2D& w, ColliderId id, BodyId) { w.SetColliderEnabled(id, true); }, true, false},
        {"body off", [](PhysicsWorld2D& w, ColliderId, BodyId body) { w.SetBodyEnabled(body, false); }, false, false},
        {"body on", [](PhysicsWorld2D& w, ColliderId, BodyId body) { w.SetBodyEnabled(body, true); }, true, false},
        {"to the crow world", [](PhysicsWorld2D& w, ColliderId id, BodyId) { w.SetLayer(id, TwoWorldLayers::kCrow); }, false, true},
        {"hidden", [](PhysicsWorld2D& w, ColliderId id, BodyId) { w.SetLayer(id, TwoWorldLayers::kHidden); }, false, false},
        {"back, body moved away", [](PhysicsWorld2D& w, ColliderId id, BodyId body) {
             // The cat layer is restored together with the move, so this miss can come only from
             // the new position.
             w.SetLayer(id, TwoWorldLayers::kCat);
             w.SetPosition(body, {3, 0});
         }, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change(world, c, b);
        EXPECT_EQ(ClickKey({0.2f, 0}, kCatMask) == 7, s.catHit);
        EXPECT_EQ(ClickKey({0.2f, 0}, kCrowMask) == 7, s.crowHit);
        // A ray from below must agree with the point test.
        EXPECT_EQ(world.RayCast2D({0.2f, -10}, {0, 1}, 100, kCatMask).key == 7, s.catHit);
    }
    // The collider has moved with its body to x 3 and is found there.
    EXPECT_EQ(ClickKey({3.2f, 0}, kCatMask), 7u);
}

TEST_F(PhysicsQueries, TopDrawnColliderWinsUnderThePointer) {
    struct Case { const char* name; SortKey2D first, second; std::uint64_t winner; };
    const Case cases[] = {
        {"higher sorting layer beats order", {.sortingLayerRank = 2, .orderInLayer = 0}, {.sortingLayerRank = 1, .orderInLayer = 9}, 1},
        {"higher order in layer", {.orderInLayer = 3}, {.orderInLayer = 4}, 2},
        {"nearer z", {.z = -1}, {.z = 0}, 1},
        {"order beats z", {.orderInLayer = 1, .z = 5}, {.orderInLayer = 0, .z = -5}, 1},
        {"all equal: later created", {}, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case, so that only the two colliders below compete.
        PhysicsWorld2D w;
        BodyId b1 = w.CreateBody({.position = {0, 0}});
        // The boxes cover x -1 to 1 and -0.5 to 1.5, so the test point at 0.2 is inside both.
        BodyId b2 = w.CreateBody({.position = {0.5f, 0}});
        // The second is a trigger lying over the first, as an open box under a riding piece.
        w.CreateCollider(b1, {.shape = ColliderShape2D::Box({2, 2}), .key = 1, .layer = TwoWorldLayers::kCrow, .sortKey = c.first});
        w.CreateCollider(b2, {.shape = ColliderShape2D::Box({2, 2}), .key = 2, .layer = TwoWorldLayers::kCrow,
                              .isTrigger = true, .sortKey = c.second});
        EXPECT_EQ(w.RayCast2D({0.2f, 0}, {0, 0}, 100, kCrowMask).key, c.winner);
        EXPECT_EQ(w.ColliderUnderPointer({0.2f, 0}).key, c.winner);
        auto all = w.OverlapPoint({0.2f, 0});
        ASSERT_EQ(all.size(), 2u);
        // The list is sorted with the topmost collider first.
        EXPECT_EQ(all[0].key, c.winner);
        // The keys are 1 and 2, so 3 minus the winner is the other one.
        EXPECT_EQ(all[1].key, 3 - c.winner);
        // A ray entering both at the same edge picks by draw order too.
        w.SetPosition(b1, {0.5f, 0});
        // With both boxes at x 0.5 their left sides coincide at -0.5 and the ray meets them at the
        // same distance, 4.5. Had the first stayed at 0, its side at -1 would have won by
        // distance.
        EXPECT_EQ(w.RayCast2D({-5, 0}, {1, 0}, 100, kCrowMask).key, c.winner);
    }
}

TEST_F(PhysicsQueries, SortKeyChangesTakeEffect) {
    // The first box wins by its order of 1 alone: with equal keys the one created later would be
    // on top.
    ColliderId a = Box(1, {0, 0}, {2, 2}, TwoWorldLayers::kCat, {.orderInLayer = 1});
    Box(2, {0, 0}, {2, 2}, TwoWorldLayers::kCat);
    EXPECT_EQ(ClickKey({0, 0}, kCatMask), 1u);
    world.SetSortKey(a, {.orderInLayer = -1});
    EXPECT_EQ(ClickKey({0, 0}, kCatMask), 2u);
}

TEST_F(PhysicsQueries, PressOnColliderIgnoresLayersAndMasks) {
    Box(1, {0, 0}, {1, 1}, Layers::kIgnoreRaycast);
    Box(2, {3, 0}, {1, 1}, TwoWorldLayers::kHidden, {}, true);
    EXPECT_EQ(world.ColliderUnderPointer({0, 0}).key, 1u);
    EXPECT_EQ(world.ColliderUnderPointer({3, 0}).key, 2u);
    EXPECT_FALSE(world.ColliderUnderPointer({1.5f, 0}));
    // The hover cast's default layers skip "Ignore Raycast" but not hidden objects.
    EXPECT_FALSE(world.RayCast2D({.origin = {0, 0}}));
    // Only the origin is given; the defaults of the other fields make this a point test with the
    // default layers.
    EXPECT_EQ(world.RayCast2D({.origin = {3, 0}}).key, 2u);
}

TEST_F(PhysicsQueries, ShapesMatchTheirOutlines) {
    BodyId b = world.CreateBody({.position = {10, 0}});
    // An L whose notch must stay empty: a hull would wrongly fill it.
    world.CreateCollider(b, {.shape = ColliderShape2D::Polygon({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}), .key = 1});
    // The quarter turn carries local (2, 0) to (0, 12) in the world and (-3, 0) to (0, 7). The
    // point (2, 10) is where the circle would be if its offset ignored the rotation.
    BodyId c = world.CreateBody({.position = {0, 10}, .rotation = 90});
    world.CreateCollider(c, {.shape = ColliderShape2D::Circle(0.5f, {2, 0}), .key = 2});
    ColliderId box = world.CreateCollider(c, {.shape = ColliderShape2D::Box({2, 1}, {-3, 0}), .key = 3});
    struct Case { Vec2 at; std::uint64_t key; };
    const Case cases[] = {
        {{10.5f, 0.5f}, 1}, {{12.5f, 0.5f}, 1}, {{10.5f, 2.5f}, 1}, {{12, 2}, 0}, {{11.5f, 1.5f}, 0},
        {{0, 12}, 2}, {{2, 10}, 0},  // offsets turn with the body
        {{0, 7}, 3}, {{0.4f, 7.9f}, 3}, {{0.9f, 7}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.at.x << "," << k.at.y);
        EXPECT_EQ(ClickKey(k.at, LayerMask::Everything()), k.key);
    }
    // Turned by 90 degrees, the 2 by 1 box is 1 wide and 2 high around (0, 7).
    Bounds bounds = world.GetBounds(box);
    EXPECT_NEAR(bounds.min.x, -0.5f, 1e-4f);
    EXPECT_NEAR(bounds.max.x, 0.5f, 1e-4f);
    EXPECT_NEAR(bounds.min.y, 6, 1e-4f);
    EXPECT_NEAR(bounds.max.y, 8, 1e-4f);
}

TEST_F(PhysicsQueries, ManyCornerOutlinesAreSplit) {
    // A clockwise 16-gon of radius 2 (more corners than one library polygon holds) and a
    // 5-point star (concave) beside it.
    std::vector<Vec2> round, star;
    for (int i = 0; i < 16; ++i) {
        // The negative angle makes the outline clockwise, while the star below runs the other way,
        // so both windings have to work.
        float a = -i * 2 * kPi / 16;
        round.push_back({2 * std::cos(a), 2 * std::sin(a)});
    }
    for (int i = 0; i < 10; ++i) {
        // Tips at radius 2 alternate with inner corners at 0.8, starting with a tip at the top.
        // Straight down is therefore an inner corner, and a point 1.5 below the centre is outside.
        float a = kPi / 2 + i * kPi / 5, r = i % 2 ? 0.8f : 2.f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    world.CreateCollider(world.CreateBody(), {.shape = ColliderShape2D::Polygon(round), .key = 1});
    world.CreateCollider(world.CreateBody({.position = {10, 0}}), {.shape = ColliderShape2D::Polygon(star), .key = 2});
    struct Case { Vec2 at; std::uint64_t key; };
    const Case cases[] = {
        {{0, 0}, 1}, {{1.9f, 0}, 1}, {{-1.3f, 1.3f}, 1}, {{1.5f, 1.5f}, 0},
        {{10, 0}, 2}, {{10, 1.9f}, 2}, {{10, -1.5f}, 0},  // between two lower points
        {{10.9f, 0.9f}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.at.x << "," << k.at.y);
        EXPECT_EQ(ClickKey(k.at, LayerMask::Everything()), k.key);
    }
}

TEST_F(PhysicsQueries, DegenerateShapesAreSafe) {
    Log::ClearRecord();
    // Dynamic, so the steps below also run on a body whose shapes have no area to give it mass.
    BodyId b = world.CreateBody({.type = BodyType2D::Dynamic});
    // Three points on one line enclose nothing. The id must stay valid even though there is no
    // shape to hit.
    ColliderId flat = world.CreateCollider(b, {.shape = ColliderShape2D::Polygon({{0, 0}, {1, 0}, {2, 0}}), .key = 1});
    world.CreateCollider(b, {.shape = ColliderShape2D::Box({0, 0}), .key = 2});
    world.CreateCollider(b, {.shape = ColliderShape2D::Circle(0), .key = 3});
    world.CreateCollider(b, {.shape = ColliderShape2D::Polygon({}), .key = 4});
    for (int i = 0; i < 10; ++i) world.Step(1.f / 60);
    EXPECT_TRUE(world.IsValid(flat));
    EXPECT_FALSE(world.RayCast2D({1, 5}, {0, -1}, 100, LayerMask::Everything()).key == 1);
    int reported = 0;
    // Adds one for each log entry that contains the text; the empty box and circle must not add to
    // the count.
    for (const LogEntry& e : Log::Record()) reported += e.text.find("left empty") != std::string::npos;
    EXPECT_EQ(reported, 2);  // the two polygons without area
}

TEST_F(PhysicsQueries, StaleIdsAreInert) {
    ColliderId c = Box(1, {0, 0}, {1, 1}, TwoWorldLayers::kCat);
    BodyId b = world.GetBody(c);
    // Destroying a body also invalidates the ids of its colliders.
    world.DestroyBody(b);
    EXPECT_FALSE(world.IsValid(c));
    EXPECT_FALSE(world.IsValid(b));
    // A new collider may reuse the slot; the old id must not reach it.
    ColliderId fresh = Box(2, {0, 0}, {1, 1}, TwoWorldLayers::kCat);
    // Same slot as before, so an index alone cannot tell the old id from the new one.
    EXPECT_EQ(fresh.index, c.index);
    // If any of these three calls reached the new collider, it would be off, on another layer or
    // gone, and the cat click below would miss it.
    world.SetColliderEnabled(c, false);
    world.SetLayer(c, TwoWorldLayers::kCrow);
    world.DestroyCollider(c);
    EXPECT_EQ(ClickKey({0, 0}, kCatMask), 2u);
    EXPECT_EQ(world.GetKey(c), 0u);
    EXPECT_TRUE(world.GetBody(ColliderId{}).IsNull());
    // A collider cannot be made on a destroyed body; the result is a null id.
    EXPECT_TRUE(world.CreateCollider(b, {}).IsNull());
}

}  // namespace
}  // namespace engine
