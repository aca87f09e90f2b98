/*
 * Runs one scene load as a routine, waiting on the caller's hooks before, during and after it.
 */
#include "game/core/SceneLoader.h"

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"

namespace game {

// The name and hooks are taken by value because the routine outlives the call; references could
// dangle after the first wait.
engine::Routine SceneLoader::LoadSceneAsync(std::string sceneName, BeforeHook onBeforeSceneLoad,
                                            OperationHook onProgressLoad, OperationHook onAfterSceneLoad) {
    engine::Log::Info("Starting to load scene {0}", sceneName);
    if (onBeforeSceneLoad) co_await onBeforeSceneLoad();
    else co_await engine::NextFrame{};
    std::shared_ptr<engine::AsyncOperation> op = engine::Engine::Get().scenes().LoadSceneAsync(sceneName);
    // Nothing below sets this back to true: the progress hook has to, as GameStartManager's does
    // at 0.9.
    op->allowSceneActivation = false;
    while (!op->isDone()) {
        if (onProgressLoad) co_await onProgressLoad(*op);
        else co_await engine::NextFrame{};
        engine::Log::Info("Scene load progress: {0}", op->progress());
        co_await engine::NextFrame{};
    }
    if (onAfterSceneLoad) co_await onAfterSceneLoad(*op);
    else co_await engine::NextFrame{};
}

}  // namespace game
