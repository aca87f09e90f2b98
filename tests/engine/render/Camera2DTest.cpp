// World, screen and viewport conversions of the 2D camera; no GL needed.
#include "engine/render/Camera2D.h"
#include "engine/render/RenderTarget.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Compares each axis separately within an absolute tolerance, so a failure shows which coordinate
// is off.
void ExpectVec(Vec3 got, Vec3 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// The size is half the height of the view in world units; half the width is that times the aspect.
// With size 5 on 1920 by 1080, the view reaches 5 up and about 8.89 to the side.
struct Setup {
    const char* what;
    Vec3 position;
    float size;
    Rect rect;
    int screenW, screenH;
    float aspect;  // 0 = follow the pixel rect
};

// The last row forces aspect 2 on a square pixel area, so its half width is 4 * 2 = 8 where
// following the pixels would give 4.
const Setup kSetups[] = {
    {"centred full screen", {0, 0, -10}, 5, {0, 0, 1, 1}, 1920, 1080, 0},
    {"moved and zoomed", {12.5f, -3, -10}, 2.5f, {0, 0, 1, 1}, 1280, 720, 0},
    {"corner camera 40%", {0, 0, -10}, 5, {0, 0, 0.4f, 0.4f}, 1000, 500, 0},
    {"forced aspect", {1, 1, -20}, 4, {0.25f, 0.25f, 0.5f, 0.5f}, 800, 800, 2},
};

TEST(Camera2D, KnownPointsAndRoundTrips) {
    for (const auto& s : kSetups) {
        SCOPED_TRACE(s.what);
        Camera2D cam;
        cam.position = s.position;
        cam.orthographicSize = s.size;
        cam.rect = s.rect;
        cam.SetScreenSize(s.screenW, s.screenH);
        if (s.aspect > 0) cam.aspect(s.aspect);
        const Rect pr = cam.pixelRect();
        // Read after any forced aspect has been applied, so the expected corners use the same
        // ratio as the camera.
        const float halfW = s.size * cam.aspect();

        // The camera centre is the middle of its pixel rect, at the given depth.
        ExpectVec(cam.WorldToScreenPoint({s.position.x, s.position.y, 0}), {pr.x + pr.width / 2, pr.y + pr.height / 2, -s.position.z});
        // The lower-left corner of the view is viewport (0, 0), the upper-right (1, 1).
        ExpectVec(cam.WorldToViewportPoint({s.position.x - halfW, s.position.y - s.size, 5}), {0, 0, 5 - s.position.z});
        // The z of a converted point is its distance in front of the camera, not a 0 to 1 depth:
        // world z 0 seen from z -10 gives 10.
        ExpectVec(cam.WorldToViewportPoint({s.position.x + halfW, s.position.y + s.size, 0}), {1, 1, -s.position.z});
        ExpectVec(cam.ViewportToWorldPoint({1, 0, 10}), {s.position.x + halfW, s.position.y - s.size, s.position.z + 10});
        ExpectVec(cam.ViewportToScreenPoint({0, 0, 0}), {pr.x, pr.y, 0});

        // The points include some outside the view, which must come back unclamped.
        for (Vec3 w : {Vec3{0, 0, 0}, Vec3{3.3f, -1.7f, 2}, Vec3{-20, 7, -4}}) {
            ExpectVec(cam.ScreenToWorldPoint(cam.WorldToScreenPoint(w)), w);
            ExpectVec(cam.ViewportToWorldPoint(cam.WorldToViewportPoint(w)), w);
        }
        Vec3 sp{pr.x + 17, pr.y + 9, 0};
        ExpectVec(cam.ViewportToScreenPoint(cam.ScreenToViewportPoint(sp)), sp);

        Ray r = cam.ScreenPointToRay({sp.x, sp.y});
        // Any depth would do for x and y, since orthographic rays run parallel to the z axis; only
        // the origin's z depends on the near plane.
        Vec3 under = cam.ScreenToWorldPoint({sp.x, sp.y, 10});
        EXPECT_NEAR(r.origin.x, under.x, 1e-3f);
        EXPECT_NEAR(r.origin.y, under.y, 1e-3f);
        EXPECT_NEAR(r.origin.z, s.position.z + cam.nearClipPlane, 1e-3f);
        ExpectVec(r.direction, {0, 0, 1});
    }
}

TEST(Camera2D, TargetSizeWinsOverScreenSize) {
    Camera2D cam;
    cam.SetScreenSize(1920, 1080);
    cam.targetTexture = std::make_shared<RenderTarget>(400, 100);  // no GL: size only
    EXPECT_FLOAT_EQ(cam.aspect(), 4.f);
    ExpectVec(cam.WorldToScreenPoint({0, 0, 0}), {200, 50, 10});
    // No call tells the camera about the new size, so it has to take the aspect from the target
    // each time it is asked.
    cam.targetTexture->Resize(200, 200);
    EXPECT_FLOAT_EQ(cam.aspect(), 1.f);
}

TEST(Camera2D, PerspectiveOverrideStillRoundTrips) {
    Camera2D cam;
    cam.SetScreenSize(1600, 900);
    cam.projectionMatrix(Mat4::Perspective(60, 16.f / 9.f, 0.3f, 1000));
    ASSERT_TRUE(cam.HasProjectionOverride());
    for (Vec3 w : {Vec3{0, 0, 0}, Vec3{2, -1, 5}}) {
        SCOPED_TRACE(w.z);
        Vec3 s = cam.WorldToScreenPoint(w);
        // Even with a perspective matrix, the screen z stays the world distance from the camera,
        // here at z -10, which is what the way back needs as input.
        EXPECT_NEAR(s.z, w.z + 10, 1e-4f);
        ExpectVec(cam.ScreenToWorldPoint(s), w, 2e-3f);
    }
    // Off-centre rays spread out under perspective.
    Ray r = cam.ScreenPointToRay({1600, 900});
    EXPECT_GT(r.direction.x, 0.1f);
    EXPECT_GT(r.direction.z, 0.5f);
    cam.ResetProjectionMatrix();
    // Dropping the override makes the same corner pixel look straight ahead again.
    ExpectVec(cam.ScreenPointToRay({1600, 900}).direction, {0, 0, 1});
}

TEST(ProjectionBlender, EasesAndEndsExactlyOnTarget) {
    Camera2D cam;
    // A copy taken before any blend, so the second case starts from the orthographic matrix
    // although the camera still holds the end matrix of the first.
    const Mat4 from = cam.OrthographicMatrix();
    const Mat4 to = Mat4::Perspective(60, cam.aspect(), 0.3f, 1000);
    struct Case { bool reverse; float quarterWeight; };
    for (const Case c : {Case{false, 0.0625f}, Case{true, 0.4375f}}) {  // factor 2: t^2 and 1-(1-t)^2
        SCOPED_TRACE(c.reverse);
        ProjectionBlender b;
        b.Start({.from = from, .to = to, .duration = 1, .factor = 2, .reverse = c.reverse});
        // A quarter of the way in, 0.25^2 = 0.0625 eases in slowly, while the reversed curve gives
        // 1 - 0.75^2 = 0.4375.
        EXPECT_NEAR(b.Weight(0.25f), c.quarterWeight, 1e-5f);
        b.Step(0.25f, cam);
        EXPECT_NEAR(cam.projectionMatrix()(0, 0), Lerp(from(0, 0), to(0, 0), c.quarterWeight), 1e-5f);
        // The elapsed time is now 0.75 of 1, so the blend still runs; the next step takes it to
        // 1.25, past the end.
        b.Step(0.5f, cam);
        EXPECT_TRUE(b.Running());
        b.Step(0.5f, cam);  // overshoot lands on `to`
        EXPECT_FALSE(b.Running());
        for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(cam.projectionMatrix().m[i], to.m[i]);
    }
}

}  // namespace
}  // namespace engine
