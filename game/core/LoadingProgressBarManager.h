#pragma once
// The bar loader: while enabled it shows a held-back scene load's progress as the fill of its
// bar (never under 3 %); once the load is ready (0.9) it lets the scene activate, fills the bar
// and switches itself off. A failed load switches it off as well. The level picker starts the
// load, hands it over in SceneAsyncOperation and enables it. Authored: LoadingProgressBarImage.

#include "engine/content/SceneManager.h"
#include "engine/object/Component.h"
#include "engine/ui/Image.h"

#include <memory>

namespace game {

class LoadingProgressBarManager : public engine::Component {
public:
    void OnFrame() override;

    static constexpr float LOAD_READY_PERCENTAGE = 0.9f;
    static constexpr float kMinimumFill = 0.03f;

    engine::Ref<engine::ui::Image> LoadingProgressBarImage;
    std::shared_ptr<engine::AsyncOperation> SceneAsyncOperation;

    static void Reflect(engine::Reflector<LoadingProgressBarManager>& r);
};

}  // namespace game
