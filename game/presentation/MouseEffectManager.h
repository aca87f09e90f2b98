#pragma once
// Spawns the click ripple where the player clicks (called by the pointer dispatcher for every
// accepted primary click), or its muted form where a click reached an object that did nothing.
// The ripple templates remove themselves when their particles end.
// Authored: outwardClickRipple, mutedClickRipple (none: a refused click shows nothing).

#include "engine/content/AssetDatabase.h"
#include "engine/object/Component.h"

namespace game {

class MouseEffectManager : public engine::Component {
public:
    static inline engine::Ref<MouseEffectManager> instance;

    void OnFirstEnabled() override { instance = this; }
    void InstantiateCursorClickRippleAt(engine::Vec3 screenPos);
    /// The muted ring, for a click that reached an object and changed nothing.
    void InstantiateMutedClickRippleAt(engine::Vec3 screenPos);
    engine::Vec3 ScreenPosToWorldPosAndResetZ(engine::Vec3 screenPos) const;

    engine::Ref<engine::ObjectTemplate> outwardClickRipple;
    engine::Ref<engine::ObjectTemplate> mutedClickRipple;

    static void Reflect(engine::Reflector<MouseEffectManager>& r);

private:
    void RippleAt(engine::ObjectTemplate* tpl, engine::Vec3 screenPos);
};

/// Keeps its object at the pointer's world position (z = 0), every frame.
class LogicCursorRipple : public engine::Component {
public:
    void OnFrame() override;
};

}  // namespace game
