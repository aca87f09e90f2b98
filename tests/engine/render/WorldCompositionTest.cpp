// Two worlds drawn by two cameras into two targets and composed by the world-switch effects.
#include "RenderFixture.h"

#include "engine/render/Blitter.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Material.h"
#include "engine/render/PostStack.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteBatcher.h"
#include "tests/support/TwoWorldSortingLayers.h"

#include <cmath>

namespace engine::test {
namespace {

// One bit each, so a camera's culling mask can combine its own world with the shared layer.
constexpr std::uint32_t kDefaultBit = 1u << 0, kCatBit = 1u << 1, kCrowBit = 1u << 2;
constexpr int kW = 1280, kH = 720;

// A soft-edged disc, white with alpha, for tinting.
std::shared_ptr<Texture> Disc(int size) {
    Image img(size, size);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the texel's centre, which keeps the disc symmetric. Alpha falls from 1
            // to 0 over the last texel before the radius: with size 256 and d 127.6 it is 0.4,
            // stored as 102.
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            float a = std::clamp(r - d, 0.f, 1.f);
            img.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(a * 255)});
        }
    return Texture::FromImage(img);
}

// Builds one draw list holding both worlds and two cameras that differ in culling mask, background
// and target. Tests call DrawWorlds first, then read the two targets or feed their colour textures
// to an effect that writes to out_.
class WorldComposition : public RenderFixture {
protected:
    TwoWorldSortingLayers sortingLayers;
    void SetUp() override {
        RenderFixture::SetUp();
        if (!device_) return;
        disc_ = Disc(256);
        square_ = Solid(256, 256, {255, 255, 255, 255});
        catRt_ = std::make_shared<RenderTarget>(kW, kH);
        crowRt_ = std::make_shared<RenderTarget>(kW, kH);
        out_ = std::make_unique<RenderTarget>(kW, kH);
        for (Camera2D* c : {&cat_, &crow_}) {
            c->orthographicSize = 3.6f;  // 720 px high at 100 px a unit
            // Moved back along z so that the sprites at z 0 lie in front of the camera.
            c->position = {0, 0, -10};
        }
        cat_.cullingMask = kCatBit | kDefaultBit;
        cat_.backgroundColor = {0.96f, 0.90f, 0.78f, 1};
        cat_.targetTexture = catRt_;
        crow_.cullingMask = kCrowBit | kDefaultBit;
        crow_.backgroundColor = {0.10f, 0.12f, 0.26f, 1};
        crow_.targetTexture = crowRt_;

        auto& layers = SortingLayers::Project();
        // Cat world: orange suns on the playground.
        for (int i = 0; i < 5; ++i) {
            // 256 texels at 100 a unit make 2.56 units, or 2.05 after the 0.8 scale. With 2.5
            // between centres the suns don't touch, and background shows between them.
            Sprite s{disc_, {}, {0.5f, 0.5f}, 100};
            auto item = SpriteItem(s, Mat4::TRS({-5.f + i * 2.5f, 1.2f, 0}, Quat::Identity(), {0.8f, 0.8f, 1}),
                                   {0.95f, 0.55f, 0.15f, 1});
            item.layerBit = kCatBit;
            item.sortingLayer = layers.IndexOf("playground");
            list_.Add(item);
        }
        // Crow world: violet blocks.
        for (int i = 0; i < 4; ++i) {
            Sprite s{square_, {}, {0.5f, 0.5f}, 100};
            auto item = SpriteItem(s, Mat4::TRS({-4.5f + i * 3.f, -0.9f, 0}, Quat::Euler({0, 0, 15.f * i}), {0.7f, 0.7f, 1}),
                                   {0.55f, 0.30f, 0.85f, 1});
            item.layerBit = kCrowBit;
            item.sortingLayer = layers.IndexOf("CROW");
            list_.Add(item);
        }
        // Shared by both worlds: a green ground strip on Default.
        Sprite ground{square_, {}, {0.5f, 0.5f}, 100};
        // 2.56 * 5 is 12.8 units, the full 1280-pixel width. The strip's lower edge is at y -3.37,
        // about pixel 23, so the corner probe at (5, 5) still sees background.
        auto g = SpriteItem(ground, Mat4::TRS({0, -2.6f, 0}, Quat::Identity(), {5.f, 0.6f, 1}), {0.2f, 0.6f, 0.3f, 1});
        g.layerBit = kDefaultBit;
        list_.Add(g);
    }

