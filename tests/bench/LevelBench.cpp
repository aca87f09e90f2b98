/*
 * Runs the game headless for benchmarks and redraws its frame with plain OpenGL for comparison.
 * PrepareFrame is the way in: it enters a level by playing its intro script, sets the resolution
 * and the dissolve amount, and steps until that state is drawn. BareLevelFrame then copies the
 * sprites of the worlds in view out of the engine's draw list, so its Draw can be timed without
 * the engine stepping. Both sides share one process and one GL context, and the copied texture
 * handles belong to the engine, so a bare frame is only good while its level stays loaded.
 */
#include "tests/bench/LevelBench.h"

#include "app/AppModules.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/persist/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/PostStack.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Screen.h"
#include "engine/script/EngineTypes.h"
#include "engine/script/PlayScript.h"
#include "game/RegisterGame.h"
#include "tests/bench/BareGL.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

using namespace engine;

namespace {

// One fixed step of game time; FastForward's 60 steps a second must agree with it.
constexpr float kDt = 1.f / 60.f;
// Wiped whenever the game is built, so progress saved by an earlier run cannot change how a level
// starts.
const auto kDataFolder = std::filesystem::temp_directory_path() / "zeri-level-bench";

// How each level is reached: its intro as its e2e part plays it (lines relative to tests/e2e/parts),
// then time for the camera to settle on the whole room.
struct LevelEntry {
    int number;
    const char* intro;
};
// A level without a row here, such as 6, makes EnterLevel exit the program.
const LevelEntry kEntries[] = {
    {1, "wait 5.5\nclick-at 0.85 0.8\nexpect-log \"object click with name: IntroSketch\"\nwait 23\n"},
    {2, "include level2_storm.play\nwait 3\n"},
    {3, "include level3_intro.play\nwait 3\n"},
    {4, "include level4_intro.play\nwait 3\n"},
    {5, "include level5_intro.play\nwait 3\n"},
    {7, "include level7_intro.play\nwait 3\n"},
    // Level 8 opens straight on the room.
    {8, "wait-until Rig/SceneSelection:SceneSelectionManager.PlayerInteractionAllowed true 20\nwait 3\n"},
};

}  // namespace

const std::vector<int>& BenchLevels() {
    // Taken from kEntries once, so the list cannot drift from what EnterLevel accepts.
    static const std::vector<int> levels = [] {
        std::vector<int> v;
        for (const auto& e : kEntries) v.push_back(e.number);
        return v;
    }();
    return levels;
}

LevelGame& LevelGame::Get() {
    static LevelGame* g = new LevelGame;
    return *g;
}

LevelGame::LevelGame() {
    // The 0 keeps a driver already set in the environment. SDL reads these when it initialises, so
    // they must be in place before the modules start.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::remove_all(kDataFolder);
    if (!DataFolder::SetOverride(kDataFolder.string())) std::exit(1);
    // Silences the console only; EnterLevel still reads the log record when an intro fails.
    Log::SetConsoleEnabled(false);
    engine_ = std::make_unique<Engine>();
    engine_->scenes().deterministic(true);
    modules_ = std::make_unique<app::AppModules>(*engine_, app::AppOptions{.headless = true, .render = true, .record = {}});
    app::AppModules::RegisterTypes();
    game::RegisterGame();
    RegisterLateAnimProperties();
    std::string error;
    if (!modules_->Start(error)) {
        std::fprintf(stderr, "level bench: %s\n", error.c_str());
        std::exit(1);
    }
    render_ = RenderSystem::Current();
}

void LevelGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Step(kDt);
}

void LevelGame::FastForward(float seconds) {
    render_->drawFrames = false;
    // The cast drops a partial frame: 1.5 seconds gives 90 steps, 0.99 gives 59.
    Step(static_cast<int>(seconds * 60));
    render_->drawFrames = true;
}

void LevelGame::ClickAt(float vx, float vy) {
    InputSystem* in = InputSystem::Current();
    // vx and vy are fractions of the screen, so 0.85 on a width of 1920 is x = 1632. The click is
    // queued for the next frame, and the steps after it carry the game past that frame.
    in->scripted().Queue(in->state().Frame() + 1, MakeClick({vx * in->screenWidth(), vy * in->screenHeight()}, 0));
    Step(4);
}

