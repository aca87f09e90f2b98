// Cost of the pointer query and of a fixed step, at the sizes a level scene reaches.
#include "engine/physics/PhysicsWorld2D.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// Two worlds on two layers, as a level's scene has them.
constexpr int kWorldA = Layers::kFirstUserLayer;
constexpr int kWorldB = Layers::kFirstUserLayer + 1;

void Fill(PhysicsWorld2D& world, int n, BodyType2D type) {
    for (int i = 0; i < n; ++i) {
        BodyId b = world.CreateBody({.type = type, .position = {float(i % 20), float(i / 20)}});
        world.CreateCollider(b, {.shape = ColliderShape2D::Box({1.5f, 1.5f}), .key = std::uint64_t(i + 1),
                                 .layer = i % 2 ? kWorldA : kWorldB, .isTrigger = i % 3 == 0,
                                 .sortKey = {.orderInLayer = i % 7}});
    }
}

void BM_PointerCast(benchmark::State& state) {
    PhysicsWorld2D world;
    Fill(world, int(state.range(0)), BodyType2D::Static);
    const LayerMask cat = LayerMask::Of(kWorldA);
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.RayCast2D({x, 2.5f}, {0, 0}, 100, cat));
        x = x > 19 ? 0 : x + 0.37f;
    }
}
BENCHMARK(BM_PointerCast)->Arg(50)->Arg(400);

void BM_StepFallingTriggers(benchmark::State& state) {
    PhysicsWorld2D world;
    Fill(world, int(state.range(0)), BodyType2D::Dynamic);
    int reports = 0;
    world.OnTriggerEnter([&](const TriggerEvent2D&) { ++reports; });
    for (auto _ : state) world.Step(1.f / 60);
    benchmark::DoNotOptimize(reports);
}
BENCHMARK(BM_StepFallingTriggers)->Arg(50)->Arg(400);

}  // namespace
