#include "game/ui/PauseMenuManager.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "game/ui/MenuNavigation.h"
#include "game/world/IMouseClickActions.h"
#include "game/world/SceneSelectionManager.h"

namespace game {
namespace {
SceneSelectionManager* Dispatcher() { return SceneSelectionManager::instance.Get(); }
}  // namespace

void PauseMenuManager::OnFirstEnabled() {
    auto& world = gameObject().world();
    if (auto* menu = pauseMenu.Get(); menu && !pauseMenuCanvas) pauseMenuCanvas = menu->GetComponent<engine::ui::CanvasGroup>();
    if (!inventoryManager) inventoryManager = world.FindObjectOfType<InventoryManager>(true);
    if (!cameraPan) cameraPan = world.FindObjectOfType<CameraPan>(true);
    engine::Time::timeScale(1);
}

void PauseMenuManager::OnFrame() {
    if (engine::Input::focusLost()) {
        // Another window was chosen: the level waits behind its menu instead of running on unseen.
        // The loss also releases a held Escape, which must not toggle the menu shut again.
        ShowPauseMenu();
    } else if (engine::Input::GetKeyUp(engine::Key::Escape)) {
        // The last press wins, also within a fade: the menu and the clock follow what it asked for.
        if (shown_) HidePauseMenu();
        else ShowPauseMenu();
    }
    if (shown_) KeepHold();
    // A click on the menu (the one that closed it included) is the menu's, not the level's.
    if (shown_ || givenBackFrame_ == engine::Time::frameCount()) engine::Input::ConsumeMouseEdges();
}

void PauseMenuManager::FadeTo(float alpha) {
    if (auto* menu = pauseMenu.Get(); menu && !pauseMenuCanvas) pauseMenuCanvas = menu->GetComponent<engine::ui::CanvasGroup>();
    auto* group = pauseMenuCanvas.Get();
    if (!group) {
        // Without a canvas group the fades are instant.
        if (alpha > 0) engine::Time::timeScale(0);
        else if (auto* menu = pauseMenu.Get()) menu->SetActive(false);
        return;
    }
    // One fade at a time: an opening fade left running would stop the clock behind a closed menu.
    engine::Tweens::Kill(*group);
    engine::Ref<PauseMenuManager> self(this);
    engine::Tweens::Manager()
        .To(engine::tween_access::CanvasGroupAlpha(group), alpha, kFadeDuration, engine::Tweens::Target(*group))
        .OnComplete([self, alpha] {
            auto* me = self.Get();
            if (!me) return;
            if (alpha > 0) engine::Time::timeScale(0);
            else if (auto* menu = me->pauseMenu.Get()) menu->SetActive(false);
        });
}

void PauseMenuManager::ShowPauseMenu() {
    if (shown_) return;
    if (engine::Engine::Get().scenes().loading()) {
        engine::Log::Info("PauseMenuManager: a scene is loading; no pause menu");
        return;
    }
    auto* ssm = Dispatcher();
    auto* pan = cameraPan.Get();
    shown_ = true;
    interactionBefore_ = ssm ? ssm->PlayerInteractionAllowed() : true;
    dragBefore_ = pan ? pan->useMouseDrag : true;
    pointerBefore_ = engine::Cursor::visible();
    DisableCameraDragWithMouse();
    ResetInventory();
    DisableSceneInteraction();
    // A camera direction hides the pointer: the menu must still be usable with the mouse.
    engine::Cursor::visible(true);
    if (auto* menu = pauseMenu.Get()) menu->SetActive(true);
    FadeTo(1);
}

void PauseMenuManager::KeepHold() {
    auto* ssm = Dispatcher();
    auto* pan = cameraPan.Get();
    // Whoever gives control back meanwhile (a direction ending in the opening fade) gives it to
    // the player after the pause; whoever takes it (a direction starting) keeps it after the pause.
    if (ssm && ssm->PlayerInteractionAllowed()) {
        interactionBefore_ = true;
        pointerBefore_ = true;
        if (pan) dragBefore_ = pan->useMouseDrag;
        ssm->PlayerInteractionAllowed(false);
    }
    if (!engine::Cursor::visible()) {
        interactionBefore_ = false;
        pointerBefore_ = false;
        dragBefore_ = false;
        engine::Cursor::visible(true);
    }
    if (pan && pan->useMouseDrag) {
        dragBefore_ = true;
        pan->useMouseDrag = false;
    }
}

void PauseMenuManager::GiveBack() {
    shown_ = false;
    if (auto* pan = cameraPan.Get()) pan->useMouseDrag = dragBefore_;
    if (auto* ssm = Dispatcher()) ssm->PlayerInteractionAllowed(interactionBefore_);
    engine::Cursor::visible(pointerBefore_);
    engine::Time::timeScale(1);
    givenBackFrame_ = engine::Time::frameCount();
}

void PauseMenuManager::HidePauseMenu() {
    if (!shown_) return;
    GiveBack();
    FadeTo(0);
}

void PauseMenuManager::Resume() {
    // By itself this would leave clicks and camera drag off until Escape was pressed twice.
    if (shown_) GiveBack();
    engine::Time::timeScale(1);
    if (auto* group = pauseMenuCanvas.Get()) {
        engine::Tweens::Kill(*group);
        group->alpha = 0;
    }
    if (auto* menu = pauseMenu.Get()) menu->SetActive(false);
}

void PauseMenuManager::Retry() {
    HidePauseMenu();
    LoadMenuScene("PauseMenuManager", engine::Engine::Get().scenes().activeSceneName());
}

void PauseMenuManager::Quit() { QuitGame("PauseMenuManager"); }

void PauseMenuManager::DisableSceneInteraction() {
    if (auto* ssm = Dispatcher()) ssm->PlayerInteractionAllowed(false);
}
void PauseMenuManager::EnableSceneInteraction() {
    if (auto* ssm = Dispatcher()) ssm->PlayerInteractionAllowed(true);
}
void PauseMenuManager::DisableCameraDragWithMouse() {
    if (auto* pan = cameraPan.Get()) pan->useMouseDrag = false;
}
void PauseMenuManager::EnableCameraDragWithMouse() {
    if (auto* pan = cameraPan.Get()) pan->useMouseDrag = true;
}

void PauseMenuManager::ResetInventory() {
    auto* inv = inventoryManager.Get();
    if (!inv || !inv->inventoryIsFull) return;
    auto* item = inv->inventoryObject.Get();
    if (!item) return;
    if (auto* clickable = item->GetComponent<IMouseClickActions>()) clickable->OnMouseRightClickObject({});
}

void PauseMenuManager::Reflect(engine::Reflector<PauseMenuManager>& r) {
    r.Field("pauseMenu", &PauseMenuManager::pauseMenu)
        .ReadOnly<bool>("shown", &PauseMenuManager::isShown)
        .Method("ShowPauseMenu", &PauseMenuManager::ShowPauseMenu)
        .Method("HidePauseMenu", &PauseMenuManager::HidePauseMenu)
        .Method("Resume", &PauseMenuManager::Resume)
        .Method("Retry", &PauseMenuManager::Retry)
        .Method("Quit", &PauseMenuManager::Quit)
        .Method("DisableSceneInteraction", &PauseMenuManager::DisableSceneInteraction)
        .Method("EnableSceneInteraction", &PauseMenuManager::EnableSceneInteraction)
        .Method("DisableCameraDragWithMouse", &PauseMenuManager::DisableCameraDragWithMouse)
        .Method("EnableCameraDragWithMouse", &PauseMenuManager::EnableCameraDragWithMouse)
        .Method("ResetInventory", &PauseMenuManager::ResetInventory);
}

}  // namespace game
