// The frame's path from the main camera through the image effect and post stack to the screen.
#include "RenderFixture.h"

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
