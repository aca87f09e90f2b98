// Volume blending and the full-screen effects of the post-processing stack.
#include "RenderFixture.h"

#include "engine/render/PostStack.h"

namespace engine::test {
namespace {

class PostStackTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (!device_) return;
        stack_ = std::make_unique<PostStack>(Device());
        stack_->RegisterEffect({"Grayscale", "Hidden/Custom/Grayscale", {EffectParameter::Float("blend", 0.5f, "_Blend")}});
        stack_->RegisterEffect({"DissolveAdvance", "Hidden/Custom/DissolveAdvance",
                                {EffectParameter::ColorValue("_Color", {1.5f, 0.2f, 0.2f, 1}),
                                 EffectParameter::Float("_DissolutionLevel", 0.5f), EffectParameter::TextureValue("_BurnRamp"),
                                 EffectParameter::Float("_BurnSize", 0.5f), EffectParameter::ColorValue("_BurnColor", {1.5f, 0.2f, 0.2f, 1}),
                                 EffectParameter::Float("_BurnEdgeEmission", 0.5f)}});
        source_ = Solid(64, 64, {200, 40, 40, 255});
        out_ = std::make_unique<RenderTarget>(64, 64);
    }

    std::shared_ptr<PostVolume> Volume(const std::string& effect, float weight, float priority = 0) {
        auto v = std::make_shared<PostVolume>();
        v->profile = std::make_shared<PostProfile>();
        v->profile->Add(stack_->MakeSettings(effect));
        v->weight = weight;
        v->priority = priority;
        stack_->AddVolume(v);
        return v;
    }

    Rgba8 RenderCentre() {
        stack_->Render(*source_, out_.get());
        return out_->ReadPixels().At(32, 32);
    }

    std::unique_ptr<PostStack> stack_;
    std::shared_ptr<Texture> source_;
    std::unique_ptr<RenderTarget> out_;
};

TEST_F(PostStackTest, VolumesBlendByWeightInPriorityOrder) {
    auto low = Volume("Grayscale", 1, 0);
    low->profile->Get("Grayscale")->SetFloat("blend", 1);
    auto high = Volume("Grayscale", 0.5f, 10);
    high->profile->Get("Grayscale")->SetFloat("blend", 0);
    struct Case { const char* what; bool lowOn, highOn; float highWeight; float want; };
    const Case cases[] = {
        {"high priority blends last", true, true, 0.5f, 0.5f},
        {"full weight overrides", true, true, 1.f, 0.f},
        {"zero weight is ignored", true, true, 0.f, 1.f},
        {"disabled volume is ignored", true, false, 1.f, 1.f},
        {"alone at half weight blends from the default", false, true, 0.5f, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        low->enabled = c.lowOn;
        high->enabled = c.highOn;
        high->weight = c.highWeight;
        auto s = stack_->Blend("Grayscale");
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->GetFloat("blend"), c.want, 1e-5f);
    }
    low.reset();
    high.reset();
    EXPECT_FALSE(stack_->Blend("Grayscale")) << "dropped volumes leave the stack";
}

TEST_F(PostStackTest, GrayscaleHalfBlendHalfDesaturates) {
    auto v = Volume("Grayscale", 1);
    const float l = 0.2126f * 200 + 0.7152f * 40 + 0.0722f * 40;  // luminance in 0..255
    struct Case { float blend; float r, g; };
    for (const Case c : {Case{0, 200, 40}, Case{0.5f, (200 + l) / 2, (40 + l) / 2}, Case{1, l, l}}) {
        SCOPED_TRACE(c.blend);
        v->profile->Get("Grayscale")->SetFloat("blend", c.blend);
        Rgba8 p = RenderCentre();
        EXPECT_NEAR(p.r, c.r, 2);
        EXPECT_NEAR(p.g, c.g, 2);
    }
}

TEST_F(PostStackTest, ExposureMaximumLuminanceFloodsTheFrame) {
    auto v = Volume("AutoExposure", 1);
    v->profile->Get("AutoExposure")->SetFloat("maxLuminance", -9);
    ExpectNear(RenderCentre(), {255, 255, 255, 255}, 2, "lightning");
    v->profile->Get("AutoExposure")->SetFloat("maxLuminance", 0);
    ExpectNear(RenderCentre(), {200, 40, 40, 255}, 1, "normal");
}

TEST_F(PostStackTest, BloomBrightensOnlyWhenEnabledWithIntensity) {
    auto v = Volume("Bloom", 1);
    auto& s = *v->profile->Get("Bloom");
    s.SetFloat("threshold", 0.5f);
    ExpectNear(RenderCentre(), {200, 40, 40, 255}, 1, "intensity 0");
    s.SetFloat("intensity", 17);
    Rgba8 bright = RenderCentre();
    EXPECT_GT(bright.g, 60);
    EXPECT_EQ(bright.r, 255);
    s.enabled = false;
    ExpectNear(RenderCentre(), {200, 40, 40, 255}, 1, "switched off");
}

TEST_F(PostStackTest, DissolveAdvanceBurnsAwayAsTheLevelRises) {
    auto v = Volume("DissolveAdvance", 1);
    auto& s = *v->profile->Get("DissolveAdvance");
    s.SetColor("_Color", {1, 1, 1, 1});
    s.SetFloat("_DissolutionLevel", 0);
    ExpectNear(RenderCentre(), {200, 40, 40, 255}, 2, "level 0 keeps the frame");
    s.SetFloat("_DissolutionLevel", 1);
    ExpectNear(RenderCentre(), {0, 0, 0, 255}, 1, "level 1 burns it all");
}

TEST_F(PostStackTest, NoActiveEffectCopiesTheSource) {
    ExpectNear(RenderCentre(), {200, 40, 40, 255}, 0, "copy");
    EXPECT_TRUE(stack_->MakeSettings("Nope").Parameters().empty());
}

}  // namespace
}  // namespace engine::test
