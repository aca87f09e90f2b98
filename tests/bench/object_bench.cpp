// One frame over a scene of 1,000 objects with 3 components each, and the building and freeing
// of such scenes at 100, 1,000 and 10,000 objects (each object also carries a sprite renderer,
// and refers to the next one by name), with the growth fitted (the _BigO lines: linear is the
// aim, so the N coefficient should hold across the sizes and the RMS stay small).
#include "engine/content/AssetRoots.h"
#include "engine/content/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

struct Spinner : engine::Component {
    float speed = 1;
    float angle = 0;
    void OnFrame() override { angle += speed * engine::Time::deltaTime(); }
    static void Reflect(engine::Reflector<Spinner>& r) { r.Field("speed", &Spinner::speed); }
};
struct Idle : engine::Component {
    int value = 0;
    static void Reflect(engine::Reflector<Idle>& r) { r.Field("value", &Idle::value); }
};
struct Follower : engine::Component {
    engine::Ref<Spinner> target;
    float seen = 0;
    void OnLateFrame() override {
        if (auto* t = target.Get()) seen = t->angle;
    }
    static void Reflect(engine::Reflector<Follower>& r) { r.Field("target", &Follower::target); }
};

std::string WriteScene(int objects, const char* name = "Big") {
    auto dir = std::filesystem::temp_directory_path() / "zeri-bench";
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream f(dir / "scenes" / (std::string(name) + ".json"));
    f << "{\"objects\": [";
    for (int i = 0; i < objects; ++i) {
        f << (i ? "," : "") << "{\"name\": \"O" << i << "\", \"position\": [" << i % 40 << ", " << i / 40
          << "], \"components\": [{\"type\": \"Spinner\", \"speed\": 2}, {\"type\": \"Idle\", \"value\": " << i
          << "}, {\"type\": \"Follower\", \"target\": {\"ref\": \"O" << (i + 1) % objects << "\"}}";
        if (std::string(name) != "Big") f << ", {\"type\": \"SpriteRenderer\", \"sprite\": \"art/common/white\"}";
        f << "]}";
    }
    f << "]}";
    std::ofstream(dir / "scenes" / "Nothing.json") << "{\"objects\": []}";
    return dir.string();
}

void Register() {
    auto& reg = engine::TypeRegistry::Get();
    reg.Component<Spinner>("Spinner");
    reg.Component<Idle>("Idle");
    reg.Component<Follower>("Follower");
}

void BM_Frame1000Objects(benchmark::State& state) {
    Register();
    engine::AssetRoots::Set({WriteScene(1000)});
    engine::Engine engine;
    engine.scenes().LoadSceneNow("Big");
    engine.Step(1.f / 60);
    for (auto _ : state) engine.Step(1.f / 60);
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);

// Scenes of N objects, each with a sprite too.
void UseSizedScene(benchmark::State& state) {
    Register();
    engine::RegisterRenderTypes();
    engine::AssetRoots::Set({WriteScene(static_cast<int>(state.range(0)), "Sized"), ZERI_GENERATED_DIR});
}

void BM_BuildScene(benchmark::State& state) {
    UseSizedScene(state);
    engine::Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine.scenes().LoadSceneNow("Nothing");
        engine.world().CollectGarbage();
        state.ResumeTiming();
        engine.scenes().LoadSceneNow("Sized");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildScene)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_FreeScene(benchmark::State& state) {
    UseSizedScene(state);
    engine::Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine.scenes().LoadSceneNow("Sized");
        state.ResumeTiming();
        engine.scenes().LoadSceneNow("Nothing");
        engine.world().CollectGarbage();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FreeScene)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
