/*
 * Checks that the tween_access adapters can drive objects of different shapes: overloaded getter
 * and setter pairs, public fields and properties looked up by name. The fakes only store values.
 * One test starts a tween through each adapter on the same manager, then compares the stored
 * values halfway and, for some, at the end.
 */
#include "tests/engine/tween/TweenTestSupport.h"

#include <map>

namespace engine::test {
namespace {

// Stand-ins with the member shapes of the engine's transform (getter/setter pairs), camera and
// sprite (public fields) and material (named properties).
struct FakeTransform {
    // Scale starts at 1, so the tween to 2 passes 1.5 halfway.
    Vec3 pos{}, scale{1, 1, 1};
    Quat rot{};
    Vec3 position() const { return pos; }
    void position(Vec3 p) { pos = p; }
    Vec3 localScale() const { return scale; }
    void localScale(Vec3 s) { scale = s; }
    Quat rotation() const { return rot; }
    void rotation(Quat q) { rot = q; }
};
struct FakeCamera {
    float orthographicSize = 5;
};
struct FakeSprite {
    Color color{1, 1, 1, 1};
};
struct FakeMaterial {
    std::map<std::string, float> floats;
    // A name that was not set reads as 0, which gives the material tween its start value without
    // any setup.
    float GetFloat(const std::string& n) const { return floats.count(n) ? floats.at(n) : 0.f; }
    void SetFloat(const std::string& n, float v) { floats[n] = v; }
};

using TweenAccessTest = TweenFixture;

TEST_F(TweenAccessTest, AdaptersReachMethodsFieldsAndNamedProperties) {
    FakeTransform tr;
    FakeCamera cam;
    FakeSprite sprite;
    FakeMaterial mat;
    using namespace tween_access;
    // The axis adapter narrows a Vec3 accessor to one float. A write has to keep the other two
    // components, which the final comparison with {4, 0, 0} checks.
    tweens.To(AxisX(WorldPosition(&tr)), 4, 1).SetEase(Ease::Linear);
    tweens.To(LocalScale(&tr), Vec3{2, 2, 2}, 1).SetEase(Ease::Linear);
    tweens.RotateTo(WorldRotation(&tr), {0, 0, 90}, 1).SetEase(Ease::Linear);
    tweens.To(OrthographicSize(&cam), 3, 1).SetEase(Ease::Linear);
    tweens.To(Alpha(ColorOf(&sprite)), 0, 1).SetEase(Ease::Linear);
    tweens.To(MaterialFloat(&mat, "_Threshold"), 1, 1).SetEase(Ease::OutBack);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(tr.pos.x, 2.f);
    EXPECT_FLOAT_EQ(tr.scale.y, 1.5f);
    EXPECT_NEAR(tr.rot.EulerAngles().z, 45.f, 1e-3f);
    EXPECT_FLOAT_EQ(cam.orthographicSize, 4.f);
    EXPECT_EQ(sprite.color, (Color{1, 1, 1, 0.5f}));
    EXPECT_GT(mat.GetFloat("_Threshold"), 1.f);  // Back overshoots above 1; only colours clamp
    // However far the ease overshot, the last frame lands on the end value itself.
    StepSeconds(0.5);
    EXPECT_EQ(tr.pos, (Vec3{4, 0, 0}));
    EXPECT_FLOAT_EQ(mat.GetFloat("_Threshold"), 1.f);
}

}  // namespace
}  // namespace engine::test
