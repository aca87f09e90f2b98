#include "game/core/LoadingUIManager.h"

#include "engine/content/SceneBuilder.h"
#include "engine/object/World.h"
#include "engine/render/RenderSystem.h"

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

namespace {
void CoverWorld(engine::WorldCover cover) {
    if (auto* rs = engine::RenderSystem::Current()) rs->worldCover(cover);
}
}  // namespace

void LoadingUIManager::OnLoadingStart() {
    gameObject().SetActive(true);
    meterShown_ = false;
    loadDone_ = false;
    engine::Ref<LoadingUIManager> self(this);
    if (auto* fade = sceneFadeManager.Get()) {
        // Black over the whole screen from the fade's end to the fade back: the scene loaded
        // meanwhile waits for the running one's pictures to go, not to be held beside them.
        CoverWorld(engine::WorldCover::Coming);
        fade->FadeOut(1, [self] {
            CoverWorld(engine::WorldCover::Covered);
            auto* s = self.Get();
            if (!s) return;
            s->meterShown_ = true;
            if (auto* meter = s->magicMeterStateController.Get()) meter->MoveToState(MagicMeterStateController::States::Appear);
            if (s->loadDone_) s->OnLoadingComplete();
        });
    } else {
        meterShown_ = true;
    }
}

void LoadingUIManager::OnLoadingComplete() {
    // A load done before the fade has shown the meter (in the fade's last frame, in a slow
    // window) lets it appear first: it was told to go, then to appear.
    loadDone_ = true;
    if (!meterShown_) return;
    if (auto* meter = magicMeterStateController.Get()) meter->MoveToState(MagicMeterStateController::States::Disappear);
}

void LoadingUIManager::OnMeterDisappeared() {
    CoverWorld(engine::WorldCover::Shown);
    engine::Ref<LoadingUIManager> self(this);
    if (auto* fade = sceneFadeManager.Get())
        fade->FadeIn(1, [self] {
            if (auto* s = self.Get()) s->gameObject().SetActive(false);
        });
}

// A loading screen taken away however it happens never leaves the world undrawn.
void LoadingUIManager::OnDisabled() { CoverWorld(engine::WorldCover::Shown); }

void LoadingUIManager::Reflect(engine::Reflector<LoadingUIManager>& r) {
    r.Field("magicMeterStateController", &LoadingUIManager::magicMeterStateController)
        .Field("sceneFadeManager", &LoadingUIManager::sceneFadeManager);
}

}  // namespace game
