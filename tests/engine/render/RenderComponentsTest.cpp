// The scene side of drawing, through a real engine and the offscreen driver: components from
// content, cameras into named targets blended by an image effect, post volumes, and the hooks
// the render system gives physics, animation and the play script.
#include "RenderFixture.h"

#include "engine/anim/AnimatorComponent.h"
#include "engine/content/AssetRoots.h"
#include "engine/content/Json.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/reflect/Reflection.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleComponent.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TwoWorldLayers.h"
#include "tests/support/TwoWorldSortingLayers.h"

#include <cmath>

namespace engine::test {
namespace {

// Runs a whole engine on the offscreen device and checks what scenes and components put on the
// screen. Tests load a scene or build objects by hand, call Step for frames of 1/60 second, and
// then read a screenshot, a named target or the frame's statistics. The fixture registers the
// types, builds the engine and installs the render system in that order, and lets the engine go
// before the base fixture is torn down. One class at the end works without a device, to show that
// camera conversions and the projection clock don't need one.
constexpr float kFrame = 1.f / 60;

/// The main camera's two-world blend: crow world at slice 0, cat world at 1.
struct WorldBlend : Component, IImageEffect {
    float sliceAmount = 0;
    std::shared_ptr<Material> material;
    // The camera's own picture in source isn't read: the result is made from the two named
    // targets, so both world cameras must have drawn before the main camera's effect runs.
    void OnRenderImage(RenderTarget& source, RenderTarget& destination) override {
        RenderSystem* rs = RenderSystem::Current();
        auto cat = rs->FindTarget("CatWorld"), crow = rs->FindTarget("CrowWorld");
        // Made at the first frame, when a render system is sure to be running, and kept for the
        // later ones.
        if (!material) material = rs->MakeMaterial("Custom/DissolveBlend");
        material->SetTexture("_CatTex", cat->ColorTexture());
        material->SetFloat("_SliceAmount", sliceAmount);
        material->SetFloat("_Switch", 0);  // the crow world was shown last, so it burns away
        // The crow picture is the blit's source and the cat picture an extra texture of the
        // material, so the shader sees both.
        rs->Blit(crow->ColorTexture().get(), &destination, material.get());
    }
    // Lets content set the field by name once the type is registered in SetUp.
    static void Reflect(Reflector<WorldBlend>& r) { r.Field("sliceAmount", &WorldBlend::sliceAmount); }
};

class RenderComponents : public RenderFixture {
protected:
    TwoWorldLayers layers;
    TwoWorldSortingLayers sortingLayers;
    // Built after the types are registered and released first in TearDown, while the registry and
    // the device its components use still exist.
    std::unique_ptr<Engine> engine;
    // Not owned; it is used only while engine lives.
    RenderSystem* system = nullptr;

