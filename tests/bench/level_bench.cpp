// Whole level frames as the player sees them, through the whole game (logic, drawing, interface),
// headless; the game, the way into each level and the bare-GL twin are in LevelBench.h.
//
// BM_Level<N>Frame_Engine/W/H/S: one frame of Level N at W x H with the dissolve at S percent
// (0: the cat world at rest, 100: the crow world at rest, 50: halfway), after the intro, the room
// in full view. Its twin BM_Level<N>Frame_BareGL/W/H/S draws the same visible sprites of the world
// shown, in the same order and with the same textures, as a bare OpenGL program would: vertices
// transformed on the CPU into one buffer, one draw call per run of one texture, straight to the
// screen (halfway: both worlds into two targets and the dissolve pass onto the screen; a bloom
// the frame shows, through the same shaders after it). Level 1 and the heaviest level (Level 3:
// of the seven, the frame that costs most, its bloom on the whole frame) are benched;
// ZERI_BENCH_LEVELS=all (or a list, "2,3") adds the others, to compare them.
// ZERI_BENCH_VIA_TARGET=1 adds BM_Level<N>FrameViaTarget_*: the engine with the shown world always
// drawn into its target and copied onto the screen (as on a window's own buffer), against its
// own bare twin. ZERI_BENCH_SHOTS=DIR saves the frame each case times; ZERI_BENCH_SPRITES=1 lists
// the sprites of the world shown.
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
#include "engine/content/SceneManager.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/PostStack.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/runtime/Engine.h"
#include "tests/bench/LevelBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

namespace {

using namespace engine;
using bench::LevelGame;
constexpr float kDt = 1.f / 60.f;
void Finish() { bench::FinishFrame(); }

// The level whose frame costs most (its crow world's glow is a bloom over the whole frame at rest).
constexpr int kHeaviestLevel = 3;

void LevelFrameEngine(benchmark::State& state, int level, bool viaTarget) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    if (!bench::PrepareFrame(state, level, w, h, static_cast<int>(state.range(2)))) return;
    LevelGame& g = LevelGame::Get();
    g.render().drawShownToScreen = !viaTarget;
    for (auto _ : state) {
        g.engine().Step(kDt);
        Finish();
    }
    g.render().drawShownToScreen = true;
    const auto& stats = g.render().lastStats();
    const double screen = double(w) * double(h);
    state.counters["cameras"] = stats.cameras;
    state.counters["draws"] = stats.drawCalls;
    // Sprite pixels over screen pixels: as the quads stand, and as filled once clear margins are left out.
    state.counters["overdraw_quads"] = stats.quadPixels / screen;
    state.counters["overdraw"] = stats.filledPixels / screen;
}

void LevelFrameBareGL(benchmark::State& state, int level, bool) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    if (!bench::PrepareFrame(state, level, w, h, static_cast<int>(state.range(2)))) return;
    bench::BareLevelFrame frame(LevelGame::Get(), w, h, static_cast<float>(state.range(2)) / 100.f);
    if (!frame.Valid()) return state.SkipWithError("the level has no main and crow camera");
    if (std::getenv("ZERI_BENCH_SPRITES")) frame.Describe();
    for (auto _ : state) {
        frame.Draw();
        Finish();
    }
    state.counters["sprites"] = static_cast<double>(frame.Sprites());
}

// Where the milliseconds of a frame go (ZERI_BENCH_PARTS=1): the logic, the drawing (cameras,
// post passes, interface), the swap, and what one full-screen copy costs, each timed apart
// (glFinish between), in ms; whether the shown world went straight onto the screen, and the post
// passes the frame draws.
void LevelFrameParts(benchmark::State& state, int level) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    if (!bench::PrepareFrame(state, level, w, h, static_cast<int>(state.range(2)))) return;
    LevelGame& g = LevelGame::Get();
    RenderSystem& rs = g.render();
    double logic = 0, draw = 0, swap = 0, copy = 0;
    auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        rs.drawFrames = false;
        g.engine().Step(kDt);
        rs.drawFrames = true;
        auto t1 = std::chrono::steady_clock::now();
        rs.RenderFrame();
        Finish();
        auto t2 = std::chrono::steady_clock::now();
        rs.device()->Swap();
        Finish();
        auto t3 = std::chrono::steady_clock::now();
        rs.Blit(rs.compositor()->FrameTarget()->ColorTexture().get(), nullptr);
        Finish();
        auto t4 = std::chrono::steady_clock::now();
        logic += ms(t0, t1), draw += ms(t1, t2), swap += ms(t2, t3), copy += ms(t3, t4);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["logic_ms"] = logic / n;
    state.counters["draw_ms"] = draw / n;
    state.counters["swap_ms"] = swap / n;
    state.counters["copy_ms"] = copy / n;
    state.counters["straight"] = rs.lastStats().straightToScreen;
    const PostPlan plan = rs.post()->Plan();
    state.counters["post_passes"] = static_cast<double>(plan.passes().size());
}

