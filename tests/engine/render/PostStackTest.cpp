// Volume blending and the full-screen effects of the post-processing stack.
#include "RenderFixture.h"

#include "engine/render/PostProcessVolume.h"
#include "engine/render/PostStack.h"

namespace engine::test {
namespace {

// Puts effects and volumes on a PostStack, renders a small picture through it and compares pixels
// with values worked out by hand or with a second stack. A volume's profile holds the settings,
// Blend mixes the volumes' settings for one effect, Plan decides which passes are needed and
// Render draws them. Tests go on changing settings after the volume is added, and the next Blend,
// Plan or Render must see the change.
class PostStackTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (!device_) return;
        stack_ = std::make_unique<PostStack>(Device());
        // The default of 0.5 is where blending starts before any volume counts; the volume test
        // relies on it.
        stack_->RegisterEffect({"Grayscale", "Hidden/Custom/Grayscale", {EffectParameter::Float("blend", 0.5f, "_Blend")}, {}});
        stack_->RegisterEffect({"DissolveAdvance", "Hidden/Custom/DissolveAdvance",
                                {EffectParameter::ColorValue("_Color", {1.5f, 0.2f, 0.2f, 1}),
                                 EffectParameter::Float("_DissolutionLevel", 0.5f), EffectParameter::TextureValue("_BurnRamp"),
                                 EffectParameter::Float("_BurnSize", 0.5f), EffectParameter::ColorValue("_BurnColor", {1.5f, 0.2f, 0.2f, 1}),
                                 EffectParameter::Float("_BurnEdgeEmission", 0.5f)}, {}});
        source_ = Solid(64, 64, {200, 40, 40, 255});
        out_ = std::make_unique<RenderTarget>(64, 64);
    }

    // The stack doesn't keep a volume alive, so the caller must hold the returned pointer for as
    // long as the effect should count.
    std::shared_ptr<PostVolume> Volume(const std::string& effect, float weight, float priority = 0) {
        auto v = std::make_shared<PostVolume>();
        v->profile = std::make_shared<PostProfile>();
        v->profile->Add(stack_->MakeSettings(effect));
        v->weight = weight;
        v->priority = priority;
        stack_->AddVolume(v);
        return v;
    }

    // The source is one flat colour, so the centre stands for the whole frame in effects that
    // treat each pixel alike.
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
    // Blending starts at the default 0.5 and moves towards each volume by its weight, lowest
    // priority first. Row one: 0.5 goes to 1 with the low volume, then half way to 0, giving 0.5.
    // In the last row only the high volume counts: half way from 0.5 to 0 is 0.25.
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
    // About 42.5 + 28.6 + 2.9 = 74, so a half blend gives red (200 + 74) / 2 = 137 and green 57.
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
    // SetUp registers no such effect; the stack knows this one, and Bloom, from the start.
    auto v = Volume("AutoExposure", 1);
    v->profile->Get("AutoExposure")->SetFloat("maxLuminance", -9);
    ExpectNear(RenderCentre(), {255, 255, 255, 255}, 2, "lightning");
    // Also shows that nothing of the white frame is carried over into the next one.
    v->profile->Get("AutoExposure")->SetFloat("maxLuminance", 0);
    ExpectNear(RenderCentre(), {200, 40, 40, 255}, 1, "normal");
}

TEST_F(PostStackTest, BloomBrightensOnlyWhenEnabledWithIntensity) {
    auto v = Volume("Bloom", 1);
    // A reference into the volume's profile, so each change below reaches the next render.
    auto& s = *v->profile->Get("Bloom");
    // Red is 200 / 255, about 0.78, so the frame has something above the threshold; the intensity
    // is still at its default, which adds nothing.
    s.SetFloat("threshold", 0.5f);
    ExpectNear(RenderCentre(), {200, 40, 40, 255}, 1, "intensity 0");
    s.SetFloat("intensity", 17);
    Rgba8 bright = RenderCentre();
    // Green climbs well above its 40 while red runs into the ceiling of 255.
    EXPECT_GT(bright.g, 60);
    EXPECT_EQ(bright.r, 255);
    s.enabled = false;
    ExpectNear(RenderCentre(), {200, 40, 40, 255}, 1, "switched off");
}

TEST_F(PostStackTest, DissolveAdvanceBurnsAwayAsTheLevelRises) {
    auto v = Volume("DissolveAdvance", 1);
    auto& s = *v->profile->Get("DissolveAdvance");
    // White replaces the registered colour of (1.5, 0.2, 0.2), so level 0 can be compared with the
    // source.
    s.SetColor("_Color", {1, 1, 1, 1});
    s.SetFloat("_DissolutionLevel", 0);
    ExpectNear(RenderCentre(), {200, 40, 40, 255}, 2, "level 0 keeps the frame");
    s.SetFloat("_DissolutionLevel", 1);
    ExpectNear(RenderCentre(), {0, 0, 0, 255}, 1, "level 1 burns it all");
}