    // Both cameras go through the same list, and the culling masks sort out whose items are drawn.
    // The effect tests need this call first, as it is what fills the two targets.
    void DrawWorlds() {
        SpriteBatcher batcher(Device());
        batcher.Render(cat_, list_);
        batcher.Render(crow_, list_);
    }

    // These own the textures that the items in list_ refer to; the Sprite objects built in SetUp
    // are gone by the time the list is drawn.
    std::shared_ptr<Texture> disc_, square_;
    std::shared_ptr<RenderTarget> catRt_, crowRt_;
    std::unique_ptr<RenderTarget> out_;
    Camera2D cat_, crow_;
    DrawList list_;
};

// Screen pixel of a world point for the 1280x720 cameras above.
int Px(float wx) { return static_cast<int>(kW / 2 + wx * 100); }
// Rows count upwards from the bottom, so y is added: world 1.2 is row 360 + 120 = 480.
int Py(float wy) { return static_cast<int>(kH / 2 + wy * 100); }

TEST_F(WorldComposition, EachCameraDrawsOnlyItsWorldAndTheSharedLayer) {
    DrawWorlds();
    Image cat = catRt_->ReadPixels(), crow = crowRt_->ReadPixels();
    ASSERT_TRUE(cat.SavePng(OutDir() + "/world_cat.png"));
    ASSERT_TRUE(crow.SavePng(OutDir() + "/world_crow.png"));
    const Rgba8 catBg = ToRgba8(cat_.backgroundColor), crowBg = ToRgba8(crow_.backgroundColor);
    const Rgba8 sun = ToRgba8({0.95f, 0.55f, 0.15f, 1}), block = ToRgba8({0.55f, 0.30f, 0.85f, 1});
    const Rgba8 ground = ToRgba8({0.2f, 0.6f, 0.3f, 1});
    struct Probe { const char* what; int x, y; Rgba8 inCat, inCrow; };
    // Each point must show different things in the two worlds, except the ground, which both
    // cameras see.
    const Probe probes[] = {
        {"first sun centre", Px(-5.f), Py(1.2f), sun, crowBg},
        {"first block centre", Px(-4.5f), Py(-0.9f), catBg, block},
        {"ground", Px(0), Py(-2.6f), ground, ground},
        {"empty corner", 5, 5, catBg, crowBg},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(p.what);
        ExpectNear(cat.At(p.x, p.y), p.inCat, 3, "cat world");
        ExpectNear(crow.At(p.x, p.y), p.inCrow, 3, "crow world");
    }
}

// Adds a post stack with one dissolve effect: the cat picture is its source and the crow picture
// its second texture. The stack reads the settings through the volume and its profile, so Compose
// only has to change the slice before it renders.
class DissolveSweep : public WorldComposition {
protected:
    void SetUp() override {
        WorldComposition::SetUp();
        if (!device_) return;
        stack_ = std::make_unique<PostStack>(Device());
        stack_->RegisterEffect({"DissolveOriginal", "Hidden/Custom/DissolveOriginal",
                                {EffectParameter::Float("_SliceAmount", 0.5f), EffectParameter::TextureValue("_SecondRenderTexture"),
                                 EffectParameter::Float("_MinGray", -0.1f), EffectParameter::Float("_MaxGray", 1.18f)}, {}});
        profile_ = std::make_shared<PostProfile>();
        auto& s = profile_->Add(stack_->MakeSettings("DissolveOriginal"));
        // Set before anything has been drawn. This is the target's own texture and not a snapshot,
        // so the picture DrawWorlds puts there later is the one the effect samples.
        s.SetTexture("_SecondRenderTexture", crowRt_->ColorTexture());
        volume_ = std::make_shared<PostVolume>();
        volume_->profile = profile_;
        stack_->AddVolume(volume_);
    }

