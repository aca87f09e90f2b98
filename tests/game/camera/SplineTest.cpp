/*
 * Checks paths made of cubic Bezier curves and the walker that carries an object along one.
 * Neighbouring curves share their end point, so n curves take 3n + 1 points and n + 1 joint modes.
 * The walker's tweens advance its progress from 0 to 1 again and again, and its frame update turns
 * that into position and scale. Sorting layer and order change with the quarters of a pass.
 * Enabling the walker starts a new pass, so fields such as duration are set while it is disabled.
 */
#include "engine/content/AssetRoots.h"
#include "engine/render/SpriteRenderer.h"
#include "game/camera/BezierSpline.h"
#include "game/camera/SplineWalker.h"
#include "tests/game/support/GameFixture.h"

#include <limits>

namespace game::test {
namespace {

using engine::Vec3;
using Mode = BezierControlPointMode;

// A failure is reported at these lines, so callers that loop over cases add a trace to tell which
// one failed.
void ExpectVec(Vec3 got, Vec3 want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// Two curves: an arch from (0,0) to (3,0), then a straight run to (6,0).
void TwoCurves(BezierSpline& s) {
    // Points 0, 3 and 6 lie on the path and the others are handles. Points 2 and 4 are the two
    // handles of the joint at 3.
    s.points = {{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}};
    s.modes = {Mode::Free, Mode::Free, Mode::Free};
}

TEST(BezierSpline, EachCurveTakesAnEqualShareOfTheWholePath) {
    BezierSpline s;
    TwoCurves(s);
    struct Case {
        float t;
        Vec3 want;
    };
    const Case cases[] = {
        {-1, {0, 0, 0}}, {0, {0, 0, 0}},
        {0.25f, {1.5f, 2.25f, 0}},  // the arch's own middle
        {0.5f, {3, 0, 0}},          // the joint
        {0.75f, {4.5f, 0, 0}},
        {1, {6, 0, 0}}, {2, {6, 0, 0}},
        // Non-finite progress (a tween of no length, a bad field) lands on an end, never past the points.
        {std::numeric_limits<float>::quiet_NaN(), {0, 0, 0}},
        {std::numeric_limits<float>::infinity(), {6, 0, 0}},
        {-std::numeric_limits<float>::infinity(), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectVec(s.LocalPoint(c.t), c.want);
    }
    EXPECT_EQ(s.CurveCount(), 2);
}

TEST_F(GameFixture, SplineDirectionIsAUnitTangentInWorldSpace) {
    auto* obj = Make("Path");
    obj->transform().position({10, 0, 0});
    obj->transform().localScale({2, 2, 1});
    auto* s = obj->AddComponent<BezierSpline>();
    TwoCurves(*s);
    // The joint at 3 is scaled to 6 and then moved by 10. Directions leave out the position and
    // have length 1 despite the scale of 2.
    ExpectVec(s->GetPoint(0.5f), {16, 0, 0});
    ExpectVec(s->GetDirection(0), {0, 1, 0});
    ExpectVec(s->GetDirection(0.25f), {1, 0, 0});
    ExpectVec(s->GetDirection(0.5f), {1, 0, 0});  // at the joint: the second curve's start
    ExpectVec(s->GetDirection(1), {1, 0, 0});
}

TEST(BezierSpline, JointModesKeepTheOtherHandleInLine) {
    struct Case {
        Mode mode;
        Vec3 otherHandle;
    };
    // Handle 2 moves to (2, 1): the joint is (3, 0); the other handle was (4, 0), one unit away.
    const float r = 1 / std::sqrt(2.f);
    // Free leaves the other handle alone. Aligned turns it to point away from the moved one but
    // keeps its distance of 1. Mirrored also copies the distance, so the offset (-1, 1) becomes
    // (1, -1) and the handle lands on (4, -1).
    const Case cases[] = {{Mode::Free, {4, 0, 0}}, {Mode::Aligned, {3 + r, -r, 0}}, {Mode::Mirrored, {4, -1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        BezierSpline s;
    TwoCurves(s);
        s.SetControlPointMode(3, c.mode);
        s.SetControlPoint(2, {2, 1, 0});
        ExpectVec(s.points[2], {2, 1, 0});
        ExpectVec(s.points[4], c.otherHandle);
    }
}

TEST(BezierSpline, MovingAJointCarriesItsHandlesAndALoopClosesOnItself) {
    BezierSpline s;
    TwoCurves(s);
    // The joint rises by 1, and both of its handles rise with it.
    s.SetControlPoint(3, {3, 1, 0});
    ExpectVec(s.points[2], {3, 4, 0});
    ExpectVec(s.points[4], {4, 1, 0});
    s.loop = true;
    // Point 0 moves down by 1. In a loop the last point takes the same position, and the handles
    // on both sides of the seam, 1 and 5, shift by the same amount.
    s.SetControlPoint(0, {0, -1, 0});
    ExpectVec(s.points[6], {0, -1, 0});  // first and last are one point
    ExpectVec(s.points[1], {0, 2, 0});
    ExpectVec(s.points[5], {5, -1, 0});
    // A new curve adds three points and one mode, and the loop has to be closed again on the new
    // last point.
    s.AddCurve();
    EXPECT_EQ(s.CurveCount(), 3);
    EXPECT_EQ(s.modes.size(), 4u);
    ExpectVec(s.points.back(), s.points.front());
}

// A walker on a straight spline from (0,0) to (3,0), ten seconds a pass.
class SplineWalkerTest : public GameFixture {
protected:
    SplineWalker* walker = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::SpriteRenderer* childSprite = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        auto* path = Make("Path")->AddComponent<BezierSpline>();
        path->points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
        auto* obj = Make("Piece");
        // The object is inactive while its references are set, so the walker does not start
        // without a spline.
        obj->SetActive(false);
        sprite = obj->AddComponent<engine::SpriteRenderer>();
        childSprite = engine->world().CreateObject("Shadow", obj)->AddComponent<engine::SpriteRenderer>();
        walker = obj->AddComponent<SplineWalker>();
        walker->spline = path;
        walker->thisSpriteRenderer = sprite;
        obj->SetActive(true);
        StepFrames(1);
    }
    float Scale() const { return walker->transform().localScale().x; }
};

TEST_F(SplineWalkerTest, EachQuarterOfAPassHasItsLayerAndScale) {
    struct Case {
        float at;
        int order;
        const char* layer;
        int layerState, phase;
    };
    // A pass takes ten seconds, so the quarters change at 2.5, 5 and 7.5 s. The piece is in front
    // during the middle two. LayerState turns negative at half way, and the phase goes from 1 to
    // 2.
    const Case cases[] = {
        {1, -1, "midground", 1, 1}, {3, 1, "playground", 1, 1}, {6, 1, "playground", -1, 2}, {9, -1, "midground", -1, 2},
        {10.5f, -1, "midground", 1, 1},  // the next pass
    };
    // SetUp has already stepped one frame, so the first wait is shorter by that much.
    float now = 1.f / 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        StepSeconds(c.at - now);
        now = c.at;
        EXPECT_EQ(sprite->sortingOrder(), c.order);
        EXPECT_EQ(sprite->sortingLayerName(), c.layer);
        EXPECT_EQ(childSprite->sortingLayerName(), c.layer) << "children follow";
        EXPECT_EQ(walker->LayerState, c.layerState);
        EXPECT_EQ(walker->RotationPhase, c.phase);
        // The per-frame update runs before the tweens: the pose is one frame's progress behind.
        const float lag = 1.f / 600;
        float p = walker->progress;
        // At progress 0.3 the scale is about -0.5 + 0.3 + 1 = 0.8, and at 0.6 it is -0.5 - 0.6 + 2
        // = 0.9. It grows from 0.5 to 1 and shrinks back without a jump at half way.
        EXPECT_NEAR(Scale(), -0.5f + (p - lag) * c.layerState + c.phase, 1e-4);
        EXPECT_NEAR(walker->transform().position().x, 3 * (p - lag), 1e-3);
    }
}

TEST_F(SplineWalkerTest, DisabledAtSixtyPercentItRestartsSmallAndBehind) {
    StepSeconds(6);
    ASSERT_NEAR(walker->progress, 0.6f, 0.01f);
    ASSERT_EQ(sprite->sortingOrder(), 1);
    walker->enabled(false);
    // Disabling resets the phase immediately, while progress waits for the next enable.
    EXPECT_EQ(walker->RotationPhase, 1);
    StepSeconds(1);
    EXPECT_NEAR(walker->progress, 0.6f, 0.01f) << "stopped, and it keeps its place until enabled";
    walker->enabled(true);
    StepFrames(1);
    EXPECT_LT(walker->progress, 0.01f);
    EXPECT_NEAR(Scale(), 0.5f, 0.01f);
    EXPECT_EQ(sprite->sortingOrder(), -1);
    EXPECT_EQ(sprite->sortingLayerName(), "midground");
    EXPECT_NEAR(walker->transform().position().x, 0, 0.01f);
    // Three seconds into the new pass is its second quarter, where the order becomes 1.
    StepSeconds(3);
    EXPECT_EQ(sprite->sortingOrder(), 1) << "the new pass has its own layering";
    ExpectVec(walker->GetCurrentDirection(), {1, 0, 0});
}

TEST_F(SplineWalkerTest, ZeroDurationCompletesEveryPassAtOnce) {
    // The duration is changed while the walker is disabled, so the pass started by the next enable
    // uses 0. Each pass is then over as soon as it begins, and the walker must still show the
    // state of a pass's start and not stop at progress 1.
    walker->enabled(false);
    walker->duration = 0;
    walker->enabled(true);
    StepSeconds(1);
    EXPECT_LT(walker->progress, 1.f);
    EXPECT_EQ(walker->RotationPhase, 1);
    EXPECT_EQ(sprite->sortingOrder(), -1);
}

}  // namespace
}  // namespace game::test
