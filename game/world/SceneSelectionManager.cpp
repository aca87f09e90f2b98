#include "game/world/SceneSelectionManager.h"

#include "engine/reflect/Reflector.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/presentation/MouseEffectManager.h"
#include "game/world/IMouseClickActions.h"

namespace game {

void SceneSelectionManager::OnCreated() {
    instance = this;
    catSceneLayerMask = static_cast<int>(engine::Physics2D::GetMask("CAT").bits);
    crowSceneLayerMask = static_cast<int>(engine::Physics2D::GetMask("CROW").bits);
}

void SceneSelectionManager::PlayerInteractionAllowed(bool allowed) {
    if (playerInteractionAllowed == allowed) return;
    if (auto* bars = CinematicUIManager.Get()) {
        if (allowed) bars->StartCinematicBlackBarTransitionOut();
        else bars->StartCinematicBlackBarTransitionIn();
    }
    playerInteractionAllowed = allowed;
}

void SceneSelectionManager::transitionCatToCrow() {
    catSceneActive = false;
    crowSceneActive = true;
}

void SceneSelectionManager::transitionCrowToCat() {
    catSceneActive = true;
    crowSceneActive = false;
}

bool SceneSelectionManager::CastUnderPointer() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    engine::Vec3 pointer = engine::Input::mousePosition();
    ray = cam->ScreenPointToRay({pointer.x, pointer.y});
    int mask = 0;
    if (catSceneActive) mask = catSceneLayerMask;
    else if (crowSceneActive) mask = crowSceneLayerMask;
    else return false;
    hit2D = engine::Physics2D::RayCast2D({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y}, 100, mask);
    return true;
}

void SceneSelectionManager::OnFrame() {
    if (engine::Input::GetMouseButtonUp(0)) {
        if (!playerInteractionAllowed) {
            if (auto* prompt = GameCinematicManager.Get()) prompt->ShowNoInteractionPrompt();
        } else {
            if (auto* ripple = MouseEffectManager::instance.Get()) ripple->InstantiateCursorClickRippleAt(engine::Input::mousePosition());
            if (CastUnderPointer()) InvokeClickedOnSelectedObject(hit2D);
        }
    }
    if (engine::Input::GetMouseButtonUp(1) && CastUnderPointer()) IvokeRightClickedOnSelectedObject(hit2D);
}

void SceneSelectionManager::InvokeClickedOnSelectedObject(engine::RaycastHit2D hit) {
    if (!hit) return;
    engine::GameObject* go = hit.gameObject();
    // An inactive target has had its turn: the lapse keeps a level whose sketch went from being stuck.
    if (auto* only = exclusiveClickTarget.Get(); only && only->activeInHierarchy() && go != only) {
        engine::Log::Debug(engine::Channel::Input, "SceneSelectionManager, click on {0} held back for {1}", go->name(), only->name());
        return;
    }
    engine::Log::Info("SceneSelectionManager, object click with name: {0}", go->name());
    if (auto* clickable = go->GetComponent<IMouseClickActions>()) clickable->OnMouseClickObject(hit);
}

void SceneSelectionManager::IvokeRightClickedOnSelectedObject(engine::RaycastHit2D hit) {
    if (hit) engine::Log::Info("SceneSelectionManager, Right Clicked! name: {0}", hit.gameObject()->name());
    auto* inv = inventoryActions.Get();
    if (!inv || !inv->inventoryIsFull) return;
    if (auto* carried = inv->inventoryObject.Get())
        if (auto* clickable = carried->GetComponent<IMouseClickActions>()) clickable->OnMouseRightClickObject(hit);
}

void SceneSelectionManager::Reflect(engine::Reflector<SceneSelectionManager>& r) {
    r.Field("inventoryActions", &SceneSelectionManager::inventoryActions)
        .Field("CinematicUIManager", &SceneSelectionManager::CinematicUIManager)
        .Field("GameCinematicManager", &SceneSelectionManager::GameCinematicManager)
        .Property<bool>("PlayerInteractionAllowed", &SceneSelectionManager::PlayerInteractionAllowed,
                        &SceneSelectionManager::PlayerInteractionAllowed)
        .Field("catSceneActive", &SceneSelectionManager::catSceneActive)
        .Field("crowSceneActive", &SceneSelectionManager::crowSceneActive)
        .Field("exclusiveClickTarget", &SceneSelectionManager::exclusiveClickTarget)
        .Method("transitionCatToCrow", &SceneSelectionManager::transitionCatToCrow)
        .Method("transitionCrowToCat", &SceneSelectionManager::transitionCrowToCat);
}

}  // namespace game