    Image Compose(float slice) {
        profile_->Get("DissolveOriginal")->SetFloat("_SliceAmount", slice);
        stack_->Render(*catRt_->ColorTexture(), out_.get());
        return out_->ReadPixels();
    }

    std::unique_ptr<PostStack> stack_;
    std::shared_ptr<PostProfile> profile_;
    std::shared_ptr<PostVolume> volume_;
};

TEST_F(DissolveSweep, EndsShowOneWorldAndTheMiddleMixesBoth) {
    DrawWorlds();
    const Image cat = catRt_->ReadPixels(), crow = crowRt_->ReadPixels();
    struct Case { float slice; const char* file; float minCat, maxCat, minCrow, maxCrow; };
    const Case cases[] = {
        {0.f, "dissolve_000.png", 0.999f, 1.f, 0.f, 0.001f},
        {0.5f, "dissolve_050.png", 0.25f, 0.75f, 0.25f, 0.75f},
        {1.f, "dissolve_100.png", 0.f, 0.001f, 0.999f, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Image img = Compose(c.slice);
        ASSERT_TRUE(img.SavePng(OutDir() + "/" + c.file));
        // Sample a grid; a pixel counts as a world's when it matches that world's image.
        int asCat = 0, asCrow = 0, total = 0;
        // A step of 9 pixels gives 142 by 80 samples, 11360 in all, before the shared ones are
        // skipped.
        for (int y = 4; y < kH; y += 9)
            for (int x = 4; x < kW; x += 9) {
                Rgba8 p = img.At(x, y);
                bool isCat = ColorDistance(p, cat.At(x, y)) <= 4, isCrow = ColorDistance(p, crow.At(x, y)) <= 4;
                if (isCat && isCrow) continue;  // the shared ground says nothing
                asCat += isCat;
                asCrow += isCrow;
                ++total;
            }
        // Guards the divisions below against a grid in which every sample was skipped.
        ASSERT_GT(total, 0);
        const float fc = float(asCat) / total, fw = float(asCrow) / total;
        EXPECT_GE(fc, c.minCat); EXPECT_LE(fc, c.maxCat);
        EXPECT_GE(fw, c.minCrow); EXPECT_LE(fw, c.maxCrow);
        // Halfway, the burning rim is visible: some pixels belong to neither image.
        if (c.slice == 0.5f) {
            EXPECT_GT(1.f - fc - fw, 0.01f);
        }
    }
}

TEST_F(DissolveSweep, DisabledVolumeLeavesTheFrame) {
    DrawWorlds();
    volume_->enabled = false;
    // Slice 1 would show the crow world, with a violet block at the probed point. Getting the cat
    // background there means the effect was left out, while the source was still copied to the
    // output.
    Image img = Compose(1.f);
    ExpectNear(img.At(Px(-4.5f), Py(-0.9f)), catRt_->ReadPixels().At(Px(-4.5f), Py(-0.9f)), 1, "cat frame kept");
}

TEST_F(DissolveSweep, DissolveAdvanceBurnsPartOfTheFrameWithAGlowingEdge) {
    DrawWorlds();
    stack_->RegisterEffect({"DissolveAdvance", "Hidden/Custom/DissolveAdvance",
                            {EffectParameter::ColorValue("_Color", {1.5f, 0.2f, 0.2f, 1}),
                             EffectParameter::Float("_DissolutionLevel", 0.5f), EffectParameter::TextureValue("_BurnRamp"),
                             EffectParameter::Float("_BurnSize", 0.5f), EffectParameter::ColorValue("_BurnColor", {1.5f, 0.2f, 0.2f, 1}),
                             EffectParameter::Float("_BurnEdgeEmission", 0.5f)}, {}});
    // Switches the sweep off so that the burn effect alone shapes the frame.
    volume_->enabled = false;
    auto burn = std::make_shared<PostVolume>();
    burn->profile = std::make_shared<PostProfile>();
    auto& s = burn->profile->Add(stack_->MakeSettings("DissolveAdvance"));
    // Replaces the red default with white, so the unburnt part is not tinted red and counted as
    // rim.
    s.SetColor("_Color", {1, 1, 1, 1});
    stack_->AddVolume(burn);
    stack_->Render(*catRt_->ColorTexture(), out_.get());
    Image img = out_->ReadPixels();
    ASSERT_TRUE(img.SavePng(OutDir() + "/dissolve_advance_050.png"));
    int black = 0, edge = 0, total = 0;
    for (int y = 4; y < kH; y += 9)
        for (int x = 4; x < kW; x += 9) {
            Rgba8 p = img.At(x, y);
            black += p.r < 8 && p.g < 8 && p.b < 8;
            // The orange sun has red 242 but green 140, over the limit of 120, so it is not taken
            // for the rim.
            edge += p.r > 200 && p.g < 120 && p.b < 120;  // the red-hot rim
            ++total;
        }
    // Of 11360 samples, more than 2272 and fewer than 9088 must be black, and more than 113 must
    // be rim. The wide bounds test that the frame is partly burnt, not the exact pattern.
    EXPECT_GT(black, total / 5);
    EXPECT_LT(black, total * 4 / 5);
    EXPECT_GT(edge, total / 100);
}

TEST_F(WorldComposition, PixelateBlendShowsCatAtOneCrowAtZero) {
    DrawWorlds();
    Material blend(Device().Shaders().Find("Custom/BlendPixelate"));
    ASSERT_TRUE(blend.GetShader());
    blend.SetTexture("_MainTex", catRt_->ColorTexture());
    blend.SetTexture("_Texture2", crowRt_->ColorTexture());
    Blitter blit(Device());
    const Image cat = catRt_->ReadPixels(), crow = crowRt_->ReadPixels();
    // Pixel (180, 470) is about 41 pixels from the first sun's centre and well inside its radius
    // of 102. The crow world has plain background there, so the two pictures can't be confused.
    const int x = Px(-4.6f), y = Py(1.1f);
    struct Case { float blend; const Image* want; const char* file; };
    for (const Case c : {Case{1.f, &cat, "pixelate_100.png"}, Case{0.f, &crow, "pixelate_000.png"}, Case{0.5f, nullptr, "pixelate_050.png"}}) {
        SCOPED_TRACE(c.file);
        blend.SetFloat("_Blend", c.blend);
        // No source is passed, because the material carries both pictures in its own texture
        // slots.
        blit.Blit(nullptr, out_.get(), &blend);
        Image img = out_->ReadPixels();
        ASSERT_TRUE(img.SavePng(OutDir() + "/" + c.file));
        if (c.want) {
            ExpectNear(img.At(x, y), c.want->At(x, y), 2, "world image");
        } else {
            // Pixelated: neighbours inside one cell are identical even across a sprite edge.
            EXPECT_EQ(img.At(200, 200), img.At(201, 201));
        }
    }
}

TEST_F(WorldComposition, DissolveBlendRunsFromTheWorldLastShown) {
    DrawWorlds();
    Material dissolve(Device().Shaders().Find("Custom/DissolveBlend"));
    ASSERT_TRUE(dissolve.GetShader());
    dissolve.SetTexture("_CatTex", catRt_->ColorTexture());
    Blitter blit(Device());
    const Image cat = catRt_->ReadPixels(), crow = crowRt_->ReadPixels();
    const int x = Px(-5.f), y = Py(1.2f);
    struct Case { float slice, sw; const Image* want; const char* what; };
    // The slice runs from 1 to 0 in both directions, and _Switch says which world it starts from.
    // Cat is expected when the two values are equal and crow when they differ.
    const Case cases[] = {{1, 1, &cat, "from cat, start"}, {0, 1, &crow, "from cat, end"},
                          {0, 0, &crow, "from crow, start"}, {1, 0, &cat, "from crow, end"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dissolve.SetFloat("_SliceAmount", c.slice);
        dissolve.SetFloat("_Switch", c.sw);
        // The crow picture comes in as the blit source, while the cat picture was set on the
        // material above.
        blit.Blit(*crowRt_, out_.get(), &dissolve);
        ExpectNear(out_->ReadPixels().At(x, y), c.want->At(x, y), 2, "world image");
    }
}

}  // namespace
}  // namespace engine::test
