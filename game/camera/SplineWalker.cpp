/*
 * Moves an object along a spline by tweening progress up to 1, while OnFrame turns progress into
 * position and scale. Beside the tween runs the Layering routine, which watches the same progress
 * and switches drawing order and scale terms on the way. When the tween completes, its callback
 * resets the state and calls StartPass again, so the loop goes on until OnDisabled ends both.
 */
#include "game/camera/SplineWalker.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/AuthoringError.h"

namespace game {

namespace {
constexpr const char* kBehind = "midground";
constexpr const char* kInFront = "playground";
}  // namespace

engine::Vec3 SplineWalker::GetCurrentDirection() const {
    auto* s = spline.Get();
    if (!s) throw AuthoringError("SplineWalker has no spline");
    return s->GetDirection(progress);
}

void SplineWalker::SetOrderAndLayer(int order, const char* sortingLayer) {
    if (auto* r = thisSpriteRenderer.Get()) r->sortingOrder(order);
    setObjectAndChildsSortingLayer(&gameObject(), sortingLayer);
}

void SplineWalker::StartPass() {
    // Where the thing is on its path follows from this moment: a replay by hand clicks it by it.
    engine::Log::Debug(engine::Channel::Script, "{0} starts along its path, {1} s", gameObject().name(),
                       engine::Time::realtimeSinceStartup());
    // The completion callback goes through this reference, so it does nothing if the walker is
    // gone by then.
    engine::Ref<SplineWalker> self(this);
    ProgressTween = engine::Tweens::Float(
                        *this, [this] { return progress; }, [this](float p) { progress = p; }, 1, duration)
                        .SetEase(engine::Ease::Linear)
                        .OnComplete([self] {
                            auto* w = self.Get();
                            if (!w) return;
                            // Must precede StartPass: with progress still at 1, the waits in the
                            // new Layering routine would all be met at once.
                            w->progress = 0;
                            w->LayerState = 1;
                            w->RotationPhase = 1;
                            w->StartPass();
                        });
    // The previous pass's routine has normally ended; with a zero duration it never would.
    if (layering_) StopRoutine(layering_);
    layering_ = StartRoutine(Layering());
}

engine::Routine SplineWalker::Layering() {
    // Each wait asks for at least its mark, so a long frame that jumps from 0.2 to 0.6 still takes
    // both steps in order.
    co_await engine::Until{[this] { return progress >= 0.25f; }};
    SetOrderAndLayer(1, kInFront);
    co_await engine::Until{[this] { return progress >= 0.5f; }};
    // Both values change together so the scale does not jump: with a base of -0.5, progress 0.5
    // gives -0.5 + 0.5 + 1 = 1 before and -0.5 - 0.5 + 2 = 1 after.
    LayerState = -1;
    RotationPhase = 2;
    co_await engine::Until{[this] { return progress >= 0.75f; }};
    SetOrderAndLayer(-1, kBehind);
}

void SplineWalker::OnEnabled() {
    progress = 0;
    LayerState = 1;
    if (auto* r = thisSpriteRenderer.Get()) r->sortingOrder(-1);
    StartPass();
    setObjectAndChildsSortingLayer(&gameObject(), kBehind);
}

void SplineWalker::OnFrame() {
    auto* s = spline.Get();
    if (!s) return;
    transform().position(s->GetPoint(progress));
    float k = BaseScaleIndicator + progress * static_cast<float>(LayerState) + static_cast<float>(RotationPhase);
    transform().localScale({k, k, 1});
}

void SplineWalker::OnDisabled() {
    // OnEnabled does not reset this one; left at 2, the next start would have scale 1.5 instead of
    // 0.5.
    RotationPhase = 1;
    ProgressTween.Kill();
    if (layering_) StopRoutine(layering_);
    layering_ = 0;
}

void SplineWalker::Reflect(engine::Reflector<SplineWalker>& r) {
    using C = SplineWalker;
    r.Field("spline", &C::spline)
        .Field("thisSpriteRenderer", &C::thisSpriteRenderer)
        .Field("duration", &C::duration)
        .Field("progress", &C::progress)
        .Field("LayerState", &C::LayerState)
        .Field("RotationPhase", &C::RotationPhase)
        .Field("BaseScaleIndicator", &C::BaseScaleIndicator)
        .Method("GetCurrentDirection", &C::GetCurrentDirection);
}

}  // namespace game
