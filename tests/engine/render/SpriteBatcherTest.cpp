// Drawing order, sprite masks, culling, material colour and the fills that leave clear margins
// out, probed on real frames.
#include "RenderFixture.h"

#include "engine/render/Camera2D.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteBatcher.h"
#include "tests/support/TwoWorldSortingLayers.h"

namespace engine::test {
namespace {

// A 200x100 target seen by a camera 1 unit high: one world unit is 100 pixels, the
// camera centre is pixel (100, 50).
class SpriteBatcherTest : public RenderFixture {
protected:
    // Constructed together with the fixture object, before SetUp runs, and destroyed with it, so
    // it spans every lookup through SortingLayers::Project() in a test body.
    TwoWorldSortingLayers sortingLayers;
    void SetUp() override {
        RenderFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so the device is
        // checked again here; without it there is no GL context in which to make the target and
        // the texture.
        if (!device_) return;
        rt_ = std::make_shared<RenderTarget>(200, 100);
        // The size is half the view height: 0.5 puts 1 unit on 100 pixels, and the 2:1 target
        // makes the view 2 units wide. World x from -1 to 1 therefore lands on pixel 100 + 100x.
        camera_.orthographicSize = 0.5f;
        camera_.targetTexture = rt_;
        camera_.backgroundColor = {0, 0, 0, 1};
        white_ = Solid(4, 4, {255, 255, 255, 255});
    }

    // The item holds a raw pointer to white_, so it is good only while the fixture lives. White
    // leaves the given colour unchanged, which lets probes compare with it directly. The extent
    // comes from size, since the matrix only translates, and the default pivot centres the quad.
    SpriteDrawItem Quad(Vec2 centre, Vec2 size, Color color) const {
        SpriteDrawItem it;
        it.texture = white_.get();
        it.world = Mat4::TRS({centre.x, centre.y, 0}, Quat::Identity(), {1, 1, 1});
        it.size = size;
        it.color = color;
        return it;
    }

    // A fresh batcher for each call makes stats_ describe this one render. Drawing goes to the
    // camera's target but the pixels are read from rt_, so a test that replaces one must replace
    // the other as well.
    Image Draw(const DrawList& list) {
        SpriteBatcher b(Device());
        b.Render(camera_, list);
        stats_ = b.LastStats();
        return rt_->ReadPixels();
    }

