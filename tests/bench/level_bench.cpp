// Level 1 as the player sees it, through the whole game (logic, drawing, interface), headless.
//
// BM_Level1Frame_Engine/W/H/S: one frame of Level 1 at W x H with the dissolve at S percent
// (0: the cat world at rest, 100: the crow world at rest, 50: halfway), after the intro, the room
// in full view. Its twin BM_Level1Frame_BareGL/W/H/S draws the same visible sprites of the world
// shown, in the same order and with the same textures, as a bare OpenGL program would: vertices
// transformed on the CPU into one buffer, one draw call per run of one texture, straight to the
// screen (halfway: both worlds into two targets and the dissolve pass onto the screen).
//
// BM_Level1Appears: Level 1 loaded in the background from the main menu and shown, as the game
// does, frame by frame; counters: the worst frame from the load's start to two seconds after the
// level appears, the median frame of the level once it runs, and their ratio; and the ratio of the
// activation frame or the level's first frame (the larger) to the median. Each repetition
// starts from cold pictures and shaders; ZERI_BENCH_FRAMES=1 prints the frames around the moment
// the level appears.
//
// Counters of the engine's frame: cameras drawn, draw calls, and the sprite overdraw (pixels the
// sprites fill over the screen's, and the same for their whole quads, clear margins included).
//
// Every timed frame ends with glFinish, so the driver's work is inside it.
#include "app/AppModules.h"
#include "engine/anim/AnimatorComponent.h"
#include "engine/content/SceneManager.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/persist/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Screen.h"
#include "engine/script/EngineTypes.h"
#include "game/RegisterGame.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace engine;
constexpr float kDt = 1.f / 60.f;

// One game for the whole program: the GL device is one per process.
struct Game {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<app::AppModules> modules;
    RenderSystem* render = nullptr;
    bool inLevel = false;

    Game() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const auto data = std::filesystem::temp_directory_path() / "zeri-level-bench";
        std::filesystem::remove_all(data);
        if (!DataFolder::SetOverride(data.string())) std::exit(1);
        Log::SetConsoleEnabled(false);
        engine = std::make_unique<Engine>();
        engine->scenes().deterministic(true);
        modules = std::make_unique<app::AppModules>(*engine, app::AppOptions{.headless = true, .render = true, .record = {}});
        app::AppModules::RegisterTypes();
        game::RegisterGame();
        RegisterLateAnimProperties();
        std::string error;
        if (!modules->Start(error)) {
            std::fprintf(stderr, "level_bench: %s\n", error.c_str());
            std::exit(1);
        }
        render = RenderSystem::Current();
    }
    ~Game() {
        modules->Stop();
        engine.reset();
        modules.reset();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step(kDt);
    }
    // Game time without pictures (to get somewhere quickly).
    void FastForward(float seconds) {
        render->drawFrames = false;
        Step(static_cast<int>(seconds * 60));
        render->drawFrames = true;
    }
    void ClickAt(float vx, float vy) {
        InputSystem* in = InputSystem::Current();
        in->scripted().Queue(in->state().Frame() + 1, MakeClick({vx * in->screenWidth(), vy * in->screenHeight()}, 0));
        Step(4);
    }
    void Resolution(int w, int h) {
        if (Screen::width() == w && Screen::height() == h) return;
        Screen::SetResolution(w, h, FullScreenMode::Windowed, 60);
        Step(2);  // targets follow the screen
    }
    // Level 1 with the room in full view: the sketch clicked once it answers, dissolved, and the
    // camera's zoom-out over.
    void EnterLevel() {
        if (inLevel) return;
        if (!engine->scenes().LoadSceneNow("Level1")) std::exit(1);
        FastForward(5.5f);
        ClickAt(0.85f, 0.8f);
        FastForward(23);
        inLevel = true;
    }
    EffectSettings* Dissolve() {
        for (PostProcessVolume* v : engine->world().FindObjectsOfType<PostProcessVolume>())
            if (v->profile().HasSettings("DissolveOriginal")) return &v->profile().GetSettings("DissolveOriginal");
        return nullptr;
    }
};

// Never destroyed: at exit the engine would outlive the registries its components leave.
Game& TheGame() {
    static Game* g = new Game;
    return *g;
}

void Finish() { glFinish(); }