void LevelGame::Resolution(int width, int height) {
    // An unchanged size returns before the extra steps, so asking for it again does not advance
    // the game.
    if (Screen::width() == width && Screen::height() == height) return;
    Screen::SetResolution(width, height, FullScreenMode::Windowed, 60);
    Step(2);  // targets follow the screen
}

void LevelGame::EnterLevel(int number) {
    // A level already entered is kept as it stands, with the game time and settings it has
    // gathered. Leave() resets level_, so the next call loads the scene again.
    if (level_ == number) return;
    const LevelEntry* entry = nullptr;
    for (const auto& e : kEntries)
        if (e.number == number) entry = &e;
    // The scene name comes from the number, so level 3 loads "Level3". With no row in kEntries the
    // load is not even tried.
    const std::string scene = "Level" + std::to_string(number);
    if (!entry || !engine_->scenes().LoadSceneNow(scene)) {
        std::fprintf(stderr, "level bench: cannot load %s\n", scene.c_str());
        std::exit(1);
    }
    // The intro's expectations read the log from its start, as in a run of its own.
    Log::ClearRecord();
    PlayScriptRunner runner(*engine_, modules_->ScriptHooks());
    game::AddScriptCommands(runner);
    // Named as a file of the parts folder, so that its includes are found beside it.
    runner.LoadText(entry->intro, std::string(ZERI_SOURCE_DIR "/tests/e2e/parts/bench_") + scene + ".play");
    // The intro is simulated without pictures to save time; drawing is switched back on before the
    // status is checked.
    render_->drawFrames = false;
    const int status = runner.Run();
    render_->drawFrames = true;
    if (status != 0) {
        std::fprintf(stderr, "level bench: the way into %s failed:\n", scene.c_str());
        // The console log is off, so the recorded warnings and errors are printed here to show why
        // the script failed.
        for (const LogEntry& e : Log::Record())
            if (e.level == LogLevel::Error || e.level == LogLevel::Warning) std::fprintf(stderr, "  %s\n", e.text.c_str());
        std::exit(1);
    }
    // Set only after the intro has succeeded, so level_ never names a level that was not fully
    // reached.
    level_ = number;
}

EffectSettings* LevelGame::Dissolve() {
    // The first volume whose profile holds the effect wins. The pointer leads into that profile,
    // so look it up again after entering another level, as PrepareFrame does.
    for (PostProcessVolume* v : engine_->world().FindObjectsOfType<PostProcessVolume>())
        if (v->profile().HasSettings("DissolveOriginal")) return &v->profile().GetSettings("DissolveOriginal");
    return nullptr;
}

void FinishFrame() { glFinish(); }

// The order matters: the level must be loaded before its dissolve settings can be found, and the
// amount must be set before the steps that draw it. A slicePercent of 50 becomes 0.5. The closing
// glFinish keeps this setup work out of the first timed frame.
bool PrepareFrame(benchmark::State& state, int level, int width, int height, int slicePercent) {
    LevelGame& g = LevelGame::Get();
    g.EnterLevel(level);
    g.Resolution(width, height);
    EffectSettings* dissolve = g.Dissolve();
    if (!dissolve) {
        state.SkipWithError("the level has no dissolve volume");
        return false;
    }
    dissolve->SetFloat("_SliceAmount", static_cast<float>(slicePercent) / 100.f);
    g.Step(3);
    FinishFrame();
    // ZERI_BENCH_SHOTS=DIR: the frame each case times, to look at.
    if (const char* dir = std::getenv("ZERI_BENCH_SHOTS")) {
        std::string error;
        const std::string file = std::string(dir) + "/level" + std::to_string(level) + "_" + std::to_string(width) + "x" +
                                 std::to_string(height) + "_" + std::to_string(slicePercent) + ".png";
        if (!CaptureFrame(file, error)) std::fprintf(stderr, "level bench: %s\n", error.c_str());
    }
    return true;
}

// ---- The bare side ----

