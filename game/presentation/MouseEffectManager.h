#pragma once
// Spawns the click ripple where the player clicks (called by the pointer dispatcher for every
// accepted primary click). The ripple template removes itself when its particles end.
// Authored: outwardClickRipple.

#include "engine/content/AssetDatabase.h"
#include "engine/object/Component.h"

namespace game {

class MouseEffectManager : public engine::Component {
public:
    static inline engine::Ref<MouseEffectManager> instance;

    void OnFirstEnabled() override { instance = this; }
    void InstantiateCursorClickRippleAt(engine::Vec3 screenPos);
    engine::Vec3 ScreenPosToWorldPosAndResetZ(engine::Vec3 screenPos) const;

    engine::Ref<engine::ObjectTemplate> outwardClickRipple;

    static void Reflect(engine::Reflector<MouseEffectManager>& r);
};

/// Keeps its object at the pointer's world position (z = 0), every frame.
class LogicCursorRipple : public engine::Component {
public:
    void OnFrame() override;
};

}  // namespace game
