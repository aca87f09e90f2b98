#include "game/ui/SelectScene.h"

#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/runtime/Engine.h"

namespace game {

void SelectScene::LoadScene(const std::string& SceneName) {
    auto& scenes = engine::Engine::Get().scenes();
    // A second load would queue behind the first and open both scenes one after the other.
    if (LoadingStarted || scenes.loading()) {
        engine::Log::Info("SelectScene: a scene is loading already; {0} not loaded", SceneName);
        return;
    }
    if (scenes.BuildIndexOf(SceneName) < 0) {
        engine::Log::Warn("SelectScene: the scene {0} is not in the build; nothing loaded", SceneName);
        return;
    }
    load_ = scenes.LoadSceneAsync(SceneName);
    load_->allowSceneActivation = false;
    if (auto* bar = LoadingProgressBarManagerInstance.Get()) {
        bar->SceneAsyncOperation = load_;
        bar->enabled(true);
    } else {
        load_->allowSceneActivation = true;  // no bar to wait for
    }
    if (auto* ui = LoadingUI.Get()) ui->SetActive(true);
    LoadingStarted = true;
}

void SelectScene::OnFrame() {
    // A failed load never reaches 90 %: take the panel away so the picker can be used again.
    if (!LoadingStarted || !load_ || !load_->failed()) return;
    engine::Log::Warn("SelectScene: {0} did not load: {1}", load_->sceneName(), load_->error());
    if (auto* ui = LoadingUI.Get()) ui->SetActive(false);
    LoadingStarted = false;
    load_.reset();
}

void SelectScene::Reflect(engine::Reflector<SelectScene>& r) {
    r.Field("LoadingUI", &SelectScene::LoadingUI)
        .Field("LoadingProgressBarManagerInstance", &SelectScene::LoadingProgressBarManagerInstance)
        .Field("LoadingStarted", &SelectScene::LoadingStarted)
        .Method("LoadScene", &SelectScene::LoadScene);
}

}  // namespace game
