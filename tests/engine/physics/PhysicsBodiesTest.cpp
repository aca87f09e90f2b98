/*
 * Steps a PhysicsWorld2D at a fixed rate and checks how bodies move and when trigger pairs are
 * reported. The fixture's callbacks turn each report into a string with the smaller key first, so
 * tests can compare whole event lists whichever collider the world names first. Expected speeds
 * follow from gravity of 9.81, a body mass of 1 unless it is set, and sixty steps per second. Some
 * tests replace the enter callback in order to change the world from inside a report.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr float kDt = 1.f / 60.f;

class PhysicsBodies : public ::testing::Test {
protected:
    PhysicsWorld2D world;
    std::vector<std::string> events;  // "enter 1 2" with the keys in ascending order

    void SetUp() override {
        // Builds a callback tagged with a word. Only the pointer is copied, so the text must
        // outlive the world's use of it, as the string literals passed below do.
        auto record = [this](const char* what) {
            return [this, what](const TriggerEvent2D& e) {
                // Side a has to be a trigger in every report; side b may be a trigger or a solid.
                EXPECT_TRUE(world.IsTrigger(e.a));
                auto [lo, hi] = std::minmax(e.keyA, e.keyB);
                events.push_back(std::string(what) + " " + std::to_string(lo) + " " + std::to_string(hi));
            };
        };
        world.OnTriggerEnter(record("enter"));
        world.OnTriggerExit(record("exit"));
    }

    struct Made { BodyId body; ColliderId collider; };
    // The size is the full width and height: a floor of size {4, 1} at y 0 has its top at 0.5.
    // Gravity applies unless 0 is passed, so tests that need a floating dynamic body must say so.
    Made Make(std::uint64_t key, BodyType2D type, Vec2 at, Vec2 size, bool trigger, float gravityScale = 1) {
        BodyId b = world.CreateBody({.type = type, .position = at, .gravityScale = gravityScale});
        ColliderId c = world.CreateCollider(b, {.shape = ColliderShape2D::Box(size), .key = key, .isTrigger = trigger});
        return {b, c};
    }
    void StepFrames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }
};

using Events = std::vector<std::string>;

TEST_F(PhysicsBodies, FallingTriggerEntersAndLeaves) {
    struct Case { const char* name; bool floorIsTrigger; };
    const Case cases[] = {
        {"piece into an open box (trigger vs trigger)", true},
        {"cut bench onto the floor below the scene (trigger vs static solid)", false},
    };
    std::vector<BodyId> falling;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Cases sit 10 units apart so that their pairs never meet. Case i uses key 2i+1 for the
        // floor and 2i+2 for the falling piece, which is how the checks below rebuild each pair's
        // text.
        const float x = 10.f * static_cast<float>(i);
        Make(2 * i + 1, BodyType2D::Static, {x, 0}, {4, 0.5f}, cases[i].floorIsTrigger);
        falling.push_back(Make(2 * i + 2, BodyType2D::Dynamic, {x, 1}, {0.5f, 0.5f}, true).body);
    }
    auto count = [&](const std::string& e) { return std::count(events.begin(), events.end(), e); };
    // The boxes overlap while the piece is between y 0.5 and -0.5. After 25 steps it has fallen
    // roughly 0.9 from y 1, so it is still inside: entered, not yet left.
    StepFrames(25);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::string pair = std::to_string(2 * i + 1) + " " + std::to_string(2 * i + 2);
        EXPECT_EQ(count("enter " + pair), 1);
        EXPECT_EQ(count("exit " + pair), 0);
    }
    // After 55 steps in all the fall is more than 4 units, well past the floor.
    StepFrames(30);
    // One enter and one exit for each of the two pairs, and nothing besides.
    EXPECT_EQ(events.size(), 4u);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::string pair = std::to_string(2 * i + 1) + " " + std::to_string(2 * i + 2);
        EXPECT_EQ(count("exit " + pair), 1);
        EXPECT_LT(world.GetPosition(falling[i]).y, -0.5f);  // a trigger is never held up
    }
}

TEST_F(PhysicsBodies, ContactsNeedADynamicBody) {
    struct Case { const char* name; BodyType2D mover, still; bool enters; };
    const Case cases[] = {
        {"kinematic over static", BodyType2D::Kinematic, BodyType2D::Static, false},
        {"kinematic over kinematic", BodyType2D::Kinematic, BodyType2D::Kinematic, false},
        {"kinematic over dynamic", BodyType2D::Kinematic, BodyType2D::Dynamic, true},
        {"dynamic over static", BodyType2D::Dynamic, BodyType2D::Static, true},
        {"dynamic over dynamic", BodyType2D::Dynamic, BodyType2D::Dynamic, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A world per case keeps the bodies of earlier cases out of the count.
        PhysicsWorld2D w;
        int enters = 0;
        w.OnTriggerEnter([&](const TriggerEvent2D&) { ++enters; });
        // Without gravity a dynamic body stays on the mover's path instead of falling away before
        // it arrives.
        BodyId still = w.CreateBody({.type = c.still, .position = {0, 0}, .gravityScale = 0});
        w.CreateCollider(still, {.shape = ColliderShape2D::Box({1, 1}), .key = 1, .isTrigger = true});
        BodyId mover = w.CreateBody({.type = c.mover, .position = {-3, 0}, .gravityScale = 0});
        w.CreateCollider(mover, {.shape = ColliderShape2D::Box({1, 1}), .key = 2, .isTrigger = true});
        // Moved by hand each frame, as a loop walker drives a riding piece.
        for (int i = 0; i <= 30; ++i) {
            // The mover goes from x -3 to 3 in steps of 0.2. Unit boxes overlap while the distance
            // is below 1, so several steps fall inside the overlap and none can jump across it.
            w.SetPosition(mover, {-3 + 0.2f * i, 0});
            w.Step(kDt);
        }
        EXPECT_EQ(enters, c.enters ? 1 : 0);
    }
}

TEST_F(PhysicsBodies, KinematicPieceDropsWhenMadeDynamic) {
    Made piece = Make(1, BodyType2D::Kinematic, {0, 0}, {0.5f, 0.5f}, false, 0);
    StepFrames(30);
    EXPECT_EQ(world.GetPosition(piece.body), (Vec2{0, 0}));

    // Knocked off: trigger, gravity 1, dynamic, pushed sideways.
    world.SetTrigger(piece.collider, true);
    world.SetGravityScale(piece.body, 1);
    world.SetBodyType(piece.body, BodyType2D::Dynamic);
    world.AddForce(piece.body, Vec2{1, 0} * 60.f);
    StepFrames(1);
    // Mass 1 whatever the collider's size: one frame of 60 N gives 1 unit/s.
    EXPECT_NEAR(world.GetLinearVelocity(piece.body).x, 1.f, 1e-4f);
    // Gravity acts in the same step as the force: 9.81 / 60 is about 0.16 downwards.
    EXPECT_NEAR(world.GetLinearVelocity(piece.body).y, -9.81f * kDt, 1e-4f);
    // Together with the step above this makes one second, so the fall speed reaches 9.81 while the
    // sideways speed stays at 1, with no drag.
    StepFrames(59);
    EXPECT_NEAR(world.GetLinearVelocity(piece.body).x, 1.f, 1e-4f);  // the force acted once
    EXPECT_NEAR(world.GetLinearVelocity(piece.body).y, -9.81f, 1e-3f);

    // Packed: stopped and held in place even after a long rest.
    world.SetGravityScale(piece.body, 0);
    world.SetLinearVelocity(piece.body, {0, 0});
    const Vec2 parked = world.GetPosition(piece.body);
    // Ten seconds without motion, so the gravity change that follows has to take hold on a body
    // long at rest. Sixty steps at half gravity then give 4.905.
    StepFrames(600);
    EXPECT_EQ(world.GetPosition(piece.body), parked);
    // Emptied: half gravity must still move a body that has rested for seconds.
    world.SetGravityScale(piece.body, 0.5f);
    StepFrames(60);
    EXPECT_NEAR(world.GetLinearVelocity(piece.body).y, -9.81f * 0.5f, 1e-3f);
}

TEST_F(PhysicsBodies, AFallingBodyKeepsItsMassWhenItsColliderChanges) {
    // A bench cut loose is made dynamic first and a trigger after; its collider may also be
    // switched off and on while it falls. Each rebuilds its fixtures, which must not leave it weightless.
    struct Case {
        const char* name;
        bool triggerFirst, triggerAfter, toggled;
    };
    const Case cases[] = {
        {"trigger, then dynamic", true, false, false},
        {"dynamic, then trigger", false, true, false},
        {"dynamic, its collider off and on", false, false, true},
    };
    std::vector<Made> bodies;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The box has an area of 0.96, so a mass taken from its area would miss the expected speed
        // below.
        Made m = Make(i + 1, BodyType2D::Kinematic, {10.f * static_cast<float>(i), 0}, {1.6f, 0.6f}, false);
        if (c.triggerFirst) world.SetTrigger(m.collider, true);
        world.SetBodyType(m.body, BodyType2D::Dynamic);
        if (c.triggerAfter) world.SetTrigger(m.collider, true);
        if (c.toggled) {
            // No step runs between off and on, so the collider is rebuilt twice before the world
            // moves again.
            world.SetColliderEnabled(m.collider, false);
            world.SetColliderEnabled(m.collider, true);
        }
        bodies.push_back(m);
    }
    StepFrames(60);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Fall speed does not depend on mass, so this shows only that gravity still acts. The
        // sideways force tests the mass: 60 N for 1/60 s on mass 1 gives 1 unit/s.
        EXPECT_NEAR(world.GetLinearVelocity(bodies[i].body).y, -9.81f, 1e-3f);
        world.AddForce(bodies[i].body, {60, 0});
    }
    StepFrames(1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_NEAR(world.GetLinearVelocity(bodies[i].body).x, 1.f, 1e-4f) << "still of mass 1";
    }
}

TEST_F(PhysicsBodies, ForceGivesTheSameSpeedToAnySize) {
    // The areas are 0.04 and 9, so any mass derived from size would give very different speeds.
    Made small = Make(1, BodyType2D::Dynamic, {0, 0}, {0.2f, 0.2f}, false, 0);
    Made big = Make(2, BodyType2D::Dynamic, {10, 0}, {3, 3}, false, 0);
    for (const Made& m : {small, big}) world.AddForce(m.body, {0, 6});
    // An impulse changes the speed by impulse / mass without the step length: 1 / 1 gives 1, where
    // a plain force of 1 would give 1/60.
    world.AddForce(big.body, {1, 0}, ForceMode2D::Impulse);
    StepFrames(1);
    EXPECT_NEAR(world.GetLinearVelocity(small.body).y, 0.1f, 1e-5f);
    EXPECT_NEAR(world.GetLinearVelocity(big.body).y, 0.1f, 1e-5f);
    EXPECT_NEAR(world.GetLinearVelocity(big.body).x, 1.f, 1e-5f);
    world.SetMass(big.body, 2);
    world.AddForce(big.body, {0, 6});
    StepFrames(1);
    // The speed of 0.1 is kept when the mass changes, and the new force adds 6 / 60 / 2 = 0.05.
    EXPECT_NEAR(world.GetLinearVelocity(big.body).y, 0.15f, 1e-5f);
    // Forces on kinematic and static bodies do nothing.
    Made k = Make(3, BodyType2D::Kinematic, {20, 0}, {1, 1}, false);
    world.AddForce(k.body, {100, 0});
    StepFrames(1);
    EXPECT_EQ(world.GetLinearVelocity(k.body), (Vec2{0, 0}));
}

TEST_F(PhysicsBodies, TriggerFlagToggledAtRunTime) {
    // A ball resting on a solid floor; the floor opens (trigger), then closes again.
    Made floor = Make(1, BodyType2D::Static, {0, 0}, {4, 1}, false);
    BodyId ball = world.CreateBody({.type = BodyType2D::Dynamic, .position = {0, 1}});
    world.CreateCollider(ball, {.shape = ColliderShape2D::Circle(0.25f), .key = 2});
    StepFrames(60);
    EXPECT_TRUE(events.empty());  // solid contacts are not trigger reports
    // Half the floor's height plus the radius, 0.5 + 0.25; the tolerance leaves room for the
    // solver's resting gap.
    EXPECT_NEAR(world.GetPosition(ball).y, 0.75f, 0.02f);

    // The flag changes under a ball that is already at rest on the floor, so the existing contact
    // has to be replaced by a trigger overlap and the ball has to start falling again.
    world.SetTrigger(floor.collider, true);
    EXPECT_TRUE(world.IsTrigger(floor.collider));
    StepFrames(1);
    EXPECT_EQ(events, (Events{"enter 1 2"}));  // it already overlapped the ball
    StepFrames(45);
    EXPECT_EQ(events, (Events{"enter 1 2", "exit 1 2"}));
    EXPECT_LT(world.GetPosition(ball).y, -0.75f);

    // Closed again under a second falling ball: it lands.
    world.SetTrigger(floor.collider, false);
    BodyId second = world.CreateBody({.type = BodyType2D::Dynamic, .position = {1, 2}});
    world.CreateCollider(second, {.shape = ColliderShape2D::Circle(0.25f), .key = 3});
    // Falling 1.25 units takes about half a second; the rest of the 90 steps lets the ball settle.
    StepFrames(90);
    EXPECT_NEAR(world.GetPosition(second).y, 0.75f, 0.02f);
    // The floor is solid again, so the second ball adds no reports.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(PhysicsBodies, DisablingEndsContactsAndCallbacksMayChangeTheWorld) {
    Make(1, BodyType2D::Static, {0, 0}, {4, 1}, true);
    Made piece = Make(2, BodyType2D::Dynamic, {0, 2}, {0.5f, 0.5f}, true);
    // Packing from inside the callback: collider off, gravity off, stopped.
    world.OnTriggerEnter([&](const TriggerEvent2D& e) {
        // Only the enter callback is replaced. The fixture's exit callback still runs, which is
        // why exits carry keys and enters do not.
        events.push_back("enter");
        // Both colliders are triggers, so the piece can be on either side of the report and is
        // found by its key.
        ColliderId other = e.keyA == 2 ? e.a : e.b;
        world.SetColliderEnabled(other, false);
        world.SetGravityScale(world.GetBody(other), 0);
        world.SetLinearVelocity(world.GetBody(other), {0, 0});
        world.Step(kDt);  // refused: no stepping from inside a report
    });
    StepFrames(45);
    // Switching the collider off ends the overlap and is reported as an exit, although the piece
    // has not moved out.
    EXPECT_EQ(events, (Events{"enter", "exit 1 2"}));
    const float packedY = world.GetPosition(piece.body).y;
    EXPECT_GT(packedY, 0.f);
    StepFrames(30);
    EXPECT_EQ(world.GetPosition(piece.body).y, packedY);

    // Emptied: enabled again inside the box, it enters again.
    world.SetColliderEnabled(piece.collider, true);
    StepFrames(1);
    // The third event is the new enter. The callback switches the collider off again at once, and
    // the exit this causes has not been reported after this single step.
    EXPECT_EQ(events.size(), 3u);

}

TEST_F(PhysicsBodies, ReportsOfCollidersDestroyedByAnEarlierReportAreDropped) {
    Make(1, BodyType2D::Static, {0, 0}, {4, 1}, true);
    // Both pieces start inside the box, so both overlaps begin in the same step and two reports
    // are waiting when the first callback runs.
    Made p = Make(2, BodyType2D::Dynamic, {-1, 0}, {0.5f, 0.5f}, false, 0);
    Made q = Make(3, BodyType2D::Dynamic, {1, 0}, {0.5f, 0.5f}, false, 0);
    int enters = 0;
    int later = 0;
    world.OnTriggerEnter([&](const TriggerEvent2D& e) {
        // Replacing the callback from inside itself must not pull it out from under us.
        world.OnTriggerEnter([&](const TriggerEvent2D&) { ++later; });
        // This reads a capture of the running callback after its replacement, so the world must
        // keep the old one alive until it returns.
        ++enters;
        // Whichever piece is reported first destroys the other.
        world.DestroyBody(world.GetBody(e.keyB == 2 || e.keyA == 2 ? q.collider : p.collider));
    });
    StepFrames(2);
    EXPECT_EQ(enters, 1);
    // The replacement would have received the second report, so zero shows that the report was
    // dropped with its collider.
    EXPECT_EQ(later, 0);
    // Exactly one of the two pieces survives, whichever was reported first.
    EXPECT_NE(world.IsValid(p.body), world.IsValid(q.body));
}

TEST_F(PhysicsBodies, ZeroStepHoldsEverything) {
    Make(1, BodyType2D::Static, {0, 0}, {4, 1}, true);
    // The body overlaps the trigger and gets a speed, so any real step would both move it and
    // report an enter.
    Made b = Make(2, BodyType2D::Dynamic, {0, 0.25f}, {0.5f, 0.5f}, false);
    world.SetLinearVelocity(b.body, {3, 0});
    for (float dt : {0.f, -kDt}) world.Step(dt);
    EXPECT_EQ(world.GetPosition(b.body), (Vec2{0, 0.25f}));
    EXPECT_TRUE(events.empty());
}

TEST_F(PhysicsBodies, TransformsRoundTrip) {
    Made m = Make(1, BodyType2D::Kinematic, {0, 0}, {1, 2}, false);
    world.SetPosition(m.body, {3, -4});
    world.SetRotation(m.body, 90);
    EXPECT_EQ(world.GetPosition(m.body), (Vec2{3, -4}));
    EXPECT_NEAR(world.GetRotation(m.body), 90, 1e-4f);
    Bounds b = world.GetBounds(m.collider);
    // Rotation is in degrees. Turned by 90, the 1 by 2 box is 2 wide and 1 high, so around (3, -4)
    // its left side is at 2 and its top at -3.5.
    EXPECT_NEAR(b.min.x, 2, 1e-4f);
    EXPECT_NEAR(b.max.y, -3.5f, 1e-4f);
    world.SetBodyType(m.body, BodyType2D::Static);
    world.SetLinearVelocity(m.body, {1, 1});
    // A static body takes no velocity.
    EXPECT_EQ(world.GetLinearVelocity(m.body), (Vec2{0, 0}));
}

}  // namespace
}  // namespace engine
