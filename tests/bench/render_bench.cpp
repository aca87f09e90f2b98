// Two worlds of N 256x256 sprites drawn by two cameras into two 1920x1080 targets, then
// dissolved to the screen: once through the engine (draw list, sorting, culling, batcher,
// post stack) and once as a bare OpenGL program doing the same work the same way: the same
// GLSL files, the vertices transformed on the CPU into one stream buffer, one draw call per
// world (all sprites of a world share a texture, as the batcher merges them), and the same
// full-screen dissolve pass. Each iteration ends with a one-pixel read so the GPU work is
// inside the timing. The engine's second argument adds that many live particles to the cat
// world (stepped, gathered and drawn every frame), the load of a scene's ambient particles.
#include "engine/render/Camera2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostStack.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteBatcher.h"
#include "tests/bench/BareGL.h"
#include "tests/support/TwoWorldSortingLayers.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <random>

namespace {

using namespace engine;

constexpr int kW = 1920, kH = 1080;
// Layer bits. Each sprite carries one of them and each camera's mask holds one, plus bit 0, so
// both worlds can sit in one draw list and each camera still draws only its own.
constexpr std::uint32_t kCat = 1u << 1, kCrow = 1u << 2;

// Members are destroyed in reverse order, so the textures go while the device that owns their GL
// context still exists. Keep the device first.
struct Scene {
    std::unique_ptr<RenderDevice> device;
    std::shared_ptr<Texture> catTex, crowTex;
    // 300 transforms a world. Both benchmarks index these by sprite number, so their first
    // argument must not exceed 300.
    std::vector<Mat4> catXf, crowXf;
};

Scene& Shared() {
    // Built on the first call, by whichever benchmark runs first, then kept until exit. Both sides
    // therefore draw the same textures at the same places, and later cases do not pay for the
    // setup.
    static Scene s = [] {
        Scene sc;
        std::string error;
        sc.device = RenderDevice::Create({.width = kW, .height = kH, .hidden = true, .vsync = false, .resizable = false}, &error);
        if (!sc.device) {
            std::fprintf(stderr, "render_bench: %s\n", error.c_str());
            std::exit(1);
        }
        Image a(256, 256), b(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                // Bit 7 of x ^ y is set when x and y lie in different halves, giving a 2 by 2
                // checkerboard of alpha: (200, 10) gives 255, (10, 10) gives 160. The cat sprites
                // therefore really blend, while the crow ones are opaque.
                a.Set(x, y, {240, static_cast<std::uint8_t>(x), 40, static_cast<std::uint8_t>((x ^ y) & 0x80 ? 255 : 160)});
                b.Set(x, y, {60, 40, static_cast<std::uint8_t>(y), 255});
            }
        sc.catTex = Texture::FromImage(a);
        sc.crowTex = Texture::FromImage(b);
        std::mt19937 rng(7);
        // The ranges are the camera's half extents: 5.4 high and 5.4 * 16 / 9 = 9.6 wide. Every
        // sprite's centre is in view, so no sprite of a camera's own world is wholly off screen.
        std::uniform_real_distribution<float> px(-9.6f, 9.6f), py(-5.4f, 5.4f), rot(0, 360);
        for (int i = 0; i < 300; ++i) {
            sc.catXf.push_back(Mat4::TRS({px(rng), py(rng), 0}, Quat::Euler({0, 0, rot(rng)}), {1, 1, 1}));
            sc.crowXf.push_back(Mat4::TRS({px(rng), py(rng), 0}, Quat::Euler({0, 0, rot(rng)}), {1, 1, 1}));
        }
        return sc;
    }();
    return s;
}

// Reading into client memory makes GL finish the drawing that pixel depends on. The read must come
// from framebuffer 0, where the dissolve pass ends, since that pass in turn needs both worlds'
// targets.
void Sync() {
    unsigned char px[4];
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    benchmark::DoNotOptimize(px[0]);
}

void BM_Sprites_Engine(benchmark::State& state) {
    Scene& sc = Shared();
    const int n = static_cast<int>(state.range(0));
    const int particleCount = static_cast<int>(state.range(1));
    RenderDevice& dev = *sc.device;
    auto catRt = std::make_shared<RenderTarget>(kW, kH), crowRt = std::make_shared<RenderTarget>(kW, kH);
    Camera2D cat, crow;
    // 10.8 units over 1080 pixels is 100 pixels a unit, the sprites' own scale, so a 256 pixel
    // texture covers 256 screen pixels.
    for (Camera2D* c : {&cat, &crow}) c->orthographicSize = 5.4f;
    cat.backgroundColor = {0.96f, 0.9f, 0.78f, 1};
    crow.backgroundColor = {0.1f, 0.12f, 0.26f, 1};
    cat.cullingMask = kCat | 1u;
    cat.targetTexture = catRt;
    crow.cullingMask = kCrow | 1u;
    crow.targetTexture = crowRt;
    SpriteBatcher batcher(dev);
    PostStack stack(dev);
    // The three floats must equal the uniforms set in BM_Sprites_BareGL, or the two dissolves
    // would no longer do the same work.
    stack.RegisterEffect({"DissolveOriginal", "Hidden/Custom/DissolveOriginal",
                          {EffectParameter::Float("_SliceAmount", 0.5f), EffectParameter::TextureValue("_SecondRenderTexture"),
                           EffectParameter::Float("_MinGray", -0.1f), EffectParameter::Float("_MaxGray", 1.18f)}, {}});
    auto volume = std::make_shared<PostVolume>();
    volume->profile = std::make_shared<PostProfile>();
    // The crow picture enters as the effect's second texture; the cat picture is the source handed
    // to stack.Render in the loop.
    volume->profile->Add(stack.MakeSettings("DissolveOriginal")).SetTexture("_SecondRenderTexture", crowRt->ColorTexture());
    stack.AddVolume(volume);
    const Sprite catSprite{sc.catTex, {}, {0.5f, 0.5f}, 100}, crowSprite{sc.crowTex, {}, {0.5f, 0.5f}, 100};
    engine::test::TwoWorldSortingLayers sortingLayers;
    const int playground = SortingLayers::Project().IndexOf("playground");
    // Live particles that never die during the run, drifting with noise as the ambient ones do.
    ParticleEmitterDef def;
    // With no emission of its own, the system holds just the particles placed by EmitAt below. A
    // lifetime of 1e6 seconds at 1/60 a step lasts 60 million iterations, so the load stays
    // constant.
    def.playOnAwake = false;
    def.emissionRate = 0;
    def.maxParticles = particleCount;
    def.startLifetime = 1e6f;
    def.startSpeed = 0.5f;
    def.coneAngle = 180;
    def.startSize = 0.3f;
    def.noiseEnabled = true;
    ParticleSystem particles(def);
    std::mt19937 prng(11);
    std::uniform_real_distribution<float> ppx(-9.6f, 9.6f), ppy(-5.4f, 5.4f);
    for (int i = 0; i < particleCount; ++i) particles.EmitAt({ppx(prng), ppy(prng), 0});
    // The look shared by all particles. It reuses the cat texture, so they add no texture change,
    // and the cat bit keeps them out of the crow camera's picture.
    SpriteDrawItem particleLook = SpriteItem(catSprite, Mat4{});
    particleLook.layerBit = kCat;
    particleLook.sortingLayer = playground;
    particleLook.sortingOrder = 5;
    DrawList list;
    for (auto _ : state) {
        // Gathered every frame, as renderer components will.
        list.Clear();
        particles.Step(1.f / 60.f);
        particles.AppendTo(list, particleLook);
        for (int i = 0; i < n; ++i) {
            auto a = SpriteItem(catSprite, sc.catXf[static_cast<std::size_t>(i)]);
            a.layerBit = kCat;
            a.sortingLayer = playground;
            list.Add(a);
            auto b = SpriteItem(crowSprite, sc.crowXf[static_cast<std::size_t>(i)]);
            b.layerBit = kCrow;
            b.sortingLayer = playground;
            list.Add(b);
        }
        // Both worlds must be drawn before the stack runs, because the dissolve samples both
        // targets.
        batcher.Render(cat, list);
        batcher.Render(crow, list);
        stack.Render(*catRt->ColorTexture(), nullptr);
        Sync();
    }
    state.counters["draws"] = batcher.LastStats().drawCalls;
}

// Owns one world's framebuffer. Colour is a texture because the dissolve samples it; depth and
// stencil are never sampled, so a renderbuffer will do. Needs a current GL context, hence Shared()
// is called first.
struct BareTarget {
    GLuint fbo = 0, color = 0, depth = 0;
    BareTarget() {
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kW, kH, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Only level 0 exists. The default minifying filter expects mipmaps and would leave the
        // texture incomplete, so it must be replaced.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kW, kH);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    ~BareTarget() {
        glDeleteFramebuffers(1, &fbo);
        glDeleteRenderbuffers(1, &depth);
        glDeleteTextures(1, &color);
    }
};

void BM_Sprites_BareGL(benchmark::State& state) {
    Scene& sc = Shared();
    const int n = static_cast<int>(state.range(0));
    GLuint sprite = bench::BareProgram("Sprites/Default");
    GLuint dissolve = bench::BareProgram("Hidden/Custom/DissolveOriginal");
    BareTarget catRt, crowRt;
    bench::BareQuads quads(300);

    Camera2D cam;  // only for the same view-projection matrix
    cam.orthographicSize = 5.4f;
    // This camera has no target to take its shape from, so the size must be set before the matrix
    // is read.
    cam.SetScreenSize(kW, kH);
    const Mat4 vp = cam.ViewProjection();
    // glUniform calls act on the program in use. The values stay with the program, so they are set
    // once here, outside the timed loop.
    glUseProgram(sprite);
    glUniform1i(glGetUniformLocation(sprite, "_MainTex"), 0);
    glUniform4f(glGetUniformLocation(sprite, "_Color"), 1, 1, 1, 1);
    glUniformMatrix4fv(glGetUniformLocation(sprite, "uViewProj"), 1, GL_FALSE, vp.m);
    glUseProgram(dissolve);
    glUniform1i(glGetUniformLocation(dissolve, "_MainTex"), 0);
    glUniform1i(glGetUniformLocation(dissolve, "_SecondRenderTexture"), 1);
    glUniform4f(glGetUniformLocation(dissolve, "_MainTex_TexelSize"), 1.f / kW, 1.f / kH, kW, kH);
    glUniform1f(glGetUniformLocation(dissolve, "_SliceAmount"), 0.5f);
    glUniform1f(glGetUniformLocation(dissolve, "_MinGray"), -0.1f);
    glUniform1f(glGetUniformLocation(dissolve, "_MaxGray"), 1.18f);

    std::vector<bench::BareVertex> verts;
    // Clears one target and draws the first n sprites of a world into it with a single draw call.
    // The vertex vector is reused, so its memory is allocated only while it first grows.
    auto drawWorld = [&](const BareTarget& rt, const std::vector<Mat4>& xf, GLuint tex, float r, float g, float b) {
        verts.clear();
        for (int i = 0; i < n; ++i) {
            const Mat4& m = xf[static_cast<std::size_t>(i)];
            // Corner offsets and texture coordinates: 256 pixels at 100 a unit is 2.56 units, so
            // 1.28 each side of the centre.
            const float c[4][4] = {{-1.28f, -1.28f, 0, 0}, {1.28f, -1.28f, 1, 0}, {1.28f, 1.28f, 1, 1}, {-1.28f, 1.28f, 0, 1}};
            // The corners have z = 0, so the matrix's third column drops out. Turned 90 degrees
            // and placed at (2, 1), the corner (-1.28, -1.28) lands at (3.28, -0.28).
            for (auto& k : c)
                verts.push_back({m(0, 0) * k[0] + m(0, 1) * k[1] + m(0, 3), m(1, 0) * k[0] + m(1, 1) * k[1] + m(1, 3),
                                 m(2, 0) * k[0] + m(2, 1) * k[1] + m(2, 3), k[2], k[3], 255, 255, 255, 255});
        }
        glBindFramebuffer(GL_FRAMEBUFFER, rt.fbo);
        glViewport(0, 0, kW, kH);
        glClearColor(r, g, b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // Set for each world, since the dissolve pass turns blending off. Alpha has its own
        // factors so that an opaque target stays opaque: 0.63 over 1 gives 0.63 + 0.37 = 1, where
        // the colour factors would give about 0.77.
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(sprite);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, tex);
        quads.Upload(verts);
        quads.Draw(0, static_cast<std::size_t>(n));
    };
    for (auto _ : state) {
        drawWorld(catRt, sc.catXf, sc.catTex->Handle(), 0.96f, 0.9f, 0.78f);
        drawWorld(crowRt, sc.crowXf, sc.crowTex->Handle(), 0.1f, 0.12f, 0.26f);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kW, kH);
        // The pass replaces the screen's pixels rather than mixing with the last frame's, which is
        // also why no clear is needed.
        glDisable(GL_BLEND);
        glUseProgram(dissolve);
        // The units match the sampler uniforms set above: crow on 1, cat on 0.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, crowRt.color);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, catRt.color);
        // One triangle covers the screen and reads no vertex buffer, but a core profile still
        // refuses to draw without a vertex array bound.
        glBindVertexArray(quads.EmptyVao());
        glDrawArrays(GL_TRIANGLES, 0, 3);
        Sync();
    }
    glBindVertexArray(0);
    glDeleteProgram(sprite);
    glDeleteProgram(dissolve);
}

// Arguments are sprites a world and particles. Real time is used because waiting for the GPU or
// driver threads would not show in this thread's CPU time.
BENCHMARK(BM_Sprites_Engine)->Args({100, 0})->Args({300, 0})->Args({300, 300})->Args({300, 600})->Unit(benchmark::kMillisecond)->UseRealTime();
// The second argument (no particles) only pairs each case with its engine twin.
BENCHMARK(BM_Sprites_BareGL)->Args({100, 0})->Args({300, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