    void SetUp() override {
        RenderFixture::SetUp();
        // Adds the test scenes and pictures ahead of the two usual roots, which TearDown puts
        // back.
        AssetRoots::Set({std::string(ZERI_SOURCE_DIR) + "/tests/fixtures/render", ZERI_ASSET_DIR, ZERI_GENERATED_DIR});
        // Sprite assets found under the earlier roots must not carry over to these.
        ClearSpriteAssets();
        auto& reg = TypeRegistry::Get();
        // The registry is global, so it is emptied first and then filled with just the types that
        // scenes here may name.
        reg.Clear();
        RegisterRenderTypes();
        RegisterAnimTypes();
        reg.Component<WorldBlend>("WorldBlend");
        engine = std::make_unique<Engine>();
        system = &InstallRenderSystem(*engine, device_.get());
    }
    void TearDown() override {
        // Objects and components go first, since they still refer to the types and GPU resources
        // released after them.
        engine.reset();
        ClearSpriteAssets();
        TypeRegistry::Get().Clear();
        AssetRoots::Set({ZERI_ASSET_DIR, ZERI_GENERATED_DIR});
        RenderFixture::TearDown();
    }
    // Time moves in fixed frames, so Step(30) is half a second of animation and particles.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step(kFrame);
    }
    GameObject* Find(const char* name) { return engine->world().FindByName(name); }
    // Goes through the saved file and back, so the checks cover what a capture writes. Rows count
    // from the bottom, as in ReadPixels, which lets the two be compared directly.
    Image Screenshot(const std::string& file) {
        std::string error;
        const std::string path = OutDir() + "/" + file;
        EXPECT_TRUE(CaptureFrame(path, error)) << error;
        Image img;
        EXPECT_TRUE(Image::LoadPng(path, img, &error)) << error;
        return img;
    }
    // A white sprite of `units` world units on a side.
    GameObject* Square(const char* name, Vec3 at, float units, Color color, const char* layer = "Default") {
        GameObject* go = engine->world().CreateObject(name);
        go->transform().position(at);
        // The white picture is 4 pixels wide, 0.04 units at 100 pixels a unit; dividing by that
        // makes one unit a scale of 25.
        go->transform().localScale({units / 0.04f, units / 0.04f, 1});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite("art/common/white");
        r->color(color);
        r->sortingLayerName(layer);
        return go;
    }
    Camera* MainCamera() {
        GameObject* go = engine->world().CreateObject("Main Camera");
        // The tag marks the camera as the main one.
        go->tag("MainCamera");
        go->transform().position({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize(1.8f);  // 360 px high: 100 px a unit
        return cam;
    }
};

// World point to a pixel of the 640x360 screen the fixture's cameras see.
int Px(float wx) { return int(320 + wx * 100); }
// Rows rise with world y: Py(1) is 280. Both helpers hold for a camera centred on the origin that
// shows 3.6 units of height.
int Py(float wy) { return int(180 + wy * 100); }

TEST_F(RenderComponents, TwoCamerasIntoNamedTargetsBlendedByTheMainCamerasImageEffect) {
    ASSERT_TRUE(engine->scenes().LoadSceneNow("TwoWorlds"));
    auto* blend = Find("Main Camera")->GetComponent<WorldBlend>();
    ASSERT_TRUE(blend);
    ASSERT_EQ(Camera::main(), Find("Main Camera")->GetComponent<Camera>());
    // The named targets are looked up after a first frame has drawn the cameras that fill them.
    Step();
    ASSERT_TRUE(system->FindTarget("CatWorld") && system->FindTarget("CrowWorld"));
    EXPECT_EQ(system->FindTarget("CatWorld")->Width(), 640);
    // The main camera and one for each world.
    EXPECT_EQ(system->lastStats().cameras, 3);

    // Read once: nothing in the scene moves, so these pictures serve as the reference for every
    // slice below.
    const Image cat = system->FindTarget("CatWorld")->ReadPixels(), crow = system->FindTarget("CrowWorld")->ReadPixels();
    ASSERT_TRUE(cat.SavePng(OutDir() + "/two_worlds_cat.png") && crow.SavePng(OutDir() + "/two_worlds_crow.png"));
    const Rgba8 catBg{0xf5, 0xe6, 0xc8, 255}, crowBg{0x6c, 0x7a, 0xa0, 255};
    // Each world camera sees only its layer: the other world's sprite spot shows background.
    ExpectNear(cat.At(Px(1.5f), Py(0)), catBg, 2, "cat world where the crow stands");
    ExpectNear(crow.At(Px(-1.5f), Py(0)), crowBg, 2, "crow world where the cat sits");
    EXPECT_GT(ColorDistance(cat.At(Px(-1.5f), Py(0)), catBg), 30) << "the cat is drawn";
    EXPECT_GT(ColorDistance(crow.At(Px(1.5f), Py(-0.3f)), crowBg), 30) << "the crow is drawn";

    struct Case { float slice; const char* file; float minCat, maxCat; };
    // At the ends the frame must be one world almost entirely; in the middle the dissolve pattern
    // decides the exact share, so the range is wide.
    const Case cases[] = {
        {0.f, "two_worlds_000.png", 0.f, 0.001f},
        {0.5f, "two_worlds_050.png", 0.2f, 0.8f},
        {1.f, "two_worlds_100.png", 0.999f, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        blend->sliceAmount = c.slice;
        Step();
        Image shot = Screenshot(c.file);
        ASSERT_EQ(shot.Width(), 640);
        int asCat = 0, asCrow = 0;
        // Every seventh pixel both ways, 51 rows of 91, is plenty for a share.
        for (int y = 3; y < 360; y += 7)
            for (int x = 3; x < 640; x += 7) {
                Rgba8 p = shot.At(x, y);
                const bool isCat = ColorDistance(p, cat.At(x, y)) <= 4, isCrow = ColorDistance(p, crow.At(x, y)) <= 4;
                // A pixel that fits both worlds, or neither as on the burning edge, counts for no
                // side, so the share rests on clear pixels.
                asCat += isCat && !isCrow;
                asCrow += isCrow && !isCat;
            }
        const float catShare = float(asCat) / float(asCat + asCrow);
        EXPECT_GE(catShare, c.minCat);
        EXPECT_LE(catShare, c.maxCat);
    }
}

TEST_F(RenderComponents, OnlyTheCamerasWhosePictureIsShownDrawAndThePictureStaysTheSame) {
    ASSERT_TRUE(engine->scenes().LoadSceneNow("DissolveRig"));
    auto* volume = Find("PostVolume")->GetComponent<PostProcessVolume>();
    ASSERT_TRUE(volume);
    // A reference into the component's profile, so each slice set below counts from the next
    // frame.
    EffectSettings& dissolve = volume->profile().GetSettings("DissolveOriginal");
    // At rest the shown world's camera draws straight onto a screen that is a target of the
    // device's own, unless its target is read after the frame (a capture), which keeps it drawn
    // into the target and copied; onto the window's own buffer the picture is always copied.
    struct Case { const char* what; float slice; bool captured; int cameras; bool straight; };
    const Case cases[] = {
        {"cat world at rest: the main camera alone, onto the screen", 0.f, false, 1, true},
        {"early in the dissolve: both worlds, through their targets", 0.2f, false, 2, false},
        {"late in the dissolve: both worlds", 0.9f, false, 2, false},
        {"crow world at rest: the crow camera alone, onto the screen", 1.f, false, 1, true},
        {"crow world at rest, its target captured: into the target and copied", 1.f, true, 1, false},
        {"cat world at rest, the crow world captured: both drawn, the cat world onto the screen", 0.f, true, 2, true},
    };
    // The same cases run on both kinds of screen, since only a screen that is a target can be
    // drawn to directly.
    for (const bool ownScreen : {false, true}) {
        // A size other than the hidden window's makes the device draw its screen into a target.
        ASSERT_TRUE(device_->SetResolution(ownScreen ? 600 : 640, 360, WindowMode::Windowed));
        ASSERT_EQ(device_->ScreenIsTarget(), ownScreen);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (ownScreen ? ", the device's screen target" : ", the window's buffer"));
            dissolve.SetFloat("_SliceAmount", c.slice);
            // Forces every camera to draw, which gives the reference picture for the frame that
            // leaves some out.
            system->drawUnseen = true;
            Step();
            EXPECT_EQ(system->lastStats().cameras, 3);
            EXPECT_FALSE(system->lastStats().straightToScreen);
            const Image all = Screenshot("dissolve_rig_all.png");
            // Taken while all cameras draw, as the reference for the captured target further down.
            const Image crowAll = system->FindTarget("CrowWorld")->ReadPixels();
            system->drawUnseen = false;
            if (c.captured) {
                // Painted over, so that a target left undrawn shows.
                system->Blit(&device_->White(), system->FindTarget("CrowWorld").get());
                // Asked for before the frame it concerns. The request must not outlast its case:
                // the second round opens with a case that expects a single camera.
                system->ReadAfterFrame("CrowWorld");
            }
            Step();
            EXPECT_EQ(system->lastStats().cameras, c.cameras);
            // The table says when the world could skip its target; that counts only where the
            // screen is a target too.
            EXPECT_EQ(system->lastStats().straightToScreen, c.straight && ownScreen);
            const Image shown = Screenshot("dissolve_rig_shown.png");
            // Checked first, because the loop below reads both pictures with the same coordinates.
            ASSERT_EQ(all.Width(), shown.Width());
            int differ = 0;
            for (int y = 0; y < all.Height(); ++y)
                for (int x = 0; x < all.Width(); ++x) differ += !(all.At(x, y) == shown.At(x, y));
            EXPECT_EQ(differ, 0) << "pixels that differ from the frame that draws every camera";
            if (c.captured) {
                // The captured target holds this frame's crow world, as drawing every camera gives it.
                const Image crow = system->FindTarget("CrowWorld")->ReadPixels();
                int stale = 0;
                for (int y = 0; y < crow.Height(); ++y)
                    for (int x = 0; x < crow.Width(); ++x) stale += !(crow.At(x, y) == crowAll.At(x, y));
                EXPECT_EQ(stale, 0) << "pixels of the captured target that differ";
            }
        }
    }
    // Puts the screen back to 640x360, the size Px and Py work with.
    ASSERT_TRUE(device_->SetResolution(640, 360, WindowMode::Windowed));
}

TEST_F(RenderComponents, ABackgroundLoadPreparesThePicturesAndShadersBeforeTheSceneShowsAndLetsTheOldOnesGo) {
    RenderDevice& dev = *system->device();
    // Emptied so that whatever the caches hold later was made by this test.
    dev.Textures().Clear();
    dev.Shaders().Clear();
    const std::string cat = FindSpriteAsset("art/common/cat_sit").file, jump = FindSpriteAsset("art/common/cat_jump").file,
                      crow = FindSpriteAsset("art/common/crow_perch").file;
    // Pictures of the scene before: one nobody holds any more, one still held.
    const std::string gone = FindSpriteAsset("art/common/crow_fly").file, held = FindSpriteAsset("art/common/zeri_stand").file;
    // The returned handle is dropped at once, so the cache alone holds this picture.
    dev.Textures().Get(gone);
    // Kept to the end of the test, so this picture has an owner outside the cache.
    const auto holder = dev.Textures().Get(held);
    auto op = engine->scenes().LoadSceneAsync("Preload");
    // Holds the load at 0.9, with everything prepared but the old scene still active, so the
    // uploads can be seen before the switch.
    op->allowSceneActivation = false;
    // At most 600 frames, ten seconds of game time, so a load that stalls fails the next check
    // instead of hanging.
    for (int i = 0; i < 600 && op->progress() < 0.9f; ++i) Step();
    ASSERT_GE(op->progress(), 0.9f);
    Step(4);  // a few frames of the wait: the pictures go up a few megabytes a frame
    EXPECT_NE(engine->scenes().activeSceneName(), "Preload");
    for (const auto& file : {cat, jump, crow}) EXPECT_TRUE(dev.Textures().Contains(file)) << file << " uploaded before activation";
    for (const char* shader : {"Sprites/SketchDissolve", "Sprites/Glow", "Hidden/Custom/Grayscale"})
        EXPECT_TRUE(dev.Shaders().Compiled(shader)) << shader << " built before activation";
    // Held for the identity check below: a second upload of the same file would give another
    // address.
    const auto uploaded = dev.Textures().Get(cat);
    op->allowSceneActivation = true;
    // Frames for the scene to become active and its objects to be there.
    Step(2);
    ASSERT_EQ(engine->scenes().activeSceneName(), "Preload");
    auto* sketch = Find("Sketch")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sketch->MakeItem().texture, uploaded.get()) << "the scene draws the texture made during the load";
    EXPECT_FALSE(dev.Textures().Contains(gone)) << "a picture only the scene before named is let go";
    EXPECT_TRUE(dev.Textures().Contains(held)) << "one still held stays";
    EXPECT_TRUE(dev.Textures().Contains(jump)) << "a frame the scene names stays, shown or not";
    for (auto& e : Log::Record()) EXPECT_NE(e.level, LogLevel::Error) << e.text;
}

// A loading screen's black on its way (Coming) holds the next scene's uploads; once it covers the
// screen the world is not drawn and the pictures only its renderers held go first, the next
// scene's go up; uncovered, the world draws again with its pictures back.
TEST_F(RenderComponents, ACoveredWorldLetsItsPicturesGoBeforeTheNextScenesGoUp) {
    RenderDevice& dev = *system->device();
    dev.Textures().Clear();
    const std::string cat = FindSpriteAsset("art/common/cat_sit").file, shown = FindSpriteAsset("art/common/zeri_stand").file,
                      cached = FindSpriteAsset("art/common/crow_fly").file;
    // Not black, so the shown world can be told from the covered one.
    MainCamera()->backgroundColor(Color{0.2f, 0.4f, 0.6f, 1});
    GameObject* zeri = engine->world().CreateObject("Zeri");
    zeri->AddComponent<SpriteRenderer>()->sprite("art/common/zeri_stand");
    // No renderer shows this picture and the handle is dropped; only the cache has it.
    dev.Textures().Get(cached);
    Step();
    ASSERT_TRUE(dev.Textures().Contains(shown));
    // A corner pixel, far from the sprite at the centre, so it holds the plain background.
    const Rgba8 background = Screenshot("cover_0_shown.png").At(20, 20);

    // Set before the load starts, so that none of the new pictures can go up while the old world
    // is still visible.
    system->worldCover(WorldCover::Coming);
    auto op = engine->scenes().LoadSceneAsync("Preload");
    op->allowSceneActivation = false;
    for (int i = 0; i < 600 && op->progress() < 0.9f; ++i) Step();
    ASSERT_GE(op->progress(), 0.9f);
    Step(4);
    EXPECT_FALSE(dev.Textures().Contains(cat)) << "no upload while the cover is on its way";
    EXPECT_EQ(system->lastStats().cameras, 1) << "the world still shows";

    // The next two checks follow without a Step: the pictures must go in this call, making room
    // before the next upload.
    system->worldCover(WorldCover::Covered);
    EXPECT_FALSE(dev.Textures().Contains(shown)) << "the covered world's picture goes";
    EXPECT_FALSE(dev.Textures().Contains(cached)) << "so does one only cached";
    Step(4);
    EXPECT_TRUE(dev.Textures().Contains(cat)) << "the next scene's pictures go up once covered";
    EXPECT_EQ(system->lastStats().cameras, 0) << "nothing of the world is drawn";
    ExpectNear(Screenshot("cover_1_covered.png").At(20, 20), {0, 0, 0, 255}, 0, "black beneath the overlays");
    EXPECT_FALSE(dev.Textures().Contains(shown)) << "nor taken again while covered";
    system->worldCover(WorldCover::Coming);  // a second load's black on its way
    Step();
    // Coming does not lift a cover that is already in place; it takes Shown to do that.
    EXPECT_EQ(system->worldCover(), WorldCover::Covered);
    EXPECT_FALSE(dev.Textures().Contains(shown)) << "still covered";

    system->worldCover(WorldCover::Shown);
    // Drawing the world is what fetches its picture again, so a frame has to run before the check.
    Step();
    EXPECT_TRUE(dev.Textures().Contains(shown)) << "uncovered, the world's picture comes back as it is drawn";
    ExpectNear(Screenshot("cover_2_shown.png").At(20, 20), background, 1, "the world shows again");
    op->allowSceneActivation = true;
    Step(2);
    EXPECT_EQ(engine->scenes().activeSceneName(), "Preload");
    for (auto& e : Log::Record()) EXPECT_NE(e.level, LogLevel::Error) << e.text;
}

TEST_F(RenderComponents, SpriteSwapsKeepPlacementAndSidecarPivotsPlaceThePicture) {
    ASSERT_TRUE(engine->scenes().LoadSceneNow("TwoWorlds"));
    auto* crow = Find("Crow")->GetComponent<SpriteRenderer>();
    struct Case { const char* what; int frame; Vec3 size; };
    // Index 5 lies beyond the crow's frames: the call changes nothing, and the size stays that of
    // frame 1.
    const Case cases[] = {{"perching", 0, {1.6f, 1.8f, 0}}, {"flying", 1, {2.8f, 2.0f, 0}}, {"out of range keeps flying", 5, {2.8f, 2.0f, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        crow->SetFrame(c.frame);
        Bounds b = crow->bounds();
        EXPECT_NEAR(b.Size().x, c.size.x, 1e-4f);
        EXPECT_NEAR(b.Size().y, c.size.y, 1e-4f);
        // Frames of different sizes keep the same centre, so a swap doesn't shift the crow.
        EXPECT_NEAR(b.Center().x, 1.5f, 1e-4f);
    }
    // The pointer's hot spot (3, 1) from its top-left sits on the object's position.
    GameObject* pointer = engine->world().CreateObject("Pointer");
    auto* r = pointer->AddComponent<SpriteRenderer>();
    r->sprite("art/common/cursor");
    Bounds b = r->bounds();
    // Three pixels at 100 a unit put the left edge at -0.03; one pixel puts the top at 0.01.
    EXPECT_NEAR(b.min.x, -0.03f, 1e-4f);
    EXPECT_NEAR(b.max.y, 0.01f, 1e-4f);
    // A name that no root holds shows nothing and says so once.
    r->sprite("art/common/no_such_picture");
    // Asked for twice on purpose, so that the count below shows the second request stays quiet.
    r->sprite("art/common/no_such_picture");
    EXPECT_EQ(r->bounds().Size().x, 0);
    int warnings = 0;
    for (auto& line : Log::Record()) warnings += line.text.find("no_such_picture") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(RenderComponents, TheTopDrawnSpriteWinsAPointCastAndShowsOnScreen) {
    MainCamera();
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    struct Case { const char* what; const char* layerA; int orderA; float zA; const char* layerB; int orderB; float zB; bool bOnTop; };
    // The sorting layer is compared first, then the order, then the distance: z -1 is nearer to
    // the camera at -10 than 0.
    const Case cases[] = {
        {"higher order", "playground", 0, 0, "playground", 5, 0, true},
        {"higher sorting layer beats order", "foreground", 0, 0, "playground", 5, 0, false},
        {"same keys: nearer z wins", "playground", 0, 0, "playground", 0, -1, true},
        {"same keys: nearer z wins, other way", "playground", 0, -1, "playground", 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* a = Square("A", {0, 0, c.zA}, 1, red, c.layerA);
        GameObject* b = Square("B", {0, 0, c.zB}, 1, green, c.layerB);
        a->GetComponent<SpriteRenderer>()->sortingOrder(c.orderA);
        b->GetComponent<SpriteRenderer>()->sortingOrder(c.orderB);
        // The size is in local units: 0.04 times the scale of 25 makes one unit, the same square
        // as the sprite.
        for (GameObject* go : {a, b}) go->AddComponent<BoxCollider2D>()->size({0.04f, 0.04f});
        // Lets the new objects and colliders take effect before they are queried.
        Step(2);
        // Inside both squares, so the answer depends on the sorting alone.
        Collider2D* hit = Physics2D::OverlapPoint({0.1f, 0.1f});
        ASSERT_TRUE(hit);
        // A click must reach the object the player sees on top, so the query and the screenshot
        // are held to the same answer.
        EXPECT_EQ(&hit->gameObject(), c.bOnTop ? b : a);
        Image shot = Screenshot("sort_keys.png");
        ExpectNear(shot.At(Px(0.1f), Py(0.1f)), ToRgba8(c.bOnTop ? green : red), 2, "drawn on top");
        engine->world().Destroy(a);
        engine->world().Destroy(b);
        // Runs a frame after Destroy, so neither square is left for the next case to hit.
        Step();
    }
}

TEST_F(RenderComponents, LocatesObjectsOnScreenByColliderThenSprite) {
    ASSERT_TRUE(engine->scenes().LoadSceneNow("TwoWorlds"));
    GameObject* boxed = engine->world().CreateObject("Boxed");
    boxed->transform().position({0, 1, 0});
    // The object is at (0, 1), so the offset puts the box's centre at (1, 1); using the object's
    // own position would fail.
    boxed->AddComponent<BoxCollider2D>()->offset({1, 0});
    // At x 10 it falls on column 1320, far beyond the 640 of the screen.
    GameObject* far = Square("Far", {10, 0, 0}, 1, Color::White());
    GameObject* bare = engine->world().CreateObject("Bare");
    Step();
    struct Case { const char* what; GameObject* go; bool ok; float x, y; const char* error; };
    const Case cases[] = {
        {"sprite bounds", Find("Cat"), true, float(Px(-1.5f)), float(Py(0)), ""},
        {"collider bounds with offset", boxed, true, float(Px(1)), float(Py(1)), ""},
        {"off screen", far, false, 0, 0, "off screen"},
        {"nothing to click", bare, false, 0, 0, "neither a collider nor a sprite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        float x = -1, y = -1;
        std::string error;
        EXPECT_EQ(LocateObjectOnScreen(*c.go, x, y, error), c.ok) << error;
        if (c.ok) {
            EXPECT_NEAR(x, c.x, 0.5f);
            EXPECT_NEAR(y, c.y, 0.5f);
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    // Without an active main camera there is no way to turn a position into pixels, and the error
    // must say so instead of blaming the object.
    Find("Main Camera")->SetActive(false);
    float x, y;
    std::string error;
    EXPECT_FALSE(LocateObjectOnScreen(*Find("Cat"), x, y, error));
    EXPECT_EQ(error, "no main camera");
}

TEST_F(RenderComponents, ABoxColliderWithoutASizeCoversItsSprite) {
    // SetUp registers render and animation types only; content that names colliders needs these as
    // well.
    RegisterPhysicsTypes();
    ASSERT_TRUE(engine->scenes().LoadSceneNow("TwoWorlds"));
    struct Case { const char* what; const char* json; Vec2 size; Vec2 offset; };
    // The cursor is 32 pixels square with its pivot 3 from the left and 1 from the top. Its centre
    // is therefore 16 - 3 = 13 pixels right of the pivot and 16 - 1 = 15 below, which makes the
    // offset (0.13, -0.15).
    const Case cases[] = {
        {"the sprite's box", R"({"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "art/common/cat_sit"},
                               {"type": "BoxCollider2D"}]})", {1.8f, 2.0f}, {0, 0}},
        {"round the picture's centre when the pivot is elsewhere",
         R"({"name": "B", "components": [{"type": "SpriteRenderer", "sprite": "art/common/cursor"}, {"type": "BoxCollider2D"}]})",
         {0.32f, 0.32f}, {0.13f, -0.15f}},
        {"an authored size and offset win", R"({"name": "C", "components": [{"type": "SpriteRenderer", "sprite": "art/common/cat_sit"},
                               {"type": "BoxCollider2D", "size": [0.5, 0.25], "offset": [0, 1]}]})", {0.5f, 0.25f}, {0, 1}},
        {"nothing shown: one unit", R"({"name": "D", "components": [{"type": "BoxCollider2D"}]})", {1, 1}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Value v;
        ObjectDesc desc;
        std::string error;
        // The text is parsed to a value and then to a description; each step needs the one before,
        // and error tells which of them failed.
        ASSERT_TRUE(ParseJson(c.json, v, error) && ParseObjectDesc(v, desc, "test.json", "", error)) << error;
        GameObject* go = SceneBuilder::Instantiate(engine->world(), desc, nullptr, error);
        ASSERT_NE(go, nullptr) << error;
        auto* box = go->GetComponent<BoxCollider2D>();
        EXPECT_NEAR(box->size().x, c.size.x, 1e-4f);
        EXPECT_NEAR(box->size().y, c.size.y, 1e-4f);
        EXPECT_NEAR(box->offset().x, c.offset.x, 1e-4f);
        EXPECT_NEAR(box->offset().y, c.offset.y, 1e-4f);
    }
    // A polygon without points outlines the same box; one with points keeps them.
    Value v;
    ObjectDesc desc;
    std::string error;
    ASSERT_TRUE(ParseJson(R"({"name": "P", "children": [
        {"name": "Outlined", "components": [{"type": "SpriteRenderer", "sprite": "art/common/cat_sit"},
                                            {"type": "PolygonCollider2D", "enabled": false}]},
        {"name": "Drawn", "components": [{"type": "SpriteRenderer", "sprite": "art/common/cat_sit"},
                                         {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]}]}]})",
                          v, error) &&
                ParseObjectDesc(v, desc, "test.json", "", error))
        << error;
    GameObject* go = SceneBuilder::Instantiate(engine->world(), desc, nullptr, error);
    ASSERT_NE(go, nullptr) << error;
    // The 1.8 by 2.0 picture around a centred pivot, counter-clockwise from the lower left. The
    // outline is made even though the collider is disabled.
    EXPECT_EQ(go->FindChild("Outlined")->GetComponent<PolygonCollider2D>()->points(),
              (std::vector<Vec2>{{-0.9f, -1}, {0.9f, -1}, {0.9f, 1}, {-0.9f, 1}}));
    EXPECT_EQ(go->FindChild("Drawn")->GetComponent<PolygonCollider2D>()->points().size(), 3u);
}

TEST_F(RenderComponents, AnAnimatedAlphaTrackFadesTheSprite) {
    // Blue behind a red sprite: every stage of the fade is a mix that can be worked out.
    MainCamera()->backgroundColor({0, 0, 1, 1});
    GameObject* go = Square("Fader", {0, 0, 0}, 2, {1, 0, 0, 1});
    auto* anim = go->AddComponent<AnimatorComponent>();
    anim->controller("Fade");
    auto* r = go->GetComponent<SpriteRenderer>();
    struct Probe { int frames; float alpha; };
    // Checks at frames 1, 31, 61 and 91 of a one-second fade; the last shows that alpha stays at 0
    // afterwards. The tolerance of 0.03 allows for a frame, which is worth about 0.017.
    const Probe probes[] = {{1, 1.f}, {30, 0.5f}, {30, 0.f}, {30, 0.f}};
    int elapsed = 0;
    for (const auto& p : probes) {
        Step(p.frames);
        elapsed += p.frames;
        SCOPED_TRACE(elapsed);
        EXPECT_NEAR(r->color().a, p.alpha, 0.03f);
        EXPECT_EQ(r->color().r, 1.f) << "only alpha is animated";
        // At half alpha red gives 0.5 * 255 = 128 and the blue background supplies the rest.
        if (elapsed == 31) {
            Image shot = Screenshot("fade_half.png");
            ExpectNear(shot.At(Px(0), Py(0)), {128, 0, 127, 255}, 6, "half faded over blue");
        }
    }
    Image shot = Screenshot("fade_done.png");
    ExpectNear(shot.At(Px(0), Py(0)), {0, 0, 255, 255}, 2, "faded out");
}

