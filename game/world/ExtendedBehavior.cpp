/*
 * Runs delayed calls as coroutines and changes layers across an object tree. The public wait
 * methods only start a routine; the waiting and the exclusivity flag are handled inside it. The
 * static helpers throw AuthoringError for a null object instead of skipping it.
 */
#include "game/world/ExtendedBehavior.h"

#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/AuthoringError.h"
#include "game/world/SceneLayerNames.h"
#include "game/world/SceneObjectExtensions.h"

namespace game {

void ExtendedBehavior::WaitAndThenDo(float seconds, std::function<void()> action) {
    StartRoutine(WaitRoutine(seconds, std::move(action)));
}

void ExtendedBehavior::WaitExclusiveAndThenDo(float seconds, std::function<void()> action) {
    StartRoutine(WaitExclusiveRoutine(seconds, std::move(action)));
}

// The action is taken by value so that the coroutine frame owns it; a reference could dangle once
// the caller has returned.
engine::Routine ExtendedBehavior::WaitRoutine(float seconds, std::function<void()> action) {
    co_await engine::Seconds{seconds};
    if (action) action();
}

engine::Routine ExtendedBehavior::WaitExclusiveRoutine(float seconds, std::function<void()> action) {
    // A refused call is dropped, not queued: one made 1 second into a 3 second wait never runs its
    // action.
    if (isWaitExecuting) co_return;
    isWaitExecuting = true;
    // Cleared also when the wait is stopped by deactivation: a flag left set would refuse every
    // later call on this component for the rest of the scene.
    struct Clear {
        // Refers to the component's own member, so the component must outlive the coroutine frame.
        bool& flag;
        ~Clear() { flag = false; }
    } clear{isWaitExecuting};
    co_await engine::Seconds{seconds};
    // The flag is cleared after the action returns, so waitExecuting() still reads true inside it.
    if (action) action();
}

void ExtendedBehavior::resetTransform(engine::GameObject* obj) {
    if (!obj) throw AuthoringError("resetTransform: no object");
    obj->transform().Reset();
}

void ExtendedBehavior::hideObject(engine::GameObject* obj) { setObjectAndChildsLayer(obj, ToString(SceneLayerNames::HIDDEN)); }

void ExtendedBehavior::setObjectAndChildsLayer(engine::GameObject* obj, const std::string& layerMaskName) {
    if (!obj) throw AuthoringError("setObjectAndChildsLayer: no object");
    int layer = engine::Layers::NameToLayer(layerMaskName);
    // The name is checked before the walk starts, so an unknown layer leaves the whole tree
    // unchanged.
    if (layer < 0) throw AuthoringError("setObjectAndChildsLayer: no layer named '" + layerMaskName + "'");
    SceneObjectExtensions::RunOnChildrenRecursive(obj, [layer](engine::GameObject& o) { o.layer(layer); });
}

void ExtendedBehavior::setObjectAndChildsSortingLayer(engine::GameObject* obj, const std::string& sortingLayerName) {
    if (!obj) throw AuthoringError("setObjectAndChildsSortingLayer: no object");
    SceneObjectExtensions::RunOnChildrenRecursive(obj, [&](engine::GameObject& o) {
        // Objects without a sprite renderer are passed over, but their descendants are still
        // visited.
        if (auto* sprite = o.GetComponent<engine::SpriteRenderer>()) sprite->sortingLayerName(sortingLayerName);
    });
}

}  // namespace game
