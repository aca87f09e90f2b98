/*
 * Turns mouse releases into calls on the object under the pointer, limited to the layer of the
 * active world. OnFrame casts through CastUnderPointer and CastAt, then hands the hit to the left
 * or right handler, which looks for IMouseClickActions on the receiving object. The world flags
 * choose the layer mask, so with both down no cast is made; the switch drivers change them through
 * the transition methods. ClickTargetAt answers the same question as a left click without touching
 * the shared ray and hit2D.
 */
#include "game/world/SceneSelectionManager.h"

#include "engine/reflect/Reflector.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Activity.h"
#include "game/presentation/MouseEffectManager.h"
#include "game/world/IMouseClickActions.h"

namespace game {

// The masks are looked up by name once and kept, so the layer names must be installed before this
// runs and a later rename is not picked up.
void SceneSelectionManager::OnCreated() {
    instance = this;
    catSceneLayerMask = static_cast<int>(engine::Physics2D::GetMask("CAT").bits);
    crowSceneLayerMask = static_cast<int>(engine::Physics2D::GetMask("CROW").bits);
}

void SceneSelectionManager::PlayerInteractionAllowed(bool allowed) {
    // The early return keeps the bars from replaying: starting from true, a first false slides
    // them in and a second false does nothing.
    if (playerInteractionAllowed == allowed) return;
    // The bars are optional; without them the gate below still changes.
    if (auto* bars = CinematicUIManager.Get()) {
        if (allowed) bars->StartCinematicBlackBarTransitionOut();
        else bars->StartCinematicBlackBarTransitionIn();
    }
    playerInteractionAllowed = allowed;
    // When the player may act again: a replay by hand waits for it before a drag that answers nothing.
    engine::Log::Debug(engine::Channel::Script, "player interaction {0}, {1} s", allowed ? "allowed" : "held",
                       engine::Time::realtimeSinceStartup());
}

// Both flags are written together so that exactly one world is active afterwards, even if a driver
// has already lowered the old flag.
void SceneSelectionManager::transitionCatToCrow() {
    catSceneActive = false;
    crowSceneActive = true;
}

void SceneSelectionManager::transitionCrowToCat() {
    catSceneActive = true;
    crowSceneActive = false;
}

bool SceneSelectionManager::CastUnderPointer() {
    engine::Vec3 pointer = engine::Input::mousePosition();
    return CastAt({pointer.x, pointer.y}, ray, hit2D);
}

// True means only that a ray was cast, not that it hit, so callers test the hit as well. On false,
// outHit keeps whatever it held before.
bool SceneSelectionManager::CastAt(engine::Vec2 screen, engine::Ray& outRay, engine::RaycastHit2D& outHit) const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    outRay = cam->ScreenPointToRay(screen);
    int mask = 0;
    // The cat world wins if both flags are up.
    if (catSceneActive) mask = catSceneLayerMask;
    else if (crowSceneActive) mask = crowSceneLayerMask;
    else return false;
    // The 2D cast uses just x and y of the camera ray, with 100 as its distance limit.
    outHit = engine::Physics2D::RayCast2D({outRay.origin.x, outRay.origin.y}, {outRay.direction.x, outRay.direction.y}, 100, mask);
    return true;
}

// Works on a local ray and hit, so asking does not disturb the results OnFrame keeps. The test on
// the exclusive target has to stay in step with InvokeClickedOnSelectedObject, or the answer would
// differ from what a click does.
engine::RaycastHit2D SceneSelectionManager::ClickTargetAt(engine::Vec2 screen) {
    engine::Ray r;
    engine::RaycastHit2D hit;
    if (!CastAt(screen, r, hit) || !hit) return {};
    if (auto* only = exclusiveClickTarget.Get(); only && only->activeInHierarchy() && hit.gameObject() != only) return {};
    return hit;
}

void SceneSelectionManager::OnFrame() {
    if (engine::Input::GetMouseButtonUp(0)) {
        if (!playerInteractionAllowed) {
            if (auto* prompt = GameCinematicManager.Get()) prompt->ShowNoInteractionPrompt();
        } else {
            // A click that reaches an object and sets nothing going gets the muted ring: the
            // player sees the click was heard and refused, with no sound and nothing moving.
            const std::uint64_t before = engine::Activity::Stamp();
            // The order matters: when no cast was made, hit2D still holds the previous result, and
            // the short circuit keeps it from being used.
            const bool reached = CastUnderPointer() && hit2D;
            if (reached) InvokeClickedOnSelectedObject(hit2D);
            // An unchanged activity stamp means the click set nothing going. A click on empty
            // space has reached == false, so it is not refused and gets the normal ripple; a click
            // held back by exclusiveClickTarget counts as reached and gets the muted one if the
            // stamp stays the same.
            const bool refused = reached && engine::Activity::Stamp() == before;
            if (reached && !refused) ++answeredClicks_;
            if (auto* ripple = MouseEffectManager::instance.Get()) {
                if (refused) ripple->InstantiateMutedClickRippleAt(engine::Input::mousePosition());
                else ripple->InstantiateCursorClickRippleAt(engine::Input::mousePosition());
            }
        }
    }
    // CastUnderPointer is also true over empty space, so the carried item can receive a right
    // click with an empty hit.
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
    // An object without IMouseClickActions is still logged here, but nothing is called on it.
    engine::Log::Info("SceneSelectionManager, object click with name: {0}", go->name());
    if (auto* clickable = go->GetComponent<IMouseClickActions>()) clickable->OnMouseClickObject(hit);
}

// The receiver is the carried item, not the object under the pointer; that one is only passed
// along as the hit. Nothing happens unless inventoryIsFull is set and inventoryObject still
// resolves.
void SceneSelectionManager::IvokeRightClickedOnSelectedObject(engine::RaycastHit2D hit) {
    if (hit) engine::Log::Info("SceneSelectionManager, Right Clicked! name: {0}", hit.gameObject()->name());
    auto* inv = inventoryActions.Get();
    if (!inv || !inv->inventoryIsFull) return;
    if (auto* carried = inv->inventoryObject.Get())
        if (auto* clickable = carried->GetComponent<IMouseClickActions>()) clickable->OnMouseRightClickObject(hit);
}

// PlayerInteractionAllowed is bound as a property so that writes pass through the setter and move
// the bars. The world flags are plain fields, so writing one through reflection leaves the other
// as it is.
void SceneSelectionManager::Reflect(engine::Reflector<SceneSelectionManager>& r) {
    r.Field("inventoryActions", &SceneSelectionManager::inventoryActions)
        .Field("CinematicUIManager", &SceneSelectionManager::CinematicUIManager)
        .Field("GameCinematicManager", &SceneSelectionManager::GameCinematicManager)
        .Property<bool>("PlayerInteractionAllowed", &SceneSelectionManager::PlayerInteractionAllowed,
                        &SceneSelectionManager::PlayerInteractionAllowed)
        .Field("catSceneActive", &SceneSelectionManager::catSceneActive)
        .Field("crowSceneActive", &SceneSelectionManager::crowSceneActive)
        .Field("exclusiveClickTarget", &SceneSelectionManager::exclusiveClickTarget)
        .ReadOnly("answeredClicks", &SceneSelectionManager::answeredClicks)
        .Method("transitionCatToCrow", &SceneSelectionManager::transitionCatToCrow)
        .Method("transitionCrowToCat", &SceneSelectionManager::transitionCrowToCat);
}

}  // namespace game