namespace {

// Copies what one camera sees, in drawing order and filtered by its culling mask. items and
// textures are parallel: textures[i] belongs to items[i], and a sprite without a texture gets the
// white one, so DrawWorld needs no special case.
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

// Adding 0.5 rounds to nearest, since the cast truncates: 0.5 gives 128. Clamping first keeps a
// colour of 1.2 at 255 instead of overflowing the byte.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace

// The GL objects of one bare frame. The bloom targets are half the screen's size, 960x540 for
// 1920x1080, and at least one pixel each way. first and second take the two worlds, mixed their
// dissolve when a glow follows.
struct BareLevelFrame::Gl {
    GLuint sprite = BareProgram("Sprites/Default");
    GLuint blend = BareProgram("Hidden/Custom/DissolveOriginal");
    GLuint prefilter = BareProgram("Hidden/PostProcessing/BloomPrefilter");
    GLuint blur = BareProgram("Hidden/PostProcessing/BloomBlur");
    GLuint combine = BareProgram("Hidden/PostProcessing/BloomCombine");
    BareQuads quads;
    RenderTarget first, second, mixed, bloomA, bloomB;
    std::vector<BareVertex> verts;
    Gl(std::size_t quadCount, int w, int h)
        : quads(quadCount), first(w, h), second(w, h), mixed(w, h), bloomA(std::max(1, w / 2), std::max(1, h / 2)),
          bloomB(std::max(1, w / 2), std::max(1, h / 2)) {}
    // GL only marks a program for deletion while it is in use, so unbinding afterwards lets the
    // last one go.
    ~Gl() {
        for (GLuint p : {sprite, blend, prefilter, blur, combine}) glDeleteProgram(p);
        glUseProgram(0);
    }
    // One full-screen pass of `program` reading `source` (w x h) into `out` (null: the screen).
    void Pass(GLuint program, RenderTarget& source, RenderTarget* out, int screenW, int screenH) {
        if (out) out->Bind();
        else RenderTarget::BindScreen(screenW, screenH);
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "_MainTex"), 0);
        glUniform4f(glGetUniformLocation(program, "_MainTex_TexelSize"), 1.f / float(source.Width()), 1.f / float(source.Height()),
                    float(source.Width()), float(source.Height()));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source.ColorTexture()->Handle());
        glBindVertexArray(quads.EmptyVao());
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
    }
};

// Captures the frame once. Slice 0 keeps the main camera's world, 1 the crow's, and anything
// between keeps both with the main one first, the order Draw relies on. Without either camera it
// returns early with gl_ null, so Valid() must be checked before Draw.
BareLevelFrame::BareLevelFrame(LevelGame& game, int width, int height, float slice) : width_(width), height_(height) {
    Camera* main = Camera::main();
    Camera* crow = nullptr;
    for (Camera* c : Camera::allCameras())
        if (c->targetTexture() == "CrowWorld") crow = c;
    if (!main || !crow) return;
    const GLuint white = game.render().device()->White().Handle();
    if (slice < 1) worlds_.push_back(TakeWorld(game.render().drawList(), *main, white));
    if (slice > 0) worlds_.push_back(TakeWorld(game.render().drawList(), *crow, white));
    // A glow the frame shows (a level's bloom volume) is part of its picture: the bare side draws it too.
    if (PostStack* post = game.render().post()) {
        const PostPlan plan = post->Plan();
        // With several bloom passes in the plan, the last one's settings are kept.
        for (const auto& pass : plan.passes())
            if (pass.kind == PostPlan::Pass::Kind::Bloom) {
                bloom_ = true;
                bloomIntensity_ = pass.settings.GetFloat("intensity");
                bloomThreshold_ = pass.settings.GetFloat("threshold", 1);
                bloomColor_ = pass.settings.GetColor("color");
            }
    }
    // Both worlds go through the same quad stream one after the other, so it needs room for the
    // larger, not the sum: 300 and 500 sprites need 500 quads.
    std::size_t quads = 0;
    for (auto& world : worlds_) quads = std::max(quads, world.items.size());
    gl_ = std::make_unique<Gl>(std::max<std::size_t>(quads, 1), width, height);
    // These values do not change between frames, and a program keeps its uniforms, so they are set
    // once here rather than in each Draw. glUniform acts on the program in use, hence the
    // glUseProgram before each group.
    glUseProgram(gl_->sprite);
    glUniform1i(glGetUniformLocation(gl_->sprite, "_MainTex"), 0);
    glUniform4f(glGetUniformLocation(gl_->sprite, "_Color"), 1, 1, 1, 1);
    glUseProgram(gl_->blend);
    glUniform1i(glGetUniformLocation(gl_->blend, "_MainTex"), 0);
    glUniform1i(glGetUniformLocation(gl_->blend, "_SecondRenderTexture"), 1);
    glUniform4f(glGetUniformLocation(gl_->blend, "_MainTex_TexelSize"), 1.f / width, 1.f / height, float(width), float(height));
    glUniform1f(glGetUniformLocation(gl_->blend, "_SliceAmount"), slice);
    glUniform1f(glGetUniformLocation(gl_->blend, "_MinGray"), -0.1f);
    glUniform1f(glGetUniformLocation(gl_->blend, "_MaxGray"), 1.18f);
    valid_ = true;
}

