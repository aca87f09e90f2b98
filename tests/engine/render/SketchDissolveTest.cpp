// The sketch-dissolve sprite material: "_Threshold" sweeps the sketch away, "_GrayScale"
// makes light paper go before dark strokes.
#include "RenderFixture.h"

#include "engine/render/Camera2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteBatcher.h"

namespace engine::test {
namespace {

using SketchDissolve = RenderFixture;

TEST_F(SketchDissolve, ThresholdSweepsAndGrayScaleKeepsDarkStrokesLonger) {
    // Left half dark strokes, right half light paper.
    Image art(256, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x) art.Set(x, y, x < 128 ? Rgba8{30, 30, 30, 255} : Rgba8{230, 230, 230, 255});
    auto tex = Texture::FromImage(art);
    auto rt = std::make_shared<RenderTarget>(256, 128);
    Camera2D cam;
    cam.orthographicSize = 0.64f;
    cam.targetTexture = rt;
    cam.backgroundColor = {1, 0, 0, 1};  // what shows through where the sketch is gone
    Material sketch(Device().Shaders().Find("Sprites/SketchDissolve"));
    ASSERT_TRUE(sketch.GetShader());

    auto visible = [&](float threshold, float gray, const char* file) {
        sketch.SetFloat("_Threshold", threshold);
        sketch.SetFloat("_GrayScale", gray);
        DrawList list;
        auto item = SpriteItem(Sprite{tex, {}, {0.5f, 0.5f}, 100}, Mat4{});
        item.material = &sketch;
        list.Add(item);
        SpriteBatcher(Device()).Render(cam, list);
        Image img = rt->ReadPixels();
        EXPECT_TRUE(img.SavePng(OutDir() + "/" + file));
        // Share of still-sketched pixels in each half (red = background showing).
        float dark = 0, light = 0;
        for (int y = 0; y < 128; y += 2)
            for (int x = 0; x < 256; x += 2) {
                bool shown = img.At(x, y).g > 20;
                (x < 128 ? dark : light) += shown ? 1.f / (64 * 64) : 0;
            }
        return std::pair{dark, light};
    };
    auto [d0, l0] = visible(0, 30, "sketch_000.png");
    EXPECT_GT(d0, 0.99f);
    EXPECT_GT(l0, 0.99f);
    auto [d1, l1] = visible(1, 30, "sketch_100.png");
    EXPECT_LT(d1, 0.01f);
    EXPECT_LT(l1, 0.01f);
    auto [dm, lm] = visible(0.5f, 30, "sketch_050_gray30.png");
    EXPECT_GT(dm, lm + 0.3f) << "dark strokes outlast light paper";
    auto [dn, ln] = visible(0.5f, 0, "sketch_050_gray0.png");
    EXPECT_NEAR(dn, ln, 0.35f) << "without grey coupling both halves go alike";
    EXPECT_GT(dn + ln, 0.2f);
}

}  // namespace
}  // namespace engine::test
