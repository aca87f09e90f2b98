#pragma once
// The asynchronous scene loader: one frame routine that loads a scene in single mode with its
// activation held back, polling through three hooks (an absent hook is a one-frame wait):
// before the load, on each poll (with the operation), and after the load is done.

#include "engine/content/SceneManager.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

struct SceneLoader {
    using BeforeHook = std::function<engine::Routine()>;
    using OperationHook = std::function<engine::Routine(engine::AsyncOperation&)>;

    static engine::Routine LoadSceneAsync(std::string sceneName, BeforeHook onBeforeSceneLoad,
                                          OperationHook onProgressLoad, OperationHook onAfterSceneLoad);
};

}  // namespace game
