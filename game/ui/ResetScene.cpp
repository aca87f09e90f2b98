/*
 * Asks DevelopmentKeys for the release of R each frame and reloads the active scene by name.
 */
#include "game/ui/ResetScene.h"

#include "engine/runtime/Engine.h"
#include "game/world/DevelopmentKeys.h"

namespace game {

void ResetScene::OnFrame() {
    if (!DevelopmentKeys::GetKeyUp(engine::Key::R)) return;
    auto& scenes = engine::Engine::Get().scenes();
    scenes.LoadScene(scenes.activeSceneName());
}

}  // namespace game