// Defined here because the header only declares Gl, and unique_ptr needs the complete type to
// delete it.
BareLevelFrame::~BareLevelFrame() = default;

void BareLevelFrame::Describe() const {
    for (std::size_t wi = 0; wi < worlds_.size(); ++wi) {
        const BareWorld& world = worlds_[wi];
        double total = 0;
        for (const SpriteDrawItem& it : world.items) {
            const Mat4 m = world.viewProj * it.world;
            const float x0 = -it.pivot.x * it.size.x, y0 = -it.pivot.y * it.size.y;
            float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
            // The two bits of k choose the corner: 0 is lower left, 1 adds the width, 2 the
            // height, 3 both. Clip space from -1 to 1 is mapped to 0 to 1 without dividing by w,
            // which fits an orthographic camera.
            for (int k = 0; k < 4; ++k) {
                const float x = x0 + (k & 1 ? it.size.x : 0), y = y0 + (k & 2 ? it.size.y : 0);
                const float px = (m(0, 0) * x + m(0, 1) * y + m(0, 3)) * 0.5f + 0.5f, py = (m(1, 0) * x + m(1, 1) * y + m(1, 3)) * 0.5f + 0.5f;
                lo[0] = std::min(lo[0], px), hi[0] = std::max(hi[0], px), lo[1] = std::min(lo[1], py), hi[1] = std::max(hi[1], py);
            }
            // The box is clipped to the screen before it is measured: x from -0.5 to 0.5 over the
            // full height gives 0.5, and a quad wholly outside gives 0. A rotated sprite counts
            // with its bounding box.
            const double area = std::max(0.f, std::min(hi[0], 1.f) - std::max(lo[0], 0.f)) * std::max(0.f, std::min(hi[1], 1.f) - std::max(lo[1], 0.f));
            total += area;
            const ImageCoverage* c = it.texture ? it.texture->Coverage() : nullptr;
            std::fprintf(stderr, "world %zu: %4dx%-4d screen %.3f  shown texels %s%s  material %s\n", wi,
                         it.texture ? it.texture->Width() : 0, it.texture ? it.texture->Height() : 0, area,
                         c ? (std::to_string(c->x1 - c->x0) + "x" + std::to_string(c->y1 - c->y0)).c_str() : "?",
                         c && c->opaque ? " opaque" : "", it.material ? "own" : "default");
        }
        // The total counts overlaps each time, so 3.00 means the quads would cover the screen
        // three times over.
        std::fprintf(stderr, "world %zu: %zu sprites, quads %.2f screens\n", wi, world.items.size(), total);
    }
}