    std::shared_ptr<RenderTarget> rt_;
    Camera2D camera_;
    std::shared_ptr<Texture> white_;
    SpriteBatcher::Stats stats_;
};

constexpr Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// Each case submits a red quad and then a blue one over the same pixels, so the centre colour
// tells which was drawn last. Layer is compared first, then order, and submission breaks the tie.
TEST_F(SpriteBatcherTest, LayerThenOrderThenSubmissionDecideWhoIsOnTop) {
    const auto& layers = SortingLayers::Project();
    struct Case {
        const char* what;
        std::string firstLayer; int firstOrder;
        std::string secondLayer; int secondOrder;
        Rgba8 top;  // first is red, second blue
    };
    // For example, "foreground" at order -1 against "playground" at order 3 must give red, because
    // order counts only within one layer. CROW is pinned from both sides: above playground, and
    // below foreground even at order 5.
    const Case cases[] = {
        {"same layer and order: later wins", "Default", 0, "Default", 0, kBlue},
        {"higher order wins though submitted first", "Default", 3, "Default", -1, kRed},
        {"higher layer beats higher order", "foreground", -1, "playground", 3, kRed},
        {"CROW sits above playground", "CROW", 0, "playground", 0, kRed},
        {"CROW sits below foreground", "CROW", 5, "foreground", 0, kBlue},
        {"inventory above foreground", "inventory", 0, "foreground", 100, kRed},
        {"UI above inventory", "inventory", 100, "UI", -100, kBlue},
        {"background below midground", "midground", 0, "background", 9, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        auto a = Quad({0, 0}, {1, 1}, {1, 0, 0, 1});
        a.sortingLayer = layers.IndexOf(c.firstLayer);
        a.sortingOrder = c.firstOrder;
        auto b = Quad({0, 0}, {1, 1}, {0, 0, 1, 1});
        b.sortingLayer = layers.IndexOf(c.secondLayer);
        b.sortingOrder = c.secondOrder;
        list.Add(a);
        list.Add(b);
        ExpectNear(Draw(list).At(100, 50), c.top, 1, "centre");
    }
}

TEST(SortingLayers, UnknownNameDrawsAsDefaultAndIsLoggedOnce) {
    EXPECT_EQ(SortingLayers().Names(), std::vector<std::string>{"Default"}) << "the engine knows no game's layers";
    // Default is missing from this list, so the table has to add it itself, at rank 0 below the
    // named layers.
    SortingLayers layers({"background", "foreground", "inventory", "UI"});
    EXPECT_EQ(layers.IndexOf("Default"), 0) << "Default is always there, at the bottom unless placed";
    // Drops earlier log entries so that the count below covers only the two lookups that follow.
    Log::ClearRecord();
    EXPECT_EQ(layers.IndexOf("Nope"), layers.IndexOf("Default"));
    EXPECT_EQ(layers.IndexOf("Nope"), layers.IndexOf("Default"));
    int lines = 0;
    // Each entry that mentions the name adds 1. Two failed lookups must leave one line, so the
    // table has to remember which names it has already reported.
    for (auto& e : Log::Record()) lines += e.text.find("Nope") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // Names are case-sensitive: the enumeration's spelling is the table's.
    EXPECT_FALSE(layers.Contains("ui"));
    EXPECT_LT(layers.IndexOf("foreground"), layers.IndexOf("inventory"));
}

TEST_F(SpriteBatcherTest, MaskInteractionsAgainstOneMask) {
    // The mask covers the left half of the view.
    SpriteMaskItem mask;
    mask.texture = white_.get();
    // A unit quad centred at x -0.5 spans x from -1 to 0, which is pixels 0 to 100. The probes at
    // pixels 50 and 150 sit in the middle of each half, well away from the mask's edge.
    mask.world = Mat4::TRS({-0.5f, 0, 0}, Quat::Identity(), {1, 1, 1});
    mask.size = {1, 1};
    struct Case { SpriteMaskInteraction mode; bool maskSeen; bool left, right; const char* what; };
    const Case cases[] = {
        {SpriteMaskInteraction::None, true, true, true, "none ignores the mask"},
        {SpriteMaskInteraction::VisibleInsideMask, true, true, false, "inside"},
        {SpriteMaskInteraction::VisibleOutsideMask, true, false, true, "outside"},
        {SpriteMaskInteraction::VisibleInsideMask, false, false, false, "inside, mask on a culled layer"},
        {SpriteMaskInteraction::VisibleOutsideMask, false, true, true, "outside, mask on a culled layer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        SpriteMaskItem m = mask;
        // The camera looks at bit 0 only, so a mask on bit 4 is not seen. An unseen mask covers
        // nothing: a sprite visible inside masks then vanishes entirely instead of falling back to
        // unmasked drawing, and one visible outside shows in both halves.
        m.layerBit = c.maskSeen ? 1u : 1u << 4;
        list.AddMask(m);
        auto s = Quad({0, 0}, {2, 1}, {1, 0, 0, 1});
        s.maskInteraction = c.mode;
        list.Add(s);
        // The sprite keeps its default layerBit, which has to include bit 0 for these cases to
        // draw it.
        camera_.cullingMask = 1u;
        Image img = Draw(list);
        ExpectNear(img.At(50, 50), c.left ? kRed : kBlack, 1, "left half");
        ExpectNear(img.At(150, 50), c.right ? kRed : kBlack, 1, "right half");
    }
}

TEST_F(SpriteBatcherTest, MaskShapeFollowsItsTextureAlpha) {
    // Left column of the mask texture transparent: only the right half masks.
    Image half(2, 1);
    half.Set(0, 0, {255, 255, 255, 0});
    half.Set(1, 0, {255, 255, 255, 255});
    // Point sampling keeps a hard step between the two texels, at pixel 100 once the mask is
    // stretched over the 2x1 view. Blended sampling would turn that step into a ramp of alpha.
    auto tex = Texture::FromImage(half, TextureFilter::Point);
    DrawList list;
    SpriteMaskItem m;
    m.texture = tex.get();
    m.size = {2, 1};
    list.AddMask(m);
    auto s = Quad({0, 0}, {2, 1}, {0, 0, 1, 1});
    s.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    list.Add(s);
    Image img = Draw(list);
    ExpectNear(img.At(40, 50), kBlack, 1, "transparent part of the mask");
    ExpectNear(img.At(160, 50), kBlue, 1, "opaque part of the mask");
}

TEST_F(SpriteBatcherTest, CullingMaskSelectsLayerBits) {
    DrawList list;
    auto cat = Quad({-0.5f, 0}, {1, 1}, {1, 0, 0, 1});
    cat.layerBit = 1u << 1;
    auto crow = Quad({0.5f, 0}, {1, 1}, {0, 0, 1, 1});
    crow.layerBit = 1u << 2;
    list.Add(cat);
    list.Add(crow);
    // Only the crow's bit is set, so the cat must leave bare background. It must also be missing
    // from the sprite count, which covers what was drawn and not what was submitted.
    camera_.cullingMask = 1u << 2;
    Image img = Draw(list);
    ExpectNear(img.At(50, 50), kBlack, 1, "cat culled");
    ExpectNear(img.At(150, 50), kBlue, 1, "crow drawn");
    EXPECT_EQ(stats_.sprites, 1);
}

TEST_F(SpriteBatcherTest, ConsecutiveItemsShareDrawCallsUntilTextureOrMaterialChanges) {
    auto other = Solid(4, 4, {255, 255, 255, 255});
    // Same shader as the default and no colour set, so it looks no different. The batch must still
    // split, because a material is told apart by which object it is and not by its look.
    Material tinted(Device().Shaders().Find("Sprites/Default"));
    struct Case { const char* what; int breaks; int calls; };
    // breaks: 0 = same everything, 1 = middle item on another texture, 2 = on another material
    for (const Case c : {Case{"one batch", 0, 1}, Case{"texture splits", 1, 3}, Case{"material splits", 2, 3}}) {
        SCOPED_TRACE(c.what);
        DrawList list;
        for (int i = 0; i < 3; ++i) {
            // The quads stand at x -0.6, 0 and 0.6 and are 0.5 wide, so they don't overlap. Even
            // so, a different middle item costs three calls and not two: the first and third are
            // not joined across it, which keeps the submission order.
            auto q = Quad({-0.6f + i * 0.6f, 0}, {0.5f, 0.5f}, {1, 1, 1, 1});
            if (i == 1 && c.breaks == 1) q.texture = other.get();
            if (i == 1 && c.breaks == 2) q.material = &tinted;
            list.Add(q);
        }
        Draw(list);
        EXPECT_EQ(stats_.drawCalls, c.calls);
    }
}

TEST_F(SpriteBatcherTest, MaterialColourMultipliesSpriteColourAndDoesNotLeak) {
    auto red = std::make_shared<Material>(Device().Shaders().Find("Sprites/Default"));
    red->color({1, 0, 0, 1});
    auto instance = red->Instance();
    // Green at alpha 0.5 on a white sprite over black gives 0.5 * 255 = 127.5, hence the 128
    // expected below, with a tolerance of 2 for rounding.
    instance->color({0, 1, 0, 0.5f});
    EXPECT_EQ(red->color(), (Color{1, 0, 0, 1}));  // the instance is a copy

    DrawList list;
    auto a = Quad({-0.5f, 0}, {1, 1}, {1, 1, 1, 1});
    a.material = instance.get();
    // Drawn after the tinted quad on purpose: if the tint stayed set in the shader, blue times
    // green would come out black here.
    auto b = Quad({0.5f, 0}, {1, 1}, {0, 0, 1, 1});  // default material after a coloured one
    list.Add(a);
    list.Add(b);
    Image img = Draw(list);
    ExpectNear(img.At(50, 50), {0, 128, 0, 255}, 2, "material alpha halves the sprite");
    ExpectNear(img.At(150, 50), kBlue, 1, "default material is untinted");
}

TEST_F(SpriteBatcherTest, UnsetFloatOfASharedShaderReadsZero) {
    // Two sketch materials: the first dissolves fully, the second never set "_Threshold".
    auto shader = Device().Shaders().Find("Sprites/SketchDissolve");
    ASSERT_TRUE(shader);
    // Both materials share one shader program, and GL keeps a program's uniform values from one
    // draw to the next. Unless the batcher resets what a material leaves unset, the second sprite
    // would inherit threshold 1 from the first and disappear, so the order of the two items
    // matters.
    Material gone(shader), fresh(shader);
    gone.SetFloat("_Threshold", 1);
    gone.SetFloat("_GrayScale", 30);
    DrawList list;
    auto a = Quad({-0.5f, 0}, {1, 1}, {1, 1, 1, 1});
    a.material = &gone;
    auto b = Quad({0.5f, 0}, {1, 1}, {1, 1, 1, 1});
    b.material = &fresh;
    list.Add(a);
    list.Add(b);
    Image img = Draw(list);
    ExpectNear(img.At(50, 50), kBlack, 2, "threshold 1 hides the sketch");
    ExpectNear(img.At(150, 50), {255, 255, 255, 255}, 2, "threshold 0 shows it");
}

TEST_F(SpriteBatcherTest, PivotFlipAndViewportRect) {
    Image img(2, 1);
    img.Set(0, 0, {255, 0, 0, 255});
    img.Set(1, 0, {0, 0, 255, 255});
    auto tex = Texture::FromImage(img, TextureFilter::Point);
    DrawList list;
    SpriteDrawItem it;
    it.texture = tex.get();
    it.size = {0.5f, 0.5f};
    it.pivot = {0, 0};  // lower-left corner at the origin: fills the upper-right quarter
    // The flip swaps the picture inside its rectangle and does not mirror the rectangle about the
    // pivot. With the pivot at the corner, mirroring would move the sprite to x -0.5..0, and the
    // two upper probes would miss it.
    it.flipX = true;
    list.Add(it);
    // The viewport covers pixels 100 to 200, so the sprite at 0..0.5 lands on x 150..200, y
    // 50..100. The background clear has to stay inside the viewport too, or the probe at x 20
    // would read green instead of the target's initial zero.
    camera_.rect = {0.5f, 0, 0.5f, 1};  // right half of the target only
    camera_.backgroundColor = {0, 1, 0, 1};
    Image out = Draw(list);
    ExpectNear(out.At(20, 50), {0, 0, 0, 0}, 1, "left of the viewport untouched");
    // The viewport is 100x100, so the camera (aspect 1, height 1) shows x in -0.5..0.5.
    ExpectNear(out.At(110, 30), {0, 255, 0, 255}, 1, "below the sprite: background");
    ExpectNear(out.At(160, 70), {0, 0, 255, 255}, 1, "flipped: blue on the left of the sprite");
    ExpectNear(out.At(190, 70), kRed, 1, "flipped: red on the right");
}

// Traced by hand: scale turns the 2x1 rectangle into 2x2, the quarter turn maps (x, y) to (-y, x)
// and so gives x -2..0, y 0..2, and the move by (1, 1) ends at x -1..1, y 1..3.
TEST(DrawList, BoundsOfARotatedScaledItem) {
    SpriteDrawItem it;
    it.size = {2, 1};
    it.pivot = {0, 0};
    it.world = Mat4::TRS({1, 1, 0}, Quat::Euler({0, 0, 90}), {1, 2, 1});
    Bounds b = ItemBounds(it);
    EXPECT_NEAR(b.min.x, -1, 1e-5);
    EXPECT_NEAR(b.max.x, 1, 1e-5);
    EXPECT_NEAR(b.min.y, 1, 1e-5);
    EXPECT_NEAR(b.max.y, 3, 1e-5);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Depth must not clip 2D content. The red quad and the mask move to c.z while the blue sprite
// stays at z 0, so blue at the centre depends on the mask being drawn at that depth.
TEST_F(SpriteBatcherTest, SpritesOutsideTheClipRangeStillDraw) {
    struct Case { float z; const char* what; };
    for (const Case c : {Case{0, "in range"}, Case{-17.4f, "behind the camera"}, Case{2000, "past the far plane"}}) {
        SCOPED_TRACE(c.what);
        DrawList list;
        auto q = Quad({0, 0}, {1, 1}, {1, 0, 0, 1});
        q.world = Mat4::TRS({0, 0, c.z}, Quat::Identity(), {1, 1, 1});
        list.Add(q);
        SpriteMaskItem m;
        // Texture and size stay at their defaults. The probes need this mask to cover the centre
        // pixel and to stop short of pixel 20, which is world x -0.8.
        m.world = q.world;
        list.AddMask(m);
        auto inside = Quad({0, 0}, {2, 1}, {0, 0, 1, 1});
        inside.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
        inside.sortingOrder = 1;
        list.Add(inside);
        Image img = Draw(list);
        ExpectNear(img.At(100, 50), kBlue, 1, "masked sprite over the mask");
        ExpectNear(img.At(20, 50), kBlack, 1, "outside the mask");
    }
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// The box is half-open: its upper corner is one past the last texel that shows, so texel (2, 1)
// alone gives 2,1 to 3,2. Alpha 1 is enough to count as showing, while a single alpha of 254 is
// enough to make the picture not opaque.
TEST(ImageCoverage, BoxOfTheTexelsThatShowAndWhetherAllAreOpaqueAndGrey) {
    struct Case { const char* what; int w, h; std::vector<std::pair<int, int>> shown; std::uint8_t alpha, rest; ImageCoverage want; };
    // In "corners apart" the texels (1, 4) and (6, 2) give the box 1,2 to 7,5: the least x and y
    // come from different texels, and so do the greatest.
    const Case cases[] = {
        {"no picture", 0, 0, {}, 0, 0, {}},
        {"all clear", 4, 3, {}, 0, 0, {}},
        {"all opaque", 4, 3, {}, 0, 255, {0, 0, 4, 3, true, true}},
        {"one faint texel", 4, 3, {{2, 1}}, 1, 0, {2, 1, 3, 2, false, true}},
        {"corners apart", 8, 6, {{1, 4}, {6, 2}}, 255, 0, {1, 2, 7, 5, false, true}},
        {"opaque but one", 4, 3, {{0, 0}}, 254, 255, {0, 0, 4, 3, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image img(c.w, c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) img.Set(x, y, {9, 9, 9, c.rest});
        for (auto [x, y] : c.shown) img.Set(x, y, {9, 9, 9, c.alpha});
        const ImageCoverage got = CoverageOf(img);
        // An empty result is compared only for being empty; its other fields are left unchecked.
        EXPECT_EQ(got.Empty(), c.want.Empty());
        if (!c.want.Empty()) {
            EXPECT_EQ(got, c.want) << got.x0 << "," << got.y0 << " " << got.x1 << "," << got.y1 << " " << got.opaque << " " << got.grey;
        }
    }
}

// A 64x64 picture clear but for a 20x16 patch with a soft rim, drawn large in many ways: leaving
// its clear margins out (and not blending an opaque picture) must not change a single pixel.
TEST_F(SpriteBatcherTest, LeavingClearMarginsOutKeepsEveryPixel) {
    // The target is held both by rt_ and by the camera, so both are changed together. At 400x300
    // the view is 4 by 3 units.
    rt_ = std::make_shared<RenderTarget>(400, 300);
    camera_.targetTexture = rt_;
    camera_.orthographicSize = 1.5f;  // 100 pixels a unit
    camera_.backgroundColor = {0.2f, 0.3f, 0.4f, 1};
    Image patch(64, 64);
    for (int y = 24; y < 40; ++y)
        for (int x = 30; x < 50; ++x) {
            const bool rim = x == 30 || x == 49 || y == 24 || y == 39;
            // Colour varies with position, so a fill whose texture coordinates are slightly off
            // shows up as differing pixels. The largest products are 49 * 4 = 196 and 39 * 4 =
            // 156, which fit in a byte.
            patch.Set(x, y, {std::uint8_t(x * 4), std::uint8_t(y * 4), 200, std::uint8_t(rim ? 90 : 255)});
        }
    auto clear = Texture::FromImage(patch);
    Image solid(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) solid.Set(x, y, {std::uint8_t(x * 16), 40, std::uint8_t(y * 16), 255});
    auto opaque = Texture::FromImage(solid);
    auto sketch = Device().Shaders().Find("Sprites/SketchDissolve");
    Material dissolve(sketch);
    Material faded(Device().Shaders().Find("Sprites/Default"));
    faded.SetColor("_Color", {1, 1, 1, 0});

    struct Case {
        const char* what;
        Vec3 at; float angle; Vec3 scale; Rect uv; bool flipX, flipY; Rect viewport; bool opaqueTexture; float alpha;
        const Material* material;
        // Expected counts for the item under test alone; the quad beneath it adds one to opaque
        // and to sprites.
        int trimmed, opaque, drawn;
    };
    const Rect all{0, 0, 1, 1}, whole{0, 0, 1, 1};
    // "only its clear part" takes u 0..0.4, texels 0 to 25.6, and the patch starts at 30, so
    // nothing is drawn. Alpha 0.0015 * 255 = 0.38 rounds to 0 and drops the item, while 0.0025 *
    // 255 = 0.64 rounds to 1 and keeps it. The sketch shader's items are neither trimmed nor
    // dropped, even at alpha 0.
    const Case cases[] = {
        {"straight", {0.3f, 0.1f, 0}, 0, {3, 3, 1}, all, false, false, whole, false, 1, nullptr, 1, 0, 1},
        {"turned", {-0.2f, 0, 0}, 33, {3.2f, 2.8f, 1}, all, false, false, whole, false, 1, nullptr, 1, 0, 1},
        {"flipped both ways", {0.1f, -0.2f, 0}, 0, {3, 3, 1}, all, true, true, whole, false, 1, nullptr, 1, 0, 1},
        {"part of the picture", {0, 0, 0}, 0, {3, 3, 1}, {0.25f, 0.3f, 0.6f, 0.5f}, false, false, whole, false, 1, nullptr, 1, 0, 1},
        {"half-faded", {0.5f, 0.3f, 0}, 10, {3, 3, 1}, all, false, false, whole, false, 0.5f, nullptr, 1, 0, 1},
        {"partial viewport", {-1, 0, 0}, 0, {3, 3, 1}, all, false, false, {0.25f, 0.1f, 0.6f, 0.8f}, false, 1, nullptr, 1, 0, 1},
        {"mostly off screen", {1.6f, 1.0f, 0}, 0, {3, 3, 1}, all, false, false, whole, false, 1, nullptr, 1, 0, 1},
        {"only its clear part", {0, 0, 0}, 0, {3, 3, 1}, {0, 0, 0.4f, 1}, false, false, whole, false, 1, nullptr, 0, 0, 0},
        {"outside the view", {9, 0, 0}, 0, {3, 3, 1}, all, false, false, whole, false, 1, nullptr, 0, 0, 0},
        {"another shader draws it all", {0, 0, 0}, 0, {3, 3, 1}, all, false, false, whole, false, 1, &dissolve, 0, 0, 1},
        {"opaque, unblended", {0.2f, 0.1f, 0}, 20, {1.5f, 1.2f, 1}, all, false, false, whole, true, 1, nullptr, 0, 1, 1},
        {"opaque but faded, blended", {0.2f, 0.1f, 0}, 20, {1.5f, 1.2f, 1}, all, false, false, whole, true, 0.6f, nullptr, 0, 0, 1},
        {"opaque picture, colour of alpha 0: nothing to draw", {0, 0, 0}, 0, {4, 4, 1}, all, false, false, whole, true, 0,
         nullptr, 0, 0, 0},
        {"an alpha too small for a byte of vertex colour", {0, 0, 0}, 0, {4, 4, 1}, all, false, false, whole, true, 0.0015f,
         nullptr, 0, 0, 0},
        {"the least alpha a byte holds still draws", {0, 0, 0}, 0, {4, 4, 1}, all, false, false, whole, true, 0.0025f,
         nullptr, 0, 0, 1},
        {"a material colour of alpha 0", {0, 0, 0}, 0, {4, 4, 1}, all, false, false, whole, true, 1, &faded, 0, 0, 0},
        {"alpha 0 through another shader still draws", {0, 0, 0}, 0, {3, 3, 1}, all, false, false, whole, false, 0,
         &dissolve, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera_.rect = c.viewport;
        DrawList list;
        list.Add(Quad({-1.2f, -0.9f}, {0.8f, 0.6f}, {1, 0.5f, 0, 1}));  // something beneath
        SpriteDrawItem it;
        it.texture = c.opaqueTexture ? opaque.get() : clear.get();
        it.world = Mat4::TRS(c.at, Quat::Euler({0, 0, c.angle}), c.scale);
        it.uv = c.uv;
        it.flipX = c.flipX;
        it.flipY = c.flipY;
        it.color = {1, 1, 1, c.alpha};
        it.material = c.material;
        it.sortingOrder = 1;
        list.Add(it);
        // The same list goes through two batchers: plain, with fill planning switched off, gives
        // the reference picture, and planned keeps the default setting.
        SpriteBatcher planned(Device()), plain(Device());
        plain.planFills = false;
        plain.Render(camera_, list);
        // Both batchers render into the same target, so the reference has to be read back before
        // the second render overwrites it.
        const Image want = rt_->ReadPixels();
        planned.Render(camera_, list);
        const Image got = rt_->ReadPixels();
        int differ = 0;
        for (int y = 0; y < got.Height(); ++y)
            for (int x = 0; x < got.Width(); ++x) differ += got.At(x, y) != want.At(x, y);
        EXPECT_EQ(differ, 0) << "pixels that differ";
        EXPECT_EQ(planned.LastStats().trimmed, c.trimmed);
        EXPECT_EQ(planned.LastStats().opaque, c.opaque + 1) << "the quad beneath is opaque white";
        EXPECT_EQ(planned.LastStats().sprites, c.drawn + 1);
        if (c.trimmed) {
            // The patch is 20x16 of 64x64 texels, about 8% of the picture, and about 26% of the
            // area in "part of the picture". Half is a loose bound that leaves room for the quad
            // beneath, which both renders fill.
            EXPECT_LT(planned.LastStats().filledPixels, plain.LastStats().filledPixels / 2);
        }
    }
}

// A grey picture keeps one channel of grey (and one of alpha unless it is opaque): drawn as a
// sprite (turned and scaled, so that texels are blended), faded, through another shader, or as
// a mask, every pixel must come out as from the same picture kept in RGBA.
TEST_F(SpriteBatcherTest, AGreyPictureInFewerChannelsDrawsTheSame) {
    rt_ = std::make_shared<RenderTarget>(300, 200);
    camera_.targetTexture = rt_;
    camera_.orthographicSize = 1;  // 100 pixels a unit
    camera_.backgroundColor = {0.2f, 0.3f, 0.4f, 1};
    auto greyPicture = [](bool opaque) {
        // With an odd width, rows of one or two bytes a texel take 37 or 74 bytes, neither a
        // multiple of 4. GL assumes rows aligned to 4 bytes by default, so an upload or read that
        // ignored this would skew the picture.
        Image img(37, 23);
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x) {
                // The steps 53 and 29 make neighbouring greys differ strongly, so a wrong blend or
                // a shifted row shows. Texel (3, 2) gets 159 + 58 = 217. Alpha uses other steps,
                // so it doesn't simply follow the grey.
                const auto v = static_cast<std::uint8_t>((x * 53 + y * 29) % 256);
                // Clear texels carry a grey too, as a drawing tool leaves them; it blends in.
                const auto a = static_cast<std::uint8_t>(opaque ? 255 : (x * 7 + y * 11) % 256 < 40 ? 0 : (x * 7 + y * 11) % 256);
                img.Set(x, y, {v, v, v, a});
            }
        return img;
    };
    auto sketch = Device().Shaders().Find("Sprites/SketchDissolve");
    Material dissolve(sketch);
    struct Case { const char* what; bool opaque; float angle; Vec3 scale; float alpha; const Material* material; bool asMask; int channels; };
    const Case cases[] = {
        {"grey and alpha, straight", false, 0, {1.7f, 1.3f, 1}, 1, nullptr, false, 2},
        {"grey and alpha, turned", false, 27, {2.3f, 1.9f, 1}, 1, nullptr, false, 2},
        {"grey and alpha, faded", false, 5, {2, 2, 1}, 0.4f, nullptr, false, 2},
        {"grey and alpha, another shader", false, 12, {2, 1.5f, 1}, 1, &dissolve, false, 2},
        {"grey and alpha, as a mask", false, 17, {2.5f, 2, 1}, 1, nullptr, true, 2},
        {"opaque grey, turned", true, 31, {2.1f, 1.6f, 1}, 1, nullptr, false, 1},
        {"opaque grey, faded", true, 0, {1.4f, 1.4f, 1}, 0.7f, nullptr, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image img = greyPicture(c.opaque);
        const ImageCoverage cover = CoverageOf(img);
        ASSERT_TRUE(cover.grey);
        // FromImage chooses the channel count from the coverage it is handed. Clearing grey keeps
        // the same picture in RGBA, as the reference to compare with.
        ImageCoverage asColour = cover;
        asColour.grey = false;
        auto packed = Texture::FromImage(img, cover), rgba = Texture::FromImage(img, asColour);
        EXPECT_EQ(packed->Channels(), c.channels);
        // 851 texels take 3404 bytes in four channels, 1702 in two and 851 in one. The
        // multiplication comes first because c.channels / 4 alone would be 0 in integers.
        EXPECT_EQ(packed->Bytes(), rgba->Bytes() * c.channels / 4);
        // Reading back has to undo the packing: grey returns in all three colour channels, and a
        // one-channel texture reads alpha 255.
        const Image back = packed->Read();
        int readDiffers = 0;
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x) readDiffers += back.At(x, y) != img.At(x, y);
        EXPECT_EQ(readDiffers, 0) << "texels read back unlike the picture";
        auto draw = [&](const Texture& t) {
            DrawList list;
            const Mat4 at = Mat4::TRS({0.1f, -0.05f, 0}, Quat::Euler({0, 0, c.angle}), c.scale);
            if (c.asMask) {
                SpriteMaskItem m;
                m.texture = &t;
                m.world = at;
                m.size = {0.37f, 0.23f};
                list.AddMask(m);
                // Covers the whole 3x2 view, so the mask alone shapes what is seen.
                auto s = Quad({0, 0}, {3, 2}, {1, 0.5f, 0, 1});
                s.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
                list.Add(s);
            } else {
                SpriteDrawItem it;
                it.texture = &t;
                it.world = at;
                // One texel to a pixel before scaling. The fractional scales and the angles then
                // put pixels between texels, where blending happens.
                it.size = {0.37f, 0.23f};
                it.color = {1, 1, 1, c.alpha};
                it.material = c.material;
                list.Add(it);
            }
            return Draw(list);
        };
        // Draw returns a copy of the pixels, so the second render into the same target leaves the
        // first picture intact.
        const Image want = draw(*rgba), got = draw(*packed);
        int differ = 0;
        for (int y = 0; y < got.Height(); ++y)
            for (int x = 0; x < got.Width(); ++x) differ += got.At(x, y) != want.At(x, y);
        EXPECT_EQ(differ, 0) << "pixels that differ";
    }
    // A picture with one coloured texel stays in RGBA.
    Image tinted = greyPicture(false);
    // Green differs from red and blue by just 1, so the test for grey has to be exact. Called
    // without a coverage, FromImage must reach the same verdict by itself.
    tinted.Set(3, 4, {10, 11, 10, 200});
    EXPECT_FALSE(CoverageOf(tinted).grey);
    EXPECT_EQ(Texture::FromImage(tinted)->Channels(), 4);
}

}  // namespace
}  // namespace engine::test
