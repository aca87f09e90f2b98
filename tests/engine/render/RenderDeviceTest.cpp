// The device, its shader table, render targets and frame capture.
#include "RenderFixture.h"

#include "engine/render/Blitter.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteBatcher.h"

#include <fstream>

namespace engine::test {
namespace {

using RenderDeviceTest = RenderFixture;

// The names come from the table itself, so a shader added later is compiled here without editing
// the test. The required list guards the opposite case, an entry that disappears from the table.
TEST_F(RenderDeviceTest, EveryShaderOfTheTableCompiles) {
    auto names = Device().Shaders().Names();
    for (const char* required : {"Sprites/Default", "Sprites/Mask", "Sprites/SketchDissolve", "Sprites/Glow",
                                 "Hidden/Custom/DissolveOriginal", "Hidden/Custom/DissolveAdvance",
                                 "Hidden/Custom/Grayscale", "Custom/BlendPixelate", "Custom/DissolveBlend"})
        EXPECT_TRUE(Device().Shaders().Knows(required)) << required;
    for (const auto& n : names) EXPECT_TRUE(Device().Shaders().Find(n)) << n;
    // The message is evaluated only when the comparison fails, which means the record holds an
    // entry and front() is valid.
    EXPECT_EQ(Log::Record().size(), 0u) << Log::Record().front().text;
}

// The same missing name is looked up twice but must leave one record, so a lookup repeated every
// frame cannot flood the log.
TEST_F(RenderDeviceTest, UnknownShaderIsNullAndLoggedOnce) {
    EXPECT_FALSE(Device().Shaders().Find("Hidden/Nope"));
    EXPECT_FALSE(Device().Shaders().Find("Hidden/Nope"));
    // ASSERT rather than EXPECT, because the next line indexes entry 0.
    ASSERT_EQ(Log::Record().size(), 1u);
    EXPECT_NE(Log::Record()[0].text.find("Hidden/Nope"), std::string::npos);
}

// The fixture already holds a device, so this Create must return null and fill in the error text.
TEST_F(RenderDeviceTest, SecondDeviceIsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(RenderDevice::Create({.hidden = true}, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(RenderDeviceTest, DisplayModesAreSortedDistinctAndNeverEmpty) {
    auto modes = Device().DisplayModes();
    ASSERT_GE(modes.size(), 2u);
    // Starting at 1 gives each mode a predecessor. Widths may repeat but never grow, and
    // neighbours must differ in some field.
    for (std::size_t i = 1; i < modes.size(); ++i) {
        EXPECT_NE(modes[i - 1], modes[i]);
        EXPECT_GE(modes[i - 1].width, modes[i].width);
    }
}

// ModeList works on the lists passed in, so no device or fixture is needed. A single reported mode
// brings in the stock sizes at the desktop's refresh rate, or at 60 when that is 0. 1280x1024 at
// 75 Hz lands between 1366x768 and 1280x720, while a desktop of 1920x1080 replaces the stock entry
// of that size instead of doubling it.
TEST(RenderDeviceModes, AVirtualDisplayGetsTheStockSizesButItsOwnModeOnce) {
    struct Case { const char* name; std::vector<DisplayMode> reported; DisplayMode desktop; std::vector<DisplayMode> want; };
    const Case cases[] = {
        {"its own mode at 0 Hz", {{1920, 1080, 0}}, {1920, 1080, 0},
         {{1920, 1080, 0}, {1600, 900, 60}, {1366, 768, 60}, {1280, 720, 60}, {1024, 768, 60}, {800, 600, 60}}},
        {"an odd size at 75 Hz", {{1280, 1024, 75}}, {1280, 1024, 75},
         {{1920, 1080, 75}, {1600, 900, 75}, {1366, 768, 75}, {1280, 1024, 75}, {1280, 720, 75}, {1024, 768, 75}, {800, 600, 75}}},
        {"a real display is left as it reports", {{1920, 1080, 60}, {1920, 1080, 50}, {1280, 720, 60}}, {1920, 1080, 60},
         {{1920, 1080, 60}, {1920, 1080, 50}, {1280, 720, 60}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RenderDevice::ModeList(c.reported, c.desktop), c.want);
    }
}

TEST_F(RenderDeviceTest, EveryWindowModeAppliesAndWindowedSetsTheSize) {
    // Windowed has to stay last: the size checks after the loop read the state left by the final
    // pass.
    for (WindowMode mode : {WindowMode::ExclusiveFullScreen, WindowMode::FullScreenWindow, WindowMode::MaximizedWindow,
                            WindowMode::Windowed}) {
        SCOPED_TRACE(static_cast<int>(mode));
        ASSERT_TRUE(Device().SetResolution(800, 450, mode));
        EXPECT_EQ(Device().Mode(), mode);
        EXPECT_GT(Device().ScreenWidth(), 0);
    }
    EXPECT_EQ(Device().ScreenWidth(), 800);
    EXPECT_EQ(Device().ScreenHeight(), 450);
    EXPECT_EQ(Device().WindowSize(), (Vec2{800, 450}));  // no high-DPI scaling offscreen
    // A zero width is refused, and the valid request that follows must still succeed.
    EXPECT_FALSE(Device().SetResolution(0, 450, WindowMode::Windowed));
    ASSERT_TRUE(Device().SetResolution(640, 360, WindowMode::Windowed));
}

TEST_F(RenderDeviceTest, AHiddenScreenTakesEveryResolutionWhole) {
    struct Case { int w, h; };
    // The sizes go large, small, then in between, so the screen has to both shrink and grow.
    for (const Case c : {Case{1920, 1080}, Case{320, 200}, Case{640, 360}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        ASSERT_TRUE(Device().SetResolution(c.w, c.h, WindowMode::Windowed));
        Camera2D cam;
        cam.backgroundColor = {1, 0, 1, 1};
        // With an empty draw list and no target texture, the camera's background clear is all that
        // reaches the screen.
        SpriteBatcher(Device()).Render(cam, {});
        const Image frame = Device().ReadFrame();
        ASSERT_EQ(frame.Width(), c.w);
        ASSERT_EQ(frame.Height(), c.h);
        // Exact magenta in all four corners shows that the clear and the read-back cover the full
        // size, not a part left from the previous one.
        for (auto [x, y] : {std::pair{0, 0}, {c.w - 1, 0}, {0, c.h - 1}, {c.w - 1, c.h - 1}})
            ExpectNear(frame.At(x, y), {255, 0, 255, 255}, 0, "corner " + std::to_string(x) + "," + std::to_string(y));
    }
}

TEST_F(RenderDeviceTest, FrameCaptureReadsTheScreenCamera) {
    Camera2D cam;
    cam.backgroundColor = {0, 1, 0, 1};
    DrawList list;
    SpriteDrawItem red;
    red.color = {1, 0, 0, 1};
    red.size = {1, 1};
    red.pivot = {0, 0};  // upper-right quarter of the 10-unit-high view: a small square
    list.Add(red);
    SpriteBatcher(Device()).Render(cam, list);
    Image frame = Device().ReadFrame();
    ASSERT_EQ(frame.Width(), Device().ScreenWidth());
    // Pivot {0, 0} puts the sprite's lower-left corner at the view centre. At a height of 360, one
    // unit is 36 pixels, so an offset of 5 up and right is inside the square and 5 down and left
    // is outside.
    const int cx = frame.Width() / 2, cy = frame.Height() / 2;
    ExpectNear(frame.At(cx + 5, cy + 5), {255, 0, 0, 255}, 1, "sprite");
    ExpectNear(frame.At(cx - 5, cy - 5), {0, 255, 0, 255}, 1, "background");
    const std::string path = OutDir() + "/capture.png";
    ASSERT_TRUE(Device().CaptureFrame(path));
    Image back;
    ASSERT_TRUE(Image::LoadPng(path, back));
    ExpectNear(back.At(cx + 5, cy + 5), {255, 0, 0, 255}, 0, "PNG keeps y up");
}

TEST_F(RenderDeviceTest, RenderTargetResizeReleaseAndReadBack) {
    RenderTarget rt(64, 32);
    auto tex = rt.ColorTexture();
    Camera2D cam;
    // The target lives on the stack, so the shared pointer gets a deleter that does nothing; the
    // default one would delete a local object.
    cam.targetTexture = std::shared_ptr<RenderTarget>(&rt, [](RenderTarget*) {});
    cam.backgroundColor = {0, 0, 1, 1};
    SpriteBatcher batcher(Device());
    batcher.Render(cam, {});
    ExpectNear(rt.ReadPixels().At(63, 31), {0, 0, 255, 255}, 0, "cleared");

    rt.Resize(128, 16);
    EXPECT_EQ(rt.ColorTexture(), tex) << "materials keep their texture across a resize";
    EXPECT_EQ(tex->Width(), 128);
    rt.Release();
    EXPECT_FALSE(rt.IsCreated());
    cam.backgroundColor = {1, 1, 0, 1};
    // Rendering into a released target creates it again at its last size, 128x16, behind the same
    // texture object.
    batcher.Render(cam, {});
    EXPECT_TRUE(rt.IsCreated());
    Image img = rt.ReadPixels();
    EXPECT_EQ(img.Width(), 128);
    ExpectNear(img.At(127, 15), {255, 255, 0, 255}, 0, "redrawn after release");
    EXPECT_EQ(rt.ColorTexture(), tex);
}

TEST_F(RenderDeviceTest, PngRoundTripKeepsOrientationAndUnreadableFileFails) {
    // The two marked pixels sit in opposite corners, so a flip on either axis would move them.
    // Alpha 128 with full blue also shows that colour is not scaled by alpha on the way through
    // the file.
    Image img(3, 2);
    img.Set(0, 0, {255, 0, 0, 255});     // bottom-left
    img.Set(2, 1, {0, 0, 255, 128});     // top-right
    const std::string path = OutDir() + "/roundtrip.png";
    ASSERT_TRUE(img.SavePng(path));
    Image back;
    ASSERT_TRUE(Image::LoadPng(path, back));
    EXPECT_EQ(back.At(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(back.At(2, 1), (Rgba8{0, 0, 255, 128}));
    EXPECT_EQ(img.EncodePng().size(), std::filesystem::file_size(path));

    std::string error;
    EXPECT_FALSE(Texture::LoadPng(OutDir() + "/missing.png", &error));
    EXPECT_FALSE(error.empty());
    // The cache answers a missing file with the white texture, logged once.
    auto a = Device().Textures().Get(OutDir() + "/missing.png");
    auto b = Device().Textures().Get(OutDir() + "/missing.png");
    EXPECT_EQ(a, Device().Textures().White());
    EXPECT_EQ(a, b);
    // Three failed loads leave one record: the direct Texture::LoadPng reports through its error
    // string, and the second cache request adds nothing.
    EXPECT_EQ(Log::Record().size(), 1u);
}

TEST_F(RenderDeviceTest, SpriteSizeFollowsPixelsPerUnit) {
    auto tex = Solid(256, 128, {255, 255, 255, 255});
    struct Case { Rect rect; float ppu; Vec2 size; Rect uv; };
    // Size is the rect in pixels divided by pixels per unit, and UV is the rect divided by the
    // texture size: 64 / 32 = 2 units, 64 / 256 = 0.25 and 64 / 128 = 0.5. An empty rect stands
    // for the whole texture.
    const Case cases[] = {
        {{}, 100, {2.56f, 1.28f}, {0, 0, 1, 1}},
        {{0, 0, 64, 64}, 32, {2, 2}, {0, 0, 0.25f, 0.5f}},
        {{128, 64, 128, 64}, 100, {1.28f, 0.64f}, {0.5f, 0.5f, 0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        Sprite s{tex, c.rect, {0.5f, 0.5f}, c.ppu};
        EXPECT_NEAR(s.Size().x, c.size.x, 1e-5f);
        EXPECT_NEAR(s.Size().y, c.size.y, 1e-5f);
        EXPECT_EQ(s.UvRect(), c.uv);
    }
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Plain TEST, since a device held by the fixture would make Create fail for a different reason.
TEST(RenderDeviceFailure, NoVideoDriverGivesAReasonToPrint) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    // Copied before setenv, which may invalidate the pointer from getenv; afterwards old is only
    // tested for null.
    const std::string saved = old ? old : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::string error;
    auto device = RenderDevice::Create({.hidden = true}, &error);
    // The environment is restored before the checks, because the second Create and later tests in
    // this process depend on it.
    if (old) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
    EXPECT_FALSE(device);
    EXPECT_NE(error.find("cannot start SDL video"), std::string::npos) << error;
    // The next attempt, with a usable driver, works: a failure leaves nothing behind.
    EXPECT_TRUE(RenderDevice::Create({.hidden = true}, &error)) << error;
}

}  // namespace
}  // namespace engine::test
