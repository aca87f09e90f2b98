#pragma once
// Base of the game's staging components: delayed calls on the scaled clock (they stop, uncalled,
// when the object is deactivated or destroyed) and layer changes on an object with all its
// descendants. Each derived component has its own exclusivity flag.

#include "engine/object/Component.h"

#include <functional>
#include <string>

namespace game {

class ExtendedBehavior : public engine::Component {
public:
    /// Calls `action` once after `seconds` of scaled time (0: on a later frame). No handle, no cancel.
    void WaitAndThenDo(float seconds, std::function<void()> action);
    /// As WaitAndThenDo, but dropped while an earlier exclusive wait of this component is pending.
    void WaitExclusiveAndThenDo(float seconds, std::function<void()> action);

    /// Local rotation identity, local position 0, local scale 1.
    static void resetTransform(engine::GameObject* obj);
    /// Moves the object and all its descendants to the layer "HIDDEN".
    static void hideObject(engine::GameObject* obj);
    /// Moves the object and all its descendants, inactive ones too, to the named layer.
    static void setObjectAndChildsLayer(engine::GameObject* obj, const std::string& layerMaskName);
    /// Sets the sorting layer of every sprite renderer in the object and its descendants.
    static void setObjectAndChildsSortingLayer(engine::GameObject* obj, const std::string& sortingLayerName);

    bool waitExecuting() const { return isWaitExecuting; }

private:
    engine::Routine WaitRoutine(float seconds, std::function<void()> action);
    engine::Routine WaitExclusiveRoutine(float seconds, std::function<void()> action);
    bool isWaitExecuting = false;
};

}  // namespace game
