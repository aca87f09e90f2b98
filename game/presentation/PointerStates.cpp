/*
 * Chooses the cursor image each frame and sets it when it differs from the current one. OnFrame
 * asks wanted(), which tests the interaction gate, then a full inventory, then the object under
 * the pointer, and returns at the first that decides. OnDisabled puts the scene's image back,
 * because OnFrame no longer will.
 */
#include "game/presentation/PointerStates.h"

#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/reflect/Reflector.h"
#include "engine/runtime/Screen.h"
#include "game/world/IMouseClickActions.h"
#include "game/world/SceneSelectionManager.h"

namespace game {

std::string PointerStates::SceneCursor() const {
    // The initializer is kept once found; while the reference is empty, each call searches the
    // world again.
    if (!init_) init_ = gameObject().world().FindObjectOfType<SceneInitializer>();
    auto* init = init_.Get();
    return init ? init->mouseCursor : std::string();
}

std::string PointerStates::wanted() const {
    const std::string own = SceneCursor();
    auto* ssm = SceneSelectionManager::instance.Get();
    // An empty scene image also ends the choice here, and OnFrame then leaves the cursor alone,
    // hover and carry images included.
    if (own.empty() || !ssm || !ssm->PlayerInteractionAllowed()) return own;
    // Tested before the cast, so a carried item keeps carryCursor even over a clickable object.
    if (auto* inv = ssm->inventoryActions.Get(); inv && inv->inventoryIsFull) return carryCursor;
    const engine::Vec3 p = engine::Input::mousePosition();
    if (engine::RaycastHit2D hit = ssm->ClickTargetAt({p.x, p.y}); hit && hit.gameObject()->GetComponent<IMouseClickActions>())
        return overCursor;
    return own;
}

std::string PointerStates::image() const { return engine::Cursor::image(); }

void PointerStates::OnFrame() {
    // Set only on a change: each set makes a new system cursor from its file.
    if (const std::string w = wanted(); !w.empty() && w != engine::Cursor::image())
        engine::Cursor::SetCursor(w, SceneInitializer::kHotSpot);
}

void PointerStates::OnDisabled() {
    if (const std::string own = SceneCursor(); !own.empty() && own != engine::Cursor::image())
        engine::Cursor::SetCursor(own, SceneInitializer::kHotSpot);
}

void PointerStates::Reflect(engine::Reflector<PointerStates>& r) {
    r.Field("overCursor", &PointerStates::overCursor)
        .Field("carryCursor", &PointerStates::carryCursor)
        .ReadOnly("wanted", &PointerStates::wanted)
        .ReadOnly("image", &PointerStates::image);
}

}  // namespace game
