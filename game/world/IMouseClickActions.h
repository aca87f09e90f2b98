#pragma once
// The interfaces of clickable, hoverable and switch-aware objects. The pointer dispatcher
// (SceneSelectionManager) finds them on the hit object by type; level code only implements them.

#include "engine/physics/Physics2D.h"

namespace game {

struct IMouseClickActions {
    virtual ~IMouseClickActions() = default;
    /// Left-clicked in the active world.
    virtual void OnMouseClickObject(engine::RaycastHit2D hit) = 0;
    /// A right click while this object is the carried item; `hit` is what the click hit (may be
    /// empty). Only carried items answer it, so the default does nothing.
    virtual void OnMouseRightClickObject(engine::RaycastHit2D /*hit*/) {}
};

/// A press handler, declared for future use; nothing calls it.
struct IMouseClickActionsExtended {
    virtual ~IMouseClickActionsExtended() = default;
    virtual void OnMouseClickDownObject(engine::RaycastHit2D hit) = 0;
};

struct IMouseHoverActions {
    virtual ~IMouseHoverActions() = default;
    virtual void OnMouseOverObject() = 0;
    virtual void OnMouseEnterObject() {}
    virtual void OnMouseExitObject() {}
};

/// A level's puzzle manager hears about switches that level code started.
struct ISceneSwitchActions {
    virtual ~ISceneSwitchActions() = default;
    virtual void OnCatToCrowSwitch() = 0;
    virtual void OnCrowToCatSwitch() = 0;
};

}  // namespace game
