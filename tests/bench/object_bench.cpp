// One frame over a scene of 1,000 objects with 3 components each, and the load of such a scene.
#include "engine/content/AssetRoots.h"
#include "engine/content/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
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

std::string WriteScene(int objects) {
    auto dir = std::filesystem::temp_directory_path() / "zeri-bench";
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream f(dir / "scenes" / "Big.json");
    f << "{\"objects\": [";
    for (int i = 0; i < objects; ++i) {
        f << (i ? "," : "") << "{\"name\": \"O" << i << "\", \"position\": [" << i % 40 << ", " << i / 40
          << "], \"components\": [{\"type\": \"Spinner\", \"speed\": 2}, {\"type\": \"Idle\", \"value\": " << i
          << "}, {\"type\": \"Follower\", \"target\": {\"ref\": \"O" << (i + 1) % objects << "\"}}]}";
    }
    f << "]}";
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

void BM_Load1000ObjectScene(benchmark::State& state) {
    Register();
    engine::AssetRoots::Set({WriteScene(1000)});
    engine::Engine engine;
    for (auto _ : state) {
        engine.scenes().LoadSceneNow("Big");
        engine.world().CollectGarbage();
    }
}
BENCHMARK(BM_Load1000ObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace
