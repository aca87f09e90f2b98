/*
 * Polls a scene load handed over by another class and mirrors it on a bar until the load is ready
 * or has failed. Without an operation it stays enabled and idle.
 */
#include "game/core/LoadingProgressBarManager.h"

#include "engine/reflect/Reflector.h"

#include <algorithm>

namespace game {

void LoadingProgressBarManager::OnFrame() {
    engine::AsyncOperation* op = SceneAsyncOperation.get();
    if (!op) return;
    if (op->failed()) {
        enabled(false);
        return;
    }
    auto* bar = LoadingProgressBarImage.Get();
    // Progress 0.01 shows as 0.03, while 0.5 shows as 0.5.
    if (bar) bar->fillAmount(std::clamp(op->progress(), kMinimumFill, 1.f));
    if (op->progress() >= LOAD_READY_PERCENTAGE) {
        op->allowSceneActivation = true;
        // Readiness comes at 0.9, so without this the bar would stop short of full.
        if (bar) bar->fillAmount(1);
        enabled(false);
    }
}

void LoadingProgressBarManager::Reflect(engine::Reflector<LoadingProgressBarManager>& r) {
    r.Field("LoadingProgressBarImage", &LoadingProgressBarManager::LoadingProgressBarImage);
}

}  // namespace game
