// Tween update cost: 10,000 running tweens (half float, half Vec3) stepped one frame at a time.
// Budget: under 1 ms per Update in Release.

#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

constexpr int kTweens = 10000;

// Owns the memory that the tweens read and write through raw pointers. The vectors keep their size
// once Populate has run, since growing one would leave the captured pointers dangling.
struct Targets {
    std::vector<float> floats = std::vector<float>(kTweens / 2);
    std::vector<Vec3> vecs = std::vector<Vec3>(kTweens / 2);
    std::vector<char> alive = std::vector<char>(kTweens, 1);
};

void Populate(TweenManager& m, Targets& t, bool aliveChecks) {
    for (int i = 0; i < kTweens / 2; ++i) {
        float* f = &t.floats[i];
        Vec3* v = &t.vecs[i];
        TweenTarget ft, vt;
        if (aliveChecks) {
            // One flag per tween, floats on even slots and Vec3 on odd ones: i = 3 uses slots 6
            // and 7.
            ft.alive = [a = &t.alive[2 * i]] { return *a != 0; };
            vt.alive = [a = &t.alive[2 * i + 1]] { return *a != 0; };
        }
        // Endless yoyo loops keep all kTweens running however many frames are measured. The spread
        // of durations, 1 to 7 s here, makes the tweens turn round on different frames.
        m.To(Accessor<float>{[f] { return *f; }, [f](float x) { *f = x; }}, 1.f + i, 1.f + (i % 7), std::move(ft))
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(static_cast<Ease>(i % static_cast<int>(Ease::Count)));
        m.To(Accessor<Vec3>{[v] { return *v; }, [v](Vec3 x) { *v = x; }}, Vec3{1, 2, 3}, 0.5f + (i % 5), std::move(vt))
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void BM_Update10kTweens(benchmark::State& state) {
    TweenManager m;
    Targets t;
    Populate(m, t, state.range(0) != 0);
    m.Update(1.f / 60);  // starts them all
    for (auto _ : state) {
        m.Update(1.f / 60);
        // Makes the written arrays count as used, so the optimiser can't drop the stores being
        // timed.
        benchmark::DoNotOptimize(t.floats.data());
        benchmark::DoNotOptimize(t.vecs.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Update10kTweens)->Arg(0)->Arg(1)->ArgName("alive")->Unit(benchmark::kMicrosecond);

// Short tweens created and finished every frame (a tween per carried item, pinch zooms).
void BM_CreateAndFinish1k(benchmark::State& state) {
    TweenManager m;
    std::vector<float> values(1000);
    for (auto _ : state) {
        for (float& v : values) {
            float* f = &v;
            // The zero duration lets the single Update below finish the whole batch, so tweens
            // don't pile up from one iteration to the next.
            m.To(Accessor<float>{[f] { return *f; }, [f](float x) { *f = x; }}, 1, 0);
        }
        m.Update(1.f / 60);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CreateAndFinish1k)->Unit(benchmark::kMicrosecond);

}  // namespace
