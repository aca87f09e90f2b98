// The sprite glow pass and SDL_ttf text.
#include "RenderFixture.h"

#include "engine/render/Camera2D.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/render/SpriteGlow.h"
#include "engine/render/TextRenderer.h"

namespace engine::test {
namespace {

// Draws a glowing sprite and SDL_ttf text into small offscreen targets and checks the pixels read
// back. The glow cases share one camera, target and sprite made in SetUp; Draw turns the glow and
// sprite into draw items, renders them and reads the target. The text cases follow a string from
// its cached texture, through the rectangle Layout gives it, to the pixels it leaves on a target.
// Where an empty picture would satisfy a check, a second check proves that something was drawn.
class GlowTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The base set-up can leave device_ empty; everything below makes GPU objects, so it stops
        // here.
        if (!device_) return;
        rt_ = std::make_shared<RenderTarget>(100, 100);
        // Half the view's height: one unit over 100 pixels matches the sprite's 100 pixels a unit,
        // so a texel lands on a pixel.
        camera_.orthographicSize = 0.5f;
        camera_.targetTexture = rt_;
        camera_.backgroundColor = {0, 0, 0, 1};
        // A 50x50-pixel sprite at 100 px a unit: half the view, centred.
        tex_ = Solid(50, 50, {255, 255, 255, 255});
        // With the pivot in the middle and an identity matrix the sprite covers pixels 25 to 75
        // both ways.
        sprite_ = SpriteItem(Sprite{tex_, {}, {0.5f, 0.5f}, 100}, Mat4{}, {0, 0, 1, 1});
    }
    // The sprite goes in through AppendWith too: it is still drawn when the glow is disabled. A
    // fresh list for each call keeps items of an earlier case out.
    Image Draw(SpriteGlow& glow) {
        DrawList list;
        glow.AppendWith(list, sprite_);
        SpriteBatcher(Device()).Render(camera_, list);
        return rt_->ReadPixels();
    }
    std::shared_ptr<RenderTarget> rt_;
    Camera2D camera_;
    // A member so that the texture outlives SetUp, since sprite_ is drawn from it later.
    std::shared_ptr<Texture> tex_;
    SpriteDrawItem sprite_;
};

TEST_F(GlowTest, OutsideGlowRingsTheSpriteInTheSharedColour) {
    SpriteGlow glow(Device().Shaders());
    glow.GlowColor({1, 0, 0, 1});
    glow.glowBrightness = 1;
    // In texels, here also pixels: above the top edge at 75 the ring reaches about 81, so row 77
    // is in it and row 95 is not.
    glow.outlineWidth = 6;
    struct Case { const char* what; bool enabled, outside; Rgba8 ring, centre, edgeInside; };
    const Case cases[] = {
        {"outside", true, true, {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}},
        {"inside", true, false, {0, 0, 0, 255}, {0, 0, 255, 255}, {255, 0, 0, 255}},
        {"disabled", false, true, {0, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}},
    };
    // One glow object serves all cases, so a changed switch must take effect at the next Draw.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        glow.enabled = c.enabled;
        glow.drawOutside = c.outside;
        Image img = Draw(glow);
        EXPECT_TRUE(img.SavePng(OutDir() + "/glow_" + c.what + ".png"));
        ExpectNear(img.At(50, 50), c.centre, 2, "centre");
        ExpectNear(img.At(50, 77), c.ring, 2, "2 px outside the top edge");
        ExpectNear(img.At(50, 73), c.edgeInside, 2, "2 px inside the top edge");
        ExpectNear(img.At(50, 95), {0, 0, 0, 255}, 2, "beyond the outline");
    }
    // A tween on the shared material recolours every glow that uses it.
    SpriteGlow second(Device().Shaders(), glow.baseMaterial());
    // The second glow exists before the colour changes and sets none itself, so its green ring
    // shows that the shared material is read at draw time.
    glow.baseMaterial()->SetColor("_GlowColor", {0, 1, 0, 1});
    second.glowBrightness = 1;
    second.outlineWidth = 6;
    ExpectNear(Draw(second).At(50, 77), {0, 255, 0, 255}, 2, "shared colour");
}

using TextTest = RenderFixture;

