#pragma once
// The level picker's loader, a development aid: LoadScene starts loading a scene in the
// background with its activation held back, hands the load to the bar loader (which shows the
// progress and lets the scene in at 90 %) and shows the loading panel. One load at a time; a
// scene missing from the build, or a load that fails, is logged and the picker stays usable.
// Authored: LoadingUI, LoadingProgressBarManagerInstance. Editor-bound: LoadScene(SceneName).

#include "engine/content/SceneManager.h"
#include "engine/object/Component.h"
#include "game/core/LoadingProgressBarManager.h"

#include <memory>
#include <string>

namespace game {

class SelectScene : public engine::Component {
public:
    void OnFrame() override;

    void LoadScene(const std::string& SceneName);

    engine::Ref<engine::GameObject> LoadingUI;
    engine::Ref<LoadingProgressBarManager> LoadingProgressBarManagerInstance;
    bool LoadingStarted = false;

    static void Reflect(engine::Reflector<SelectScene>& r);

private:
    std::shared_ptr<engine::AsyncOperation> load_;
};

}  // namespace game
