/*
 * Registers an overlay pass while the component is enabled; the pass draws the scene buttons and
 * loads the scene whose button is clicked. The pass id ties enabling to disabling, with 0 meaning
 * that no pass is registered.
 */
#include "game/ui/SceneSwitcher.h"

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/DevOverlay.h"

namespace game {

std::string SceneSwitcher::Label(const std::string& scenePath) {
    const std::size_t slash = scenePath.rfind('/');
    std::string name = slash == std::string::npos ? scenePath : scenePath.substr(slash + 1);
    // The first dot ends the label: "Levels/Cave.dark.scene" gives "Cave".
    const std::size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

void SceneSwitcher::OnEnabled() {
    if (pass_ != 0) return;
    pass_ = engine::ui::DevOverlay::AddPass(
        [](engine::ui::DevOverlay& overlay) {
            auto& scenes = engine::Engine::Get().scenes();
            engine::RenderSystem* rs = engine::RenderSystem::Current();
            const float height = rs ? float(rs->screenHeight()) : 720.f;
            for (int i = 0; i < scenes.sceneCountInBuildSettings(); ++i) {
                // With a height of 720, scene 0 starts at y = 670 and scene 1 at 620.
                const engine::Rect r{0, height - kButtonHeight * float(i + 1), kButtonWidth, kButtonHeight};
                if (overlay.Button(Label(scenes.GetScenePathByBuildIndex(i)), r)) scenes.LoadScene(i);
            }
        },
        this);
}

void SceneSwitcher::OnDisabled() {
    if (pass_ != 0) engine::ui::DevOverlay::RemovePass(pass_);
    pass_ = 0;
}

}  // namespace game