void Prepare(benchmark::State& state, Game& g) {
    g.EnterLevel();
    g.Resolution(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    EffectSettings* dissolve = g.Dissolve();
    if (!dissolve) return state.SkipWithError("Level 1 has no dissolve volume");
    dissolve->SetFloat("_SliceAmount", static_cast<float>(state.range(2)) / 100.f);
    g.Step(3);
    Finish();
}

void BM_Level1Frame_Engine(benchmark::State& state) {
    Game& g = TheGame();
    Prepare(state, g);
    for (auto _ : state) {
        g.engine->Step(kDt);
        Finish();
    }
    const auto& stats = g.render->lastStats();
    const double screen = double(state.range(0)) * double(state.range(1));
    state.counters["cameras"] = stats.cameras;
    state.counters["draws"] = stats.drawCalls;
    // Sprite pixels over screen pixels: as the quads stand, and as filled once clear margins are left out.
    state.counters["overdraw_quads"] = stats.quadPixels / screen;
    state.counters["overdraw"] = stats.filledPixels / screen;
}

// ---- The bare side ----

std::string ReadShader(const char* file) {
    std::ifstream in(std::string(ZERI_ASSET_DIR "/shaders/") + file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

GLuint Program(const char* vsFile, const char* fsFile) {
    auto compile = [](GLenum type, const std::string& src) {
        GLuint s = glCreateShader(type);
        const char* p = src.c_str();
        glShaderSource(s, 1, &p, nullptr);
        glCompileShader(s);
        return s;
    };
    GLuint p = glCreateProgram();
    GLuint vs = compile(GL_VERTEX_SHADER, ReadShader(vsFile)), fs = compile(GL_FRAGMENT_SHADER, ReadShader(fsFile));
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    return p;
}

struct BareVertex { float x, y, z, u, v; std::uint8_t r, g, b, a; };

// What one world camera showed, kept once: the quads in drawing order and their textures.
struct BareWorld {
    Mat4 viewProj;
    Color background;
    std::vector<SpriteDrawItem> items;
    std::vector<GLuint> textures;
};

BareWorld TakeWorld(const DrawList& list, Camera& camera, GLuint white) {
    BareWorld w;
    Camera2D& cam = camera.Sync();
    w.viewProj = cam.ViewProjection();
    w.background = cam.backgroundColor;
    for (std::uint32_t i : list.DrawOrder(cam.cullingMask)) {
        w.items.push_back(list.Items()[i]);
        w.textures.push_back(list.Items()[i].texture ? list.Items()[i].texture->Handle() : white);
    }
    return w;
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

void BM_Level1Frame_BareGL(benchmark::State& state) {
    Game& g = TheGame();
    Prepare(state, g);
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const float slice = static_cast<float>(state.range(2)) / 100.f;
    Camera* main = Camera::main();
    Camera* crow = nullptr;
    for (Camera* c : Camera::allCameras())
        if (c->targetTexture() == "CrowWorld") crow = c;
    if (!main || !crow) return state.SkipWithError("Level 1 has no main and crow camera");
    const GLuint white = g.render->device()->White().Handle();
    std::vector<BareWorld> worlds;
    if (slice < 1) worlds.push_back(TakeWorld(g.render->drawList(), *main, white));
    if (slice > 0) worlds.push_back(TakeWorld(g.render->drawList(), *crow, white));
    const bool dissolve = worlds.size() == 2;

    GLuint sprite = Program("sprite.vert", "sprite_default.frag");
    GLuint blend = Program("fullscreen.vert", "dissolve_original.frag");
    GLuint vao, vbo, ibo, emptyVao;
    glGenVertexArrays(1, &vao);
    glGenVertexArrays(1, &emptyVao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    std::size_t quads = 0;
    for (auto& world : worlds) quads = std::max(quads, world.items.size());
    std::vector<std::uint32_t> idx;
    for (std::uint32_t q = 0; q < quads; ++q)
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(q * 4 + k);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BareVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BareVertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BareVertex), reinterpret_cast<void*>(20));
    glBindVertexArray(0);
    RenderTarget first(w, h), second(w, h);
    glUseProgram(sprite);
    glUniform1i(glGetUniformLocation(sprite, "_MainTex"), 0);
    glUniform4f(glGetUniformLocation(sprite, "_Color"), 1, 1, 1, 1);
    glUseProgram(blend);
    glUniform1i(glGetUniformLocation(blend, "_MainTex"), 0);
    glUniform1i(glGetUniformLocation(blend, "_SecondRenderTexture"), 1);
    glUniform4f(glGetUniformLocation(blend, "_MainTex_TexelSize"), 1.f / w, 1.f / h, float(w), float(h));
    glUniform1f(glGetUniformLocation(blend, "_SliceAmount"), slice);
    glUniform1f(glGetUniformLocation(blend, "_MinGray"), -0.1f);
    glUniform1f(glGetUniformLocation(blend, "_MaxGray"), 1.18f);

    std::vector<BareVertex> verts;
    auto draw = [&](const BareWorld& world, RenderTarget* into) {
        verts.clear();
        for (const SpriteDrawItem& it : world.items) {
            const Mat4& m = it.world;
            const float x0 = -it.pivot.x * it.size.x, y0 = -it.pivot.y * it.size.y, x1 = x0 + it.size.x, y1 = y0 + it.size.y;
            float u0 = it.uv.x, u1 = it.uv.x + it.uv.width, v0 = it.uv.y, v1 = it.uv.y + it.uv.height;
            if (it.flipX) std::swap(u0, u1);
            if (it.flipY) std::swap(v0, v1);
            const float c[4][4] = {{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x1, y1, u1, v1}, {x0, y1, u0, v1}};
            const std::uint8_t r = Byte(it.color.r), gr = Byte(it.color.g), b = Byte(it.color.b), a = Byte(it.color.a);
            for (auto& k : c)
                verts.push_back({m(0, 0) * k[0] + m(0, 1) * k[1] + m(0, 3), m(1, 0) * k[0] + m(1, 1) * k[1] + m(1, 3),
                                 m(2, 0) * k[0] + m(2, 1) * k[1] + m(2, 3), k[2], k[3], r, gr, b, a});
        }
        if (into) into->Bind();
        else RenderTarget::BindScreen(w, h);
        glClearColor(world.background.r, world.background.g, world.background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(sprite);
        glUniformMatrix4fv(glGetUniformLocation(sprite, "uViewProj"), 1, GL_FALSE, world.viewProj.m);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(BareVertex)), verts.data(), GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE0);
        for (std::size_t s = 0; s < world.items.size();) {
            std::size_t e = s + 1;
            while (e < world.items.size() && world.textures[e] == world.textures[s]) ++e;
            glBindTexture(GL_TEXTURE_2D, world.textures[s]);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((e - s) * 6), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(s * 6 * sizeof(std::uint32_t)));
            s = e;
        }
        glBindVertexArray(0);
    };
    for (auto _ : state) {
        if (!dissolve) {
            draw(worlds[0], nullptr);
        } else {
            draw(worlds[0], &first);
            draw(worlds[1], &second);
            RenderTarget::BindScreen(w, h);
            glDisable(GL_BLEND);
            glUseProgram(blend);
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, second.ColorTexture()->Handle());
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, first.ColorTexture()->Handle());
            glBindVertexArray(emptyVao);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            glBindVertexArray(0);
            glEnable(GL_BLEND);
        }
        Finish();
    }
    state.counters["sprites"] = static_cast<double>(worlds[0].items.size());
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteProgram(sprite);
    glDeleteProgram(blend);
    glUseProgram(0);
}

