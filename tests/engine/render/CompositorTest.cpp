// The frame's path from the main camera through the image effect and post stack to the screen.
#include "RenderFixture.h"

#include "engine/render/Blitter.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Compositor.h"
#include "engine/render/SpriteBatcher.h"

namespace engine::test {
namespace {

using CompositorTest = RenderFixture;

TEST_F(CompositorTest, ImageEffectSeesTheFrameAndItsOutputReachesTheScreen) {
    Compositor comp(Device());
    Camera2D main;
    main.targetTexture = comp.FrameTarget();
    main.backgroundColor = {1, 0, 0, 1};
    SpriteBatcher(Device()).Render(main, {});

    // Plain path: the frame is copied to the screen.
    comp.Present();
    const int cx = Device().ScreenWidth() / 2, cy = Device().ScreenHeight() / 2;
    ExpectNear(Device().ReadFrame().At(cx, cy), {255, 0, 0, 255}, 0, "no effect");

    // An effect that fills the destination from a second world's target.
    auto other = std::make_shared<RenderTarget>(64, 64);
    Camera2D second;
    second.targetTexture = other;
    second.backgroundColor = {0, 0, 1, 1};
    int calls = 0;
    comp.SetImageEffect([&](RenderTarget& src, RenderTarget& dst) {
        ++calls;
        EXPECT_EQ(&src, comp.FrameTarget().get());
        EXPECT_EQ(dst.Width(), src.Width());
        SpriteBatcher(Device()).Render(second, {});
        comp.Blit().Blit(*other, &dst);
    });
    comp.Present();
    EXPECT_EQ(calls, 1);
    ExpectNear(Device().ReadFrame().At(cx, cy), {0, 0, 255, 255}, 0, "effect output");
}

// A copy without a material gives back every texel, alpha too, whichever way it is made: the
// driver's blit at the same size (into a target, onto the window's buffer, onto the device's own
// screen target), the copy pass when the sizes differ.
TEST_F(CompositorTest, APlainCopyGivesBackEveryTexel) {
    auto pictureOf = [](int w, int h) {
        Image picture(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.Set(x, y, {std::uint8_t(x * 7), std::uint8_t(y * 5), std::uint8_t((x ^ y) * 3), std::uint8_t(40 + (x + y) % 200)});
        return picture;
    };
    Blitter blit(Device());
    struct Case { const char* what; int width; bool intoTarget; };
    const Case cases[] = {
        {"into a target of the same size", 640, true},
        {"onto the window's buffer", 640, false},
        {"onto the device's own screen target", 602, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Device().SetResolution(c.width, 360, WindowMode::Windowed));
        const Image picture = pictureOf(c.width, 360);
        auto source = Texture::FromImage(picture);
        RenderTarget target(c.width, 360);
        Image got;
        if (c.intoTarget) {
            blit.Blit(source.get(), &target);
            got = target.ReadPixels();
        } else {
            blit.Blit(source.get(), nullptr);
            got = Device().ReadFrame();
        }
        ASSERT_EQ(got.Width(), c.width);
        int differ = 0;
        for (int y = 0; y < 360; ++y)
            for (int x = 0; x < c.width; ++x) differ += got.At(x, y) != picture.At(x, y);
        EXPECT_EQ(differ, 0) << "texels that differ";
    }
    ASSERT_TRUE(Device().SetResolution(640, 360, WindowMode::Windowed));
}

TEST_F(CompositorTest, TargetsFollowTheScreenSize) {
    Compositor comp(Device());
    auto frame = comp.FrameTarget();
    ASSERT_TRUE(Device().SetResolution(320, 200, WindowMode::Windowed));
    EXPECT_EQ(comp.FrameTarget(), frame);
    EXPECT_EQ(frame->Width(), 320);
    EXPECT_EQ(comp.Temporary(2).Height(), 200);
    EXPECT_NE(&comp.Temporary(0), &comp.Temporary(1));
    ASSERT_TRUE(Device().SetResolution(640, 360, WindowMode::Windowed));
}

TEST_F(CompositorTest, PointerImageAndVisibility) {
    Image arrow(8, 8);
    for (int i = 0; i < 8; ++i) arrow.Set(i, i, {255, 255, 255, 255});
    const std::string path = OutDir() + "/pointer.png";
    ASSERT_TRUE(arrow.SavePng(path));
    EXPECT_TRUE(Device().SetPointerImage(path, {0, 0}));
    EXPECT_FALSE(Device().SetPointerImage(OutDir() + "/no_pointer.png", {0, 0}));
    Device().SetPointerVisible(false);
    EXPECT_FALSE(Device().PointerVisible());
    Device().SetPointerVisible(true);
    Device().ResetPointerImage();
}

}  // namespace
}  // namespace engine::test