// Rebuilds and uploads the vertices on each call, so that CPU work is part of a timed bare frame.
// which picks the target, 0 for first and 1 for second, and is ignored when drawing to the screen.
void BareLevelFrame::DrawWorld(const BareWorld& world, bool intoTarget, int which) {
    auto& verts = gl_->verts;
    verts.clear();
    for (const SpriteDrawItem& it : world.items) {
        const Mat4& m = it.world;
        // The pivot is a fraction of the size: a 2x1 sprite with pivot 0.5, 0.5 spans -1 to 1 by
        // -0.5 to 0.5.
        const float x0 = -it.pivot.x * it.size.x, y0 = -it.pivot.y * it.size.y, x1 = x0 + it.size.x, y1 = y0 + it.size.y;
        float u0 = it.uv.x, u1 = it.uv.x + it.uv.width, v0 = it.uv.y, v1 = it.uv.y + it.uv.height;
        // A flip swaps texture coordinates rather than corners, so the quad keeps its place even
        // with an off-centre pivot.
        if (it.flipX) std::swap(u0, u1);
        if (it.flipY) std::swap(v0, v1);
        // Corners run around the quad in the order BareQuads indexes them. Local z is 0, which is
        // why the matrix's third column is left out below.
        const float c[4][4] = {{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x1, y1, u1, v1}, {x0, y1, u0, v1}};
        const std::uint8_t r = Byte(it.color.r), gr = Byte(it.color.g), b = Byte(it.color.b), a = Byte(it.color.a);
        for (auto& k : c)
            verts.push_back({m(0, 0) * k[0] + m(0, 1) * k[1] + m(0, 3), m(1, 0) * k[0] + m(1, 1) * k[1] + m(1, 3),
                             m(2, 0) * k[0] + m(2, 1) * k[1] + m(2, 3), k[2], k[3], r, gr, b, a});
    }
    if (intoTarget) (which == 0 ? gl_->first : gl_->second).Bind();
    else RenderTarget::BindScreen(width_, height_);
    glClearColor(world.background.r, world.background.g, world.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target stays opaque: over the cleared alpha of 1, a
    // source alpha of 0.3 gives 0.3 + 0.7 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(gl_->sprite);
    glUniformMatrix4fv(glGetUniformLocation(gl_->sprite, "uViewProj"), 1, GL_FALSE, world.viewProj.m);
    gl_->quads.Upload(verts);
    glActiveTexture(GL_TEXTURE0);
    // Joins only neighbours that share a texture, since reordering would change which sprite
    // covers which: textures A, A, B, A take three draws.
    for (std::size_t s = 0; s < world.items.size();) {
        std::size_t e = s + 1;
        while (e < world.items.size() && world.textures[e] == world.textures[s]) ++e;
        glBindTexture(GL_TEXTURE_2D, world.textures[s]);
        gl_->quads.Draw(s, e - s);
        s = e;
    }
    glBindVertexArray(0);
}

void BareLevelFrame::Draw() {
    // The picture before the glow: onto the screen when there is none.
    RenderTarget* picture = nullptr;
    // A single world goes straight to the screen unless a glow has to read it back; picture is
    // only used in that case.
    if (worlds_.size() == 1) {
        DrawWorld(worlds_[0], bloom_, 0);
        picture = &gl_->first;
    } else {
        DrawWorld(worlds_[0], true, 0);
        DrawWorld(worlds_[1], true, 1);
        picture = &gl_->mixed;
        if (bloom_) picture->Bind();
        else RenderTarget::BindScreen(width_, height_);
        // The dissolve pass computes the finished colour itself, so it must replace what is in the
        // target, not blend with it.
        glDisable(GL_BLEND);
        glUseProgram(gl_->blend);
        // Unit 1 takes the crow world and unit 0 the main one, matching the samplers set in the
        // constructor.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, gl_->second.ColorTexture()->Handle());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, gl_->first.ColorTexture()->Handle());
        glBindVertexArray(gl_->quads.EmptyVao());
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        glEnable(GL_BLEND);
    }
    if (!bloom_) return;
    // The glow's passes overwrite their targets too, so blending stays off until the end.
    glDisable(GL_BLEND);
    glUseProgram(gl_->prefilter);
    glUniform1f(glGetUniformLocation(gl_->prefilter, "_Threshold"), bloomThreshold_);
    gl_->Pass(gl_->prefilter, *picture, &gl_->bloomA, width_, height_);
    glUseProgram(gl_->blur);
    // Each round blurs across from bloomA to bloomB, then down and back, so the result is in
    // bloomA after any number of rounds. _Direction can be set before Pass because blur is already
    // the program in use.
    for (int i = 0; i < 2; ++i) {
        glUniform4f(glGetUniformLocation(gl_->blur, "_Direction"), 1, 0, 0, 0);
        gl_->Pass(gl_->blur, gl_->bloomA, &gl_->bloomB, width_, height_);
        glUniform4f(glGetUniformLocation(gl_->blur, "_Direction"), 0, 1, 0, 0);
        gl_->Pass(gl_->blur, gl_->bloomB, &gl_->bloomA, width_, height_);
    }
    glUseProgram(gl_->combine);
    glUniform1i(glGetUniformLocation(gl_->combine, "_BloomTex"), 1);
    glUniform1f(glGetUniformLocation(gl_->combine, "_Intensity"), bloomIntensity_);
    glUniform4f(glGetUniformLocation(gl_->combine, "_BloomColor"), bloomColor_.r, bloomColor_.g, bloomColor_.b, bloomColor_.a);
    // The glow sits on unit 1 because Pass binds the picture to unit 0. The null target sends this
    // last pass to the screen.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, gl_->bloomA.ColorTexture()->Handle());
    gl_->Pass(gl_->combine, *picture, nullptr, width_, height_);
    glEnable(GL_BLEND);
}

}  // namespace bench