TEST_F(PostStackTest, NoActiveEffectCopiesTheSource) {
    // No tolerance: with no effect active the source must arrive bit for bit.
    ExpectNear(RenderCentre(), {200, 40, 40, 255}, 0, "copy");
    // An unknown name yields settings without parameters instead of a failure.
    EXPECT_TRUE(stack_->MakeSettings("Nope").Parameters().empty());
}

// At rest the world-switch dissolve is exactly one of its two pictures, so the stack skips the
// pass (or starts from the second picture) and the frame need not draw the other world.
TEST_F(PostStackTest, AtRestTheDissolveIsOneOfItsPicturesExactly) {
    PostStack planned(Device()), drawn(Device());
    for (const auto& def : ProjectPostEffects()) {
        if (def.shader.empty()) continue;
        planned.RegisterEffect(def);
        // The second stack gets a copy without the pass-through test, so it draws the pass even at
        // rest and serves as the reference.
        PostEffectDef always = def;
        always.passThrough = nullptr;
        drawn.RegisterEffect(always);
    }
    // Half-transparent texels in both pictures, so that alpha must come through unchanged too.
    Image a(64, 64), b(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The largest value is 63 * 4 = 252, so the gradient fits a byte without wrapping.
            a.Set(x, y, {std::uint8_t(x * 4), 90, std::uint8_t(y * 4), std::uint8_t(x < 32 ? 255 : 128)});
            b.Set(x, y, {30, std::uint8_t(y * 4), 200, std::uint8_t(y < 32 ? 255 : 96)});
        }
    auto first = Texture::FromImage(a), second = Texture::FromImage(b);
    auto volume = std::make_shared<PostVolume>();
    volume->profile = std::make_shared<PostProfile>();
    EffectSettings& s = volume->profile->Add(DefaultSettings("DissolveOriginal"));
    s.SetTexture("_SecondRenderTexture", second);
    // Both stacks share one volume, so a change made through s reaches them alike.
    planned.AddVolume(volume);
    drawn.AddVolume(volume);

    struct Case { const char* what; float slice, minGray, maxGray; int passes; const Texture* input; };
    // With grey limits of -0.1 and 1.18 the edge stays clear of the picture at both ends. Moving
    // the lower limit to 0 or the upper to 1 takes that margin away, and then even a slice of 0 or
    // 1 needs the pass. A null input stands for the frame given to Render.
    const Case cases[] = {
        {"at 0: the frame, no pass", 0.f, -0.1f, 1.18f, 0, nullptr},
        {"at 1: the second picture, no pass", 1.f, -0.1f, 1.18f, 0, second.get()},
        {"between: the pass draws", 0.4f, -0.1f, 1.18f, 1, nullptr},
        {"a grey range whose edge reaches into the picture at 0: the pass draws", 0.f, 0.f, 1.18f, 1, nullptr},
        {"... and at 1", 1.f, -0.1f, 1.f, 1, nullptr},
    };
    RenderTarget viaPlan(64, 64), viaPass(64, 64);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.SetFloat("_SliceAmount", c.slice);
        s.SetFloat("_MinGray", c.minGray);
        s.SetFloat("_MaxGray", c.maxGray);
        // Planned after the settings are changed, since the plan fixes the passes and the input
        // for this frame.
        const PostPlan plan = planned.Plan();
        EXPECT_EQ(int(plan.passes().size()), c.passes);
        EXPECT_EQ(plan.input(), c.input);
        // A plan without passes may list no textures, so the list is tested before its first entry
        // is read.
        const bool samplesSecond = !plan.samples().empty() && plan.samples()[0] == second.get();
        EXPECT_EQ(samplesSecond, c.passes == 1) << "the second picture is read only by a pass that draws";
        planned.Render(plan, *first, &viaPlan);
        drawn.Render(*first, &viaPass);
        const Image p = viaPlan.ReadPixels(), q = viaPass.ReadPixels();
        int differ = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) differ += !(p.At(x, y) == q.At(x, y));
        // Exact equality in all four channels: skipping the pass must not change a single pixel.
        EXPECT_EQ(differ, 0);
    }
}

TEST_F(PostStackTest, GreyscaleAtZeroIsSkipped) {
    auto v = Volume("Grayscale", 1);
    v->profile->Get("Grayscale")->SetFloat("blend", 0);
    PostStack planned(Device());
    for (const auto& def : ProjectPostEffects()) planned.RegisterEffect(def);
    // The settings were made by the fixture's stack, but this stack holds the project's own
    // definitions and decides whether they need a pass.
    planned.AddVolume(v);
    EXPECT_TRUE(planned.Plan().passes().empty());
    // Even a blend of 0.01 must bring the pass back; being close to zero isn't enough to skip it.
    v->profile->Get("Grayscale")->SetFloat("blend", 0.01f);
    EXPECT_EQ(planned.Plan().passes().size(), 1u);
}

}  // namespace
}  // namespace engine::test
