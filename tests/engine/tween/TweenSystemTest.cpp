/*
 * Checks tweens end to end, through a real engine stepped in frames of 1/60 s. One test drives
 * tweens from code and watches time scale and object destruction; the other builds a tween from
 * component fields and plays it by id. Both rest on the process-wide type registry, which the
 * fixture fills before the engine exists and empties after it is gone.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Engine.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

struct Fader : Component {
    float alpha = 0;
    static void Reflect(Reflector<Fader>& r) { r.Field("alpha", &Fader::alpha); }
};

class TweenSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Get().Clear();
        RegisterTweenTypes();
        // This name is what Find("Fader") and the property path "Fader.alpha" resolve against.
        TypeRegistry::Get().Component<Fader>("Fader");
        engine_ = std::make_unique<Engine>();
    }
    void TearDown() override {
        engine_.reset();
        TypeRegistry::Get().Clear();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Step(1.f / 60.f);
    }
    std::unique_ptr<Engine> engine_;
};

TEST_F(TweenSystemTest, TweensRunOnScaledTimeAndDieWithTheirObject) {
    auto* go = engine_->world().CreateObject("Box");
    bool completed = false;
    Tweens::Move(*go, {6, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    // 30 frames are half of the one-second linear move, so x is 6 * 0.5 = 3.
    Frames(30);
    EXPECT_NEAR(go->transform().position().x, 3, 0.05);
    engine_->clock().timeScale(0);
    Frames(30);
    EXPECT_NEAR(go->transform().position().x, 3, 0.05);
    engine_->clock().timeScale(1);
    // 30 frames remain; the extra one absorbs rounding in the summed 1/60 steps.
    Frames(31);
    EXPECT_TRUE(completed);
    auto* other = engine_->world().CreateObject("Other");
    bool called = false;
    Tweens::Scale(*other, {2, 2, 2}, 1).OnComplete([&] { called = true; });
    Frames(5);
    engine_->world().Destroy(other);
    Frames(120);  // ASan: the tween must never write to the freed transform
    EXPECT_FALSE(called);
}

TEST_F(TweenSystemTest, AuthoredTweenIsMadePausedAndPlaysByIdOnAReflectedField) {
    auto* go = engine_->world().CreateObject("Fade");
    auto* fader = static_cast<Fader*>(TypeRegistry::Get().Find("Fader")->addTo(*go));
    auto* at = static_cast<AuthoredTween*>(TypeRegistry::Get().Find("AuthoredTween")->addTo(*go));
    at->id = "fadecamera";
    at->property = "Fader.alpha";
    at->endValue = Value(1.0);
    at->duration = 0.5f;
    at->ease = "Linear";
    go->SetActive(false);
    go->SetActive(true);  // first enable happened already inside addTo; build from the set fields
    Tween t = at->GetTween();
    // Were it playing, 10 frames of a 30-frame tween would bring alpha to about 0.33.
    Frames(10);
    EXPECT_FLOAT_EQ(fader->alpha, 0.f) << "authored tweens start paused";
    // Exactly one: switching the object off and on must not leave a second tween under this id.
    EXPECT_EQ(Tweens::Manager().TweensById("fadecamera").size(), 1u);
    Tweens::Manager().Play("fadecamera");
    Frames(31);
    EXPECT_FLOAT_EQ(fader->alpha, 1.f);
    EXPECT_TRUE(t.IsComplete());
}

}  // namespace
}  // namespace engine::test