TEST_F(RenderComponents, SpriteMaterialAndColourTracksReachTheRenderer) {
    ASSERT_TRUE(engine->scenes().LoadSceneNow("TwoWorlds"));
    GameObject* crow = Find("Crow");
    crow->AddComponent<AnimatorComponent>()->controller("Frames");
    auto* r = crow->GetComponent<SpriteRenderer>();
    struct Probe { int frames; const char* sprite; float threshold; };
    // The second probe is at frame 31, about half a second in: the picture has been swapped and
    // the threshold stands at 0.5.
    const Probe probes[] = {{1, "art/common/crow_perch", 0}, {30, "art/common/crow_fly", 0.5f}};
    for (const auto& p : probes) {
        Step(p.frames);
        SCOPED_TRACE(p.sprite);
        EXPECT_EQ(r->sprite(), p.sprite);
        // The fallback of -1 is what a property that was never set returns, so a track that misses
        // the material fails even where 0 is expected.
        EXPECT_NEAR(r->material()->GetFloat("_Threshold", -1), p.threshold, 0.03f);
        // The colour track runs against the threshold: at 0.5 red is down to 0.5.
        EXPECT_NEAR(r->color().r, 1 - p.threshold, 0.03f);
    }
}

TEST_F(RenderComponents, MasksShowOrHideWhatTheyCover) {
    MainCamera()->backgroundColor({0, 0, 1, 1});
    // Three units wide against the mask's one, so there is red both inside and outside the mask.
    GameObject* masked = Square("Masked", {}, 3, {1, 0, 0, 1});
    GameObject* mask = engine->world().CreateObject("Mask");
    mask->transform().localScale({25, 25, 1});  // one unit square
    auto* m = mask->AddComponent<SpriteMask>();
    m->frames = {"art/common/white", "art/common/cat_sit"};
    ASSERT_TRUE(m->SetFrame(0));
    auto* r = masked->GetComponent<SpriteRenderer>();
    const Rgba8 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    struct Case { SpriteMaskInteraction mode; Rgba8 inside, outside; };
    const Case cases[] = {
        {SpriteMaskInteraction::None, red, red},
        {SpriteMaskInteraction::VisibleInsideMask, red, blue},
        {SpriteMaskInteraction::VisibleOutsideMask, blue, red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        r->maskInteraction(c.mode);
        Step();
        Image shot = Screenshot("mask.png");
        ExpectNear(shot.At(Px(0.3f), Py(0.3f)), c.inside, 2, "inside the mask");
        // At 1.2 the point is past the mask's half unit but within the square's 1.5.
        ExpectNear(shot.At(Px(1.2f), Py(0)), c.outside, 2, "outside the mask");
    }
    // A swapped frame reshapes the mask: the cat picture's transparent corner lets nothing through.
    ASSERT_TRUE(m->SetFrame(1));
    // Back to plain scale, which shows the cat picture at its own 1.8 by 2.0 units.
    mask->transform().localScale({1, 1, 1});
    r->maskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    Step();
    Image shot = Screenshot("mask_cat.png");
    // The point lies within the picture's rectangle, so blue here means the mask follows the alpha
    // and not the box.
    ExpectNear(shot.At(Px(-0.85f), Py(0.95f)), blue, 2, "transparent corner of the cat");
    ExpectNear(shot.At(Px(0), Py(-0.3f)), red, 2, "the cat's body");
}

TEST_F(RenderComponents, OverlayPassesDrawOverTheFinishedFrameAndCamerasRenderOnDemand) {
    Camera* cam = MainCamera();
    cam->backgroundColor({0, 0, 1, 1});
    std::vector<std::string> calls;
    system->AddOverlayPass("ui", [&] { calls.push_back("ui"); });
    system->AddOverlayPass("debug", [&] {
        calls.push_back("debug");
        // The scissor confines the clear to a 10 by 10 corner, and is switched off again so that
        // it can't clip later drawing.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 10, 10);
        glClearColor(1, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    });
    system->AddOverlayPass("ui", [&] { calls.push_back("ui again"); });  // replaces, keeps its place
    Step();
    // Compared before the screenshot, which draws another frame and would add to the list.
    EXPECT_EQ(calls, (std::vector<std::string>{"ui again", "debug"}));
    Image shot = Screenshot("overlay.png");  // the swap left no frame, so capturing draws one
    ExpectNear(shot.At(5, 5), {255, 255, 0, 255}, 1, "overlay");
    ExpectNear(shot.At(50, 50), {0, 0, 255, 255}, 1, "frame");
    system->RemoveOverlayPass("debug");

    // A camera drawn on demand into its own target, between frames.
    cam->gameObject().tag("Untagged");
    // Names a target that doesn't exist yet; it is there once the camera has rendered.
    cam->targetTexture("Snapshot");
    cam->targetSize = {64, 32};
    Square("Dot", {0, 0, 0}, 1, {0, 1, 0, 1});
    // Draws at once, outside a frame, so the target can be read without a Step.
    cam->Render();
    auto target = system->FindTarget("Snapshot");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Width(), 64);
    Image snap = target->ReadPixels();
    // The target shows 3.6 units in 32 rows, about 9 pixels a unit, so the one-unit dot covers a
    // few pixels around the centre.
    ExpectNear(snap.At(32, 16), {0, 255, 0, 255}, 1, "dot in the snapshot");
    ExpectNear(snap.At(2, 2), {0, 0, 255, 255}, 1, "snapshot background");
}

TEST_F(RenderComponents, GlowRingsTheSpriteAndWorldTextSitsOnItsObject) {
    MainCamera()->backgroundColor({0, 0, 0, 1});
    GameObject* lit = Square("Lit", {-1.5f, 0, 0}, 1, {0.2f, 0.2f, 0.8f, 1});
    auto* glow = lit->AddComponent<SpriteGlowComponent>();
    glow->glowColor({1, 0.8f, 0, 1});
    glow->outlineWidth = 1;  // texels of the 4-pixel picture: a quarter unit
    GameObject* label = engine->world().CreateObject("Label");
    label->transform().position({1.5f, 0, 0});
    auto* text = label->AddComponent<WorldText>();
    text->text = "Zeri";
    text->fontSize = 48;
    Step();
    Image shot = Screenshot("glow_text.png");
    ExpectNear(shot.At(Px(-1.5f), Py(0)), ToRgba8({0.2f, 0.2f, 0.8f, 1}), 2, "sprite over its glow");
    // The sprite ends half a unit from its centre and the glow reaches a quarter further, so 0.62
    // falls in the ring and 1.0 beyond it.
    Rgba8 ring = shot.At(Px(-1.5f + 0.62f), Py(0));
    EXPECT_GT(ring.r, 100);
    EXPECT_LT(ring.b, 60);
    ExpectNear(shot.At(Px(-1.5f + 1.f), Py(0)), {0, 0, 0, 255}, 2, "beyond the outline");
    // The text's ink lies around its object, left and right of it alike.
    int left = 0, right = 0;
    // A window of 160 by 60 pixels around the label, split down its middle at the object's x.
    for (int y = Py(-0.3f); y < Py(0.3f); ++y)
        for (int x = Px(1.5f) - 80; x < Px(1.5f) + 80; ++x)
            if (shot.At(x, y).r > 128) (x < Px(1.5f) ? left : right)++;
    // Ink on both sides shows that the text is centred on its object and doesn't start there.
    EXPECT_GT(left, 50);
    EXPECT_GT(right, 50);
    glow->enabled(false);
    Step();
    ExpectNear(Screenshot("glow_off.png").At(Px(-1.5f + 0.62f), Py(0)), {0, 0, 0, 255}, 2, "no glow once disabled");
}

TEST_F(RenderComponents, VolumeProfilesFromContentAreTypedAndFollowTheComponentSwitch) {
    ASSERT_TRUE(engine->scenes().LoadSceneNow("Grey"));
    auto* volume = Find("Volume")->GetComponent<PostProcessVolume>();
    ASSERT_TRUE(volume && volume->profile().HasSettings("Grayscale"));
    EXPECT_EQ(volume->profile().GetSettings("Grayscale").GetFloat("blend"), 1.f);
    const Rgba8 orange = ToRgba8({0.9f, 0.4f, 0.1f, 1});
    // The change is a plain function pointer, which a lambda without captures converts to.
    struct Case { const char* what; void (*change)(PostProcessVolume&); bool grey; };
    // The cases build on each other and must keep their order: the third puts the blend back to 1,
    // so it is the disabled volume alone that leaves the colour, and the fourth then needs nothing
    // but the switch.
    const Case cases[] = {
        {"grey from content", [](PostProcessVolume&) {}, true},
        {"blend set to 0 by code", [](PostProcessVolume& v) { v.profile().GetSettings("Grayscale").SetFloat("blend", 0); }, false},
        {"blend back, volume disabled", [](PostProcessVolume& v) {
             v.profile().GetSettings("Grayscale").SetFloat("blend", 1);
             v.enabled(false);
         }, false},
        {"enabled again", [](PostProcessVolume& v) { v.enabled(true); }, true},
        {"weight 0", [](PostProcessVolume& v) { v.weight(0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*volume);
        // The change has to show in the very next frame.
        Step();
        Rgba8 p = Screenshot("grey.png").At(Px(0), Py(0));
        if (c.grey) {
            // Grey means equal channels; the exact shade isn't tested.
            EXPECT_LE(std::abs(int(p.r) - int(p.b)), 3);
            EXPECT_LE(std::abs(int(p.r) - int(p.g)), 3);
        } else {
            ExpectNear(p, orange, 3, "untouched");
        }
    }
    // Settings a profile lacks come with their defaults; content with unknown names fails.
    EXPECT_FLOAT_EQ(volume->profile().GetSettings("DissolveOriginal").GetFloat("_MaxGray"), 1.18f);
    std::string error;
    // The same list of maps that content would give, with a misspelt name on purpose, so the error
    // must quote it.
    Value bad(Value::List{Value(Value::Map{{"effect", Value("Blurr")}})});
    EXPECT_FALSE(SetField(*volume, "profile", bad, error));
    EXPECT_NE(error.find("unknown effect 'Blurr'"), std::string::npos) << error;
}

TEST_F(RenderComponents, PerRendererMaterialsAreIndependent) {
    GameObject* a = Square("A", {}, 1, Color::White());
    GameObject* b = Square("B", {}, 1, Color::White());
    // Both name the same material, yet each renderer must get one of its own.
    for (GameObject* go : {a, b}) go->GetComponent<SpriteRenderer>()->materialName("Sprites/SketchDissolve");
    auto* ra = a->GetComponent<SpriteRenderer>();
    auto* rb = b->GetComponent<SpriteRenderer>();
    ra->material()->SetFloat("_GrayScale", 30);
    ra->material()->SetFloat("_Threshold", 0.5f);
    // The fallback comes back, so the value written through the first renderer did not reach the
    // second.
    EXPECT_EQ(rb->material()->GetFloat("_Threshold", -1), -1);
    EXPECT_EQ(ra->material()->GetFloat("_Threshold"), 0.5f);
    ASSERT_TRUE(ra->material()->GetShader());
    EXPECT_EQ(ra->material()->GetShader()->Name(), "Sprites/SketchDissolve");
}

TEST_F(RenderComponents, ParticlesNotPlayedOnAwakeWaitForPlay) {
    struct Case {
        bool playOnAwake;
        bool playingAtStart;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playOnAwake);
        GameObject* go = engine->world().CreateObject("Rain");
        // Inactive while it is set up: a component added to an active object could start before
        // playOnAwake is written.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleEmitter>();
        ps->playOnAwake = c.playOnAwake;
        ps->emissionRate = 50;
        go->SetActive(true);
        // Five frames at 50 a second are worth about four particles, enough to tell playing from
        // waiting.
        Step(5);
        EXPECT_EQ(ps->isPlaying(), c.playingAtStart);
        EXPECT_EQ(ps->particleCount() > 0, c.playingAtStart);
        // On the first object this finds the emitter already playing and must leave it so; on the
        // second it starts it.
        ps->Play();
        Step(5);
        EXPECT_TRUE(ps->isPlaying());
        EXPECT_GT(ps->particleCount(), 0);
    }
}

TEST_F(RenderComponents, ParticlesEmitOneAtAPositionAndDestroyTheirObjectWhenDone) {
    GameObject* go = engine->world().CreateObject("Ripple");
    auto* ps = go->AddComponent<ParticleEmitter>();
    ps->looping = false;
    ps->duration = 0.1f;
    // No emission of its own, so the one particle emitted by hand decides when the object may go.
    ps->emissionRate = 0;
    ps->startLifetime = 0.25f;
    ps->stopAction = ParticleStopAction::Destroy;
    // Turns false once the object is destroyed, where a plain pointer would dangle.
    Ref<GameObject> handle(go);
    Step();
    EXPECT_TRUE(ps->Emit(EmitParams{.position = {2, 1, 0}, .size = 0.5f, .color = {0, 1, 0, 1}, .useColor = true}));
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_EQ(ps->particles()[0].position, Vec3(2, 1, 0));
    MainCamera()->backgroundColor({0, 0, 0, 1});
    Image shot = Screenshot("particle.png");
    ExpectNear(shot.At(Px(2), Py(1)), {0, 255, 0, 255}, 2, "the particle");
    // The particle is half a unit wide, so 0.4 from its centre is past its edge.
    ExpectNear(shot.At(Px(2.4f), Py(1)), {0, 0, 0, 255}, 2, "beside it");
    // Ten frames are 0.17 seconds: the 0.1 second cycle is over but the particle lives for 0.25,
    // and the object must wait for it.
    Step(10);
    EXPECT_TRUE(handle) << "alive while its particle lives";
    // Twenty frames make 0.33 seconds, past the end of the lifetime.
    Step(10);
    EXPECT_FALSE(handle) << "destroyed once the last particle died";
}

// Leaves out the render fixture, so no device is made at all.
class NoDeviceRender : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};

TEST_F(NoDeviceRender, CamerasStillConvertAndNothingDraws) {
    // A null device is allowed: the system is installed and keeps its cameras but draws nothing.
    RenderSystem& rs = InstallRenderSystem(*engine, nullptr);
    GameObject* go = engine->world().CreateObject("Main Camera");
    go->tag("MainCamera");
    go->transform().position({1, 0, -10});
    auto* cam = go->AddComponent<Camera>();
    InstallInputSystem(*engine).SetScreenSize(800, 600);
    EXPECT_EQ(cam->pixelWidth(), 800) << "the input system's screen until the app says otherwise";
    // A size set on the render system takes precedence over the input system's.
    rs.SetScreenSize(1920, 1080);
    EXPECT_EQ(cam->pixelWidth(), 1920);
    // Half of 10.8 units over 1080 pixels, so again 100 pixels a unit.
    cam->orthographicSize(5.4f);
    engine->Step(kFrame);
    // The camera is at x 1, so the point is one unit right of the centre and one above: 960 + 100
    // and 540 + 100. The z returned is the distance from the camera, 10.
    Vec3 s = cam->WorldToScreenPoint({2, 1, 0});
    EXPECT_NEAR(s.x, 960 + 100, 0.01f);
    EXPECT_NEAR(s.y, 540 + 100, 0.01f);
    EXPECT_NEAR(s.z, 10, 1e-4f);
    // The lower-left corner at depth 10: the half-width is 5.4 * 16 / 9 = 9.6, to the left of the
    // camera's x of 1.
    Vec3 w = cam->ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(w.x, 1 - 9.6f, 1e-4f);
    EXPECT_NEAR(w.y, -5.4f, 1e-4f);
    std::string error;
    // Capturing must fail with a message when there is nothing to capture from.
    EXPECT_FALSE(CaptureFrame("/tmp/never.png", error));
    EXPECT_NE(error.find("no render device"), std::string::npos) << error;
    EXPECT_EQ(rs.lastStats().cameras, 0);

    // The projection switch runs on the frame clock, drawing or not.
    const Mat4 ortho = cam->OrthographicMatrix(), persp = Mat4::Perspective(60, 16.f / 9, 0.3f, 1000);
    cam->projectionBlender().Start({ortho, persp, 0.5f, 8, false});
    // Fifteen frames are 0.25 of the switch's 0.5 seconds.
    for (int i = 0; i < 15; ++i) engine->Step(kFrame);
    EXPECT_TRUE(cam->projectionBlender().Running());
    // Now 31 frames, about 0.517 seconds; the extra frame keeps rounding in the sum from leaving
    // the switch just short of its end.
    for (int i = 0; i < 16; ++i) engine->Step(kFrame);
    EXPECT_FALSE(cam->projectionBlender().Running());
    // All 16 elements, since the blend must end on the target matrix itself and not merely near
    // it.
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(cam->projectionMatrix().m[i], persp.m[i]) << i;
    cam->ResetProjectionMatrix();
    // The orthographic conversion holds again, so the reset has dropped the perspective matrix the
    // switch left behind.
    EXPECT_NEAR(cam->WorldToScreenPoint({2, 1, 0}).x, 1060, 0.01f);
}

TEST_F(RenderComponents, AVolumeReadsACamerasTargetFromTheFirstFrame) {
    Camera* main = MainCamera();
    GameObject* other = engine->world().CreateObject("OtherCamera");
    auto* otherCam = other->AddComponent<Camera>();
    otherCam->targetTexture("OtherWorld");
    // Lower than the main camera, so this one draws first and its picture is ready when the volume
    // samples it.
    otherCam->depth = -1;
    auto* volume = engine->world().CreateObject("Volume")->AddComponent<PostProcessVolume>();
    std::string error;
    // The texture is given by the name of a target that no frame has drawn yet, so the name must
    // be resolved later, during the frame.
    Value profile(Value::List{Value(Value::Map{{"effect", Value("DissolveOriginal")},
                                               {"parameters", Value(Value::Map{{"_SecondRenderTexture", Value("OtherWorld")}})}})});
    ASSERT_TRUE(SetField(*volume, "profile", profile, error)) << error;
    ASSERT_TRUE(main);
    // Only messages from the coming frame should count.
    Log::ClearRecord();
    // A single frame: a texture that was found one frame late would show as a warning here.
    Step();
    for (auto& e : Log::Record()) EXPECT_NE(e.level, LogLevel::Warning) << e.text;
    ASSERT_TRUE(system->FindTarget("OtherWorld"));
    // The same texture object as the target's, so the volume reads the live picture and not a
    // copy.
    EXPECT_EQ(volume->profile().GetSettings("DissolveOriginal").GetTexture("_SecondRenderTexture"),
              system->FindTarget("OtherWorld")->ColorTexture());
}

}  // namespace
}  // namespace engine::test
