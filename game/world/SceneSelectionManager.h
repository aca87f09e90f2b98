#pragma once
// The scene's pointer dispatcher. A left-button release casts under the pointer against the
// active world's layer only and calls OnMouseClickObject of the object hit, then leaves the click
// ripple there (a muted one when the object set nothing going); a right-button release goes to the carried item. Holds the world flags and the
// interaction gate, whose changes bring the cinematic bars in and out. A level's opening sketch
// may have the left clicks answer it alone (AnswerOnly) until its intro has run.
// Authored: inventoryActions, CinematicUIManager, GameCinematicManager, catSceneActive, crowSceneActive.

#include "engine/physics/Physics2D.h"
#include "engine/render/Camera2D.h"
#include "game/inventory/InventoryManager.h"
#include "game/presentation/CinematicOverlays.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/SceneLayerNames.h"

namespace game {

class SceneSelectionManager : public ExtendedBehavior {
public:
    static inline engine::Ref<SceneSelectionManager> instance;

    void OnCreated() override;
    void OnFrame() override;

    bool PlayerInteractionAllowed() const { return playerInteractionAllowed; }
    /// Writing a new value slides the bars (out when true, in when false); the same value does nothing.
    void PlayerInteractionAllowed(bool allowed);
    SceneLayerNames getActiveSceneName() const { return catSceneActive ? SceneLayerNames::CAT : SceneLayerNames::CROW; }
    void transitionCatToCrow();
    void transitionCrowToCat();
    void InvokeClickedOnSelectedObject(engine::RaycastHit2D hit);
    /// While `target` is set and active, a left click reaches it alone: a click on anything else of
    /// either world reaches nobody. Null answers every object again.
    void AnswerOnly(engine::GameObject* target) { exclusiveClickTarget = target; }
    void IvokeRightClickedOnSelectedObject(engine::RaycastHit2D hit);
    /// What a left click at this screen point (pixels) would reach now: the active world's
    /// object under it, held back as a click would be (AnswerOnly); empty when none would.
    engine::RaycastHit2D ClickTargetAt(engine::Vec2 screen);
    /// Left clicks so far that reached an object and set something going.
    int answeredClicks() const { return answeredClicks_; }

    engine::Ray ray;
    engine::RaycastHit2D hit2D;
    engine::Ref<InventoryManager> inventoryActions;
    engine::Ref<game::CinematicUIManager> CinematicUIManager;
    engine::Ref<GameCinematicPromptManager> GameCinematicManager;
    bool playerInteractionAllowed = true;
    bool catSceneActive = false;
    bool crowSceneActive = false;
    int catSceneLayerMask = 0;
    int crowSceneLayerMask = 0;
    /// See AnswerOnly.
    engine::Ref<engine::GameObject> exclusiveClickTarget;

    static void Reflect(engine::Reflector<SceneSelectionManager>& r);

private:
    /// Casts under the pointer against the active world; false when no world is active.
    bool CastUnderPointer();
    bool CastAt(engine::Vec2 screen, engine::Ray& outRay, engine::RaycastHit2D& outHit) const;

    int answeredClicks_ = 0;
};

}  // namespace game
