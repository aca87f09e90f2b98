#pragma once
// The pause menu of a level: Escape opens it, and so does the window losing focus (the carried
// item goes back, the world stops taking clicks, the panel fades in over 0.5 s and then the
// game's clock stops); Escape closes it (the clock runs again at once and the panel fades out). ShowPauseMenu is the one way in for anything that
// pauses the game. The pause gives back exactly what it took: clicks, camera drag and the pointer
// come back as they were, or as whoever held them meanwhile (a camera direction) left them.
// While the menu is shown the world hears nothing of clicks made on it.
// Authored: pauseMenu (the inactive panel). Found when first enabled: pauseMenuCanvas (the
// panel's canvas group), inventoryManager, cameraPan.
// Editor-bound: ShowPauseMenu, HidePauseMenu, Resume, Retry, Quit, Disable/EnableSceneInteraction,
// Disable/EnableCameraDragWithMouse, ResetInventory.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/Canvas.h"
#include "game/camera/CameraPan.h"
#include "game/inventory/InventoryManager.h"

#include <cstdint>

namespace game {

class PauseMenuManager : public engine::Component {
public:
    /// Before the pointer dispatcher and the camera, so that clicks on the menu never reach them.
    static constexpr int kExecutionOrder = -100;
    /// Seconds of each fade of the panel.
    static constexpr float kFadeDuration = 0.5f;

    void OnFirstEnabled() override;
    void OnFrame() override;

    /// Opens the menu (nothing while a scene is loading: that scene is about to go).
    void ShowPauseMenu();
    /// Closes the menu; a menu already closing is left to finish.
    void HidePauseMenu();
    /// Closes the menu at once, without the fade.
    void Resume();
    /// Closes the menu and reloads the active scene.
    void Retry();
    void Quit();
    void DisableSceneInteraction();
    void EnableSceneInteraction();
    void DisableCameraDragWithMouse();
    void EnableCameraDragWithMouse();
    /// Puts a carried item back (a right click on it with an empty hit).
    void ResetInventory();
    /// Opening or open (the last Escape asked for the menu).
    bool isShown() const { return shown_; }

    engine::Ref<engine::GameObject> pauseMenu;
    engine::Ref<engine::ui::CanvasGroup> pauseMenuCanvas;
    engine::Ref<InventoryManager> inventoryManager;
    engine::Ref<CameraPan> cameraPan;

    static void Reflect(engine::Reflector<PauseMenuManager>& r);

private:
    void FadeTo(float alpha);
    void KeepHold();
    void GiveBack();
    bool shown_ = false;
    // What the pause took, to be given back when it closes.
    bool interactionBefore_ = true;
    bool dragBefore_ = true;
    bool pointerBefore_ = true;
    std::int64_t givenBackFrame_ = -1;
};

}  // namespace game