TEST_F(TextTest, RendersCachesAndWraps) {
    TextRenderer text;
    TextStyle style;
    auto a = text.Render("version: 0.1", style);
    ASSERT_TRUE(a);
    EXPECT_GT(a->Width(), a->Height());
    // Compares the handles, not the pixels: the second call must return the same texture object.
    EXPECT_EQ(text.Render("version: 0.1", style), a) << "cached by content";
    EXPECT_NE(text.Render("version: 0.2", style), a);
    // Empty text gives a null handle, so callers must test the result before using it.
    EXPECT_FALSE(text.Render("", style));
    // Wrapping a long line into a narrow box makes it taller and no wider than the box.
    auto wrapped = text.Render("the quick brown fox jumps over the lazy dog", style, 120);
    ASSERT_TRUE(wrapped);
    EXPECT_LE(wrapped->Width(), 120);
    EXPECT_GT(wrapped->Height(), 2 * a->Height());
    // White glyphs: some texels opaque, the colour comes from the sprite.
    Image img = a->Read();
    int opaque = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) opaque += img.At(x, y).a > 200;
    EXPECT_GT(opaque, 20);
}

TEST_F(TextTest, LayoutAlignsInsideTheRectangle) {
    TextRenderer text;
    // The box starts away from zero, so a layout that ignores its origin fails the margin checks.
    const Rect box{10, 20, 400, 100};
    // hSign: which side the spare width goes (-1 right of the text, +1 left of it);
    // vSign likewise (+1 below the text, -1 above it).
    struct Case { TextAlignH h; TextAlignV v; float hSign, vSign; const char* what; };
    const Case cases[] = {{TextAlignH::Left, TextAlignV::Top, -1, 1, "upper left"},
                          {TextAlignH::Center, TextAlignV::Middle, 0, 0, "middle centre"},
                          {TextAlignH::Right, TextAlignV::Bottom, 1, -1, "lower right"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextStyle style;
        style.alignH = c.h;
        style.alignV = c.v;
        style.color = {1, 0, 0, 1};
        TextQuad q = text.Layout("60 FPS", style, box);
        ASSERT_TRUE(q.texture);
        // The colour travels with the quad because the glyph texture itself is white.
        EXPECT_EQ(q.color, style.color);
        const float left = q.rect.x - box.x, right = box.x + box.width - (q.rect.x + q.rect.width);
        const float below = q.rect.y - box.y, above = box.y + box.height - (q.rect.y + q.rect.height);
        // For text 80 wide in the 400 box, left alignment gives margins 0 and 320: their
        // difference, -320, is -1 times the spare width. One pixel is allowed for rounding.
        EXPECT_NEAR(left - right, c.hSign * (box.width - q.rect.width), 1);
        EXPECT_NEAR(below - above, c.vSign * (box.height - q.rect.height), 1);
    }
}

TEST_F(TextTest, DrawnTextStaysInsideItsRectangleInItsColour) {
    // A pixel-unit camera over a 200x100 target, origin at the lower-left.
    auto rt = std::make_shared<RenderTarget>(200, 100);
    Camera2D cam;
    // Half the target's 100 pixels, so a unit is a pixel; the centre at (100, 50) puts world (0,
    // 0) in the corner.
    cam.orthographicSize = 50;
    cam.position = {100, 50, -10};
    cam.targetTexture = rt;
    TextRenderer text;
    TextStyle style;
    style.size = 40;
    style.color = {1, 0, 0, 1};
    style.alignH = TextAlignH::Right;
    // The right half of the target, so text placed from the target's left edge counts as outside.
    const Rect box{100, 0, 100, 100};
    DrawList list;
    list.Add(TextItem(text.Layout("W", style, box)));
    SpriteBatcher(Device()).Render(cam, list);
    Image img = rt->ReadPixels();
    int inside = 0, outside = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            Rgba8 p = img.At(x, y);
            // Leaves out the background and the faint edges of the glyphs.
            if (p.r < 128) continue;
            EXPECT_LT(p.g, 10);
            (box.Contains({float(x), float(y)}) ? inside : outside)++;
        }
    // Needed beside the next check, which an empty picture would pass as well.
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

TEST_F(TextTest, MissingFontIsLoggedAndYieldsNothing) {
    TextRenderer text;
    TextStyle style;
    // A font that can't be opened must give a null handle and a log entry.
    style.font = "/nonexistent/font.ttf";
    EXPECT_FALSE(text.Render("x", style));
    EXPECT_FALSE(Log::Record().empty());
}

}  // namespace
}  // namespace engine::test