std::set<int> BenchedLevels() {
    std::set<int> levels{1, kHeaviestLevel};
    if (const char* more = std::getenv("ZERI_BENCH_LEVELS")) {
        if (std::string(more) == "all") levels.insert(bench::BenchLevels().begin(), bench::BenchLevels().end());
        std::stringstream list(more);
        for (std::string n; std::getline(list, n, ',');)
            if (int v = std::atoi(n.c_str()); std::count(bench::BenchLevels().begin(), bench::BenchLevels().end(), v)) levels.insert(v);
    }
    return levels;
}

const bool kRegistered = [] {
    for (int level : BenchedLevels()) {
        const std::string name = "BM_Level" + std::to_string(level) + "Frame";
        // ZERI_BENCH_VIA_TARGET=1: also the frame with the shown picture drawn into its target and
        // copied onto the screen, as before it went straight there, against its own bare twin.
        for (bool via : {false, true}) {
            if (via && !std::getenv("ZERI_BENCH_VIA_TARGET")) continue;
            for (auto [side, fn] : {std::pair{"_Engine", &LevelFrameEngine}, {"_BareGL", &LevelFrameBareGL}}) {
                auto* b = benchmark::RegisterBenchmark((name + (via ? "ViaTarget" : "") + side).c_str(), fn, level, via);
                for (auto [w, h] : {std::pair{1280, 720}, {1920, 1080}})
                    for (int slice : {0, 50, 100}) b->Args({w, h, slice});
                b->ArgNames({"w", "h", "dissolve"})->Unit(benchmark::kMillisecond)->UseRealTime();
            }
        }
        if (std::getenv("ZERI_BENCH_PARTS")) {
            auto* b = benchmark::RegisterBenchmark((name + "Parts").c_str(), &LevelFrameParts, level);
            for (auto [w, h] : {std::pair{1280, 720}, {1920, 1080}})
                for (int slice : {0, 50, 100}) b->Args({w, h, slice});
            b->ArgNames({"w", "h", "dissolve"})->Unit(benchmark::kMillisecond)->UseRealTime();
        }
    }
    return true;
}();

// ---- The load ----

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_Level1Appears(benchmark::State& state) {
    LevelGame& g = LevelGame::Get();
    g.Resolution(1280, 720);
    double worst = 0, median = 0, first = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.Leave();
        if (!g.engine().scenes().LoadSceneNow("MainMenu")) return state.SkipWithError("no main menu");
        g.Step(30);
        // Cold pictures and shaders, as the first time the level is played.
        g.render().device()->Textures().Clear();
        g.render().device()->Shaders().Clear();
        Finish();
        state.ResumeTiming();
        std::vector<double> frames;
        auto frame = [&] {
            const auto t0 = std::chrono::steady_clock::now();
            g.engine().Step(kDt);
            Finish();
            frames.push_back(Seconds(std::chrono::steady_clock::now() - t0) * 1000);
        };
        // As the live game loads: the loader thread runs beside the frames, never waited for.
        g.engine().scenes().deterministic(false);
        auto op = g.engine().scenes().LoadSceneAsync("Level1");
        op->allowSceneActivation = false;
        while (op->progress() < 0.9f && !op->isDone()) frame();
        for (int i = 0; i < 60; ++i) frame();  // the loading screen's second
        op->allowSceneActivation = true;
        while (!op->isDone()) frame();
        const std::size_t appeared = frames.size();
        for (int i = 0; i < 240; ++i) frame();
        g.engine().scenes().deterministic(true);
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