void FrameCases(benchmark::internal::Benchmark* b) {
    for (auto [w, h] : {std::pair{1280, 720}, {1920, 1080}})
        for (int slice : {0, 50, 100}) b->Args({w, h, slice});
    b->ArgNames({"w", "h", "dissolve"})->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_Level1Frame_Engine)->Apply(FrameCases);
BENCHMARK(BM_Level1Frame_BareGL)->Apply(FrameCases);

// ---- The load ----

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_Level1Appears(benchmark::State& state) {
    Game& g = TheGame();
    g.Resolution(1280, 720);
    double worst = 0, median = 0, first = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.inLevel = false;
        if (!g.engine->scenes().LoadSceneNow("MainMenu")) return state.SkipWithError("no main menu");
        g.Step(30);
        // Cold pictures and shaders, as the first time the level is played.
        g.render->device()->Textures().Clear();
        g.render->device()->Shaders().Clear();
        Finish();
        state.ResumeTiming();
        std::vector<double> frames;
        auto frame = [&] {
            const auto t0 = std::chrono::steady_clock::now();
            g.engine->Step(kDt);
            Finish();
            frames.push_back(Seconds(std::chrono::steady_clock::now() - t0) * 1000);
        };
        // As the live game loads: the loader thread runs beside the frames, never waited for.
        g.engine->scenes().deterministic(false);
        auto op = g.engine->scenes().LoadSceneAsync("Level1");
        op->allowSceneActivation = false;
        while (op->progress() < 0.9f && !op->isDone()) frame();
        for (int i = 0; i < 60; ++i) frame();  // the loading screen's second
        op->allowSceneActivation = true;
        while (!op->isDone()) frame();
        const std::size_t appeared = frames.size();
        for (int i = 0; i < 240; ++i) frame();
        g.engine->scenes().deterministic(true);
        if (std::getenv("ZERI_BENCH_FRAMES")) {
            for (std::size_t i = 0; i < frames.size(); ++i)
                if (i + 5 >= appeared && i < appeared + 10) std::fprintf(stderr, "frame %zu%s: %.1f ms\n", i, i + 1 == appeared ? " (activation)" : "", frames[i]);
            std::vector<std::size_t> order(appeared + 120);
            for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
            std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return frames[a] > frames[b]; });
            std::fprintf(stderr, "load frames before activation: %zu; the worst:", appeared);
            for (std::size_t i = 0; i < 6; ++i) std::fprintf(stderr, " %zu (%.1f ms)", order[i], frames[order[i]]);
            std::fprintf(stderr, "\n");
        }
        // The activation frame and the level's first drawn frame: the hitch itself, apart from noise.
        first = std::max(first, std::max(frames[appeared - 1], frames[appeared]));
        const double worstFrame = *std::max_element(frames.begin(), frames.begin() + static_cast<long>(appeared + 120));
        std::vector<double> running(frames.begin() + static_cast<long>(appeared + 120), frames.end());
        std::nth_element(running.begin(), running.begin() + static_cast<long>(running.size() / 2), running.end());
        const double med = running[running.size() / 2];
        worst = std::max(worst, worstFrame);
        median = med;
    }
    state.counters["worst_ms"] = worst;
    state.counters["median_ms"] = median;
    state.counters["worst_over_median"] = median > 0 ? worst / median : 0;
    state.counters["first_over_median"] = median > 0 ? first / median : 0;
}
BENCHMARK(BM_Level1Appears)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
