#pragma once
// Glow colour components. ColorBlender blends the glow colour of a sprite's glow from one colour
// to another with blendable tweens (several add up) and reports every intermediate colour.
// GlowColorRandomizer gives the glow a random colour and brightness each time it is enabled.
// TestGlowBehaviour cycles a glow through its settings (a development aid).
// Authored: ColorBlender.glowEffect.

#include "engine/render/SpriteRenderer.h"
#include "game/world/ExtendedBehavior.h"

#include <functional>

namespace game {

class ColorBlender : public engine::Component {
public:
    void OnFirstEnabled() override;
    void SetObjectGlow(engine::Color fromColor, engine::Color toColor, float duration,
                       std::function<void(engine::Color)> objectColorSetter, std::function<void()> onComplete);

    engine::Ref<engine::SpriteGlowComponent> glowEffect;
    /// The glow's shared material, looked up when first enabled (its colour is what blends).
    engine::Ref<engine::SpriteGlowComponent> baseMaterial;

    static void Reflect(engine::Reflector<ColorBlender>& r);
};

class GlowColorRandomizer : public engine::Component {
public:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::SpriteGlowComponent> glowEffect;
};

class TestGlowBehaviour : public ExtendedBehavior {
public:
    void OnFirstEnabled() override { StartRoutine(Cycle()); }

private:
    engine::Routine Cycle();
};

/// A colour from hue, saturation and value, each 0..1 (alpha 1).
engine::Color ColorFromHSV(float h, float s, float v);

}  // namespace game
