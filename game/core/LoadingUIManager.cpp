#include "game/core/LoadingUIManager.h"

#include "engine/content/SceneBuilder.h"
#include "engine/object/World.h"

namespace game {

void LoadingUIManager::OnCreated() {
    engine::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    gameObject().world().DontDestroyOnLoad(*root);
    if (auto* meter = magicMeterStateController.Get())
        meter->MagicMeterDisappearStateCompleted.AddListener(this, &LoadingUIManager::OnMeterDisappeared);
}

LoadingUIManager* LoadingUIManager::Instantiate(engine::World& world, const engine::ObjectTemplate& tpl,
                                                engine::Ref<engine::GameObject>& instance) {
    engine::GameObject* screen = engine::SceneBuilder::Instantiate(world, tpl);
    instance = screen;
    return screen ? screen->GetComponentInChildren<LoadingUIManager>(true) : nullptr;
}

void LoadingUIManager::OnLoadingStart() {
    gameObject().SetActive(true);
    engine::Ref<LoadingUIManager> self(this);
    if (auto* fade = sceneFadeManager.Get())
        fade->FadeOut(1, [self] {
            if (auto* s = self.Get())
                if (auto* meter = s->magicMeterStateController.Get()) meter->MoveToState(MagicMeterStateController::States::Appear);
        });
}

void LoadingUIManager::OnLoadingComplete() {
    if (auto* meter = magicMeterStateController.Get()) meter->MoveToState(MagicMeterStateController::States::Disappear);
}

void LoadingUIManager::OnMeterDisappeared() {
    engine::Ref<LoadingUIManager> self(this);
    if (auto* fade = sceneFadeManager.Get())
        fade->FadeIn(1, [self] {
            if (auto* s = self.Get()) s->gameObject().SetActive(false);
        });
}

void LoadingUIManager::Reflect(engine::Reflector<LoadingUIManager>& r) {
    r.Field("magicMeterStateController", &LoadingUIManager::magicMeterStateController)
        .Field("sceneFadeManager", &LoadingUIManager::sceneFadeManager);
}

}  // namespace game
