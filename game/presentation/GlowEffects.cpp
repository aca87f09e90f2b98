/*
 * Changes the colour, brightness and outline of sprite glows, by tween, at random or on a fixed
 * timetable. The random part draws hue, saturation and value from one shared generator and
 * converts them to RGB. Code that runs after a delay reaches the glow through a handle, since the
 * glow may be destroyed in the meantime.
 */
#include "game/presentation/GlowEffects.h"

#include "engine/object/World.h"
#include "engine/reflect/Reflector.h"
#include "engine/tween/TweenSystem.h"

#include <cmath>
#include <random>

namespace game {
namespace {
// Seeded once, on first use, and then shared by every draw in this file.
std::mt19937& Rng() {
    static std::mt19937 rng(std::random_device{}());
    return rng;
}
float Random01() { return std::uniform_real_distribution<float>(0.f, 1.f)(Rng()); }
}  // namespace

engine::Color ColorFromHSV(float h, float s, float v) {
    float r = v, g = v, b = v;
    if (s > 0) {
        // The hue is split into six sectors, and f is the position within one. Hue 0.25 with s = v
        // = 1 gives hh = 1.5, i = 1 and f = 0.5, so q = 0.5 and the result is (0.5, 1, 0). A hue
        // of 1 wraps round to 0. With zero saturation this is skipped and the colour is the grey
        // v.
        float hh = std::fmod(h, 1.f) * 6.f;
        int i = static_cast<int>(hh);
        float f = hh - static_cast<float>(i);
        float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
        switch (i % 6) {
            case 0: r = v; g = t; b = p; break;
            case 1: r = q; g = v; b = p; break;
            case 2: r = p; g = v; b = t; break;
            case 3: r = p; g = q; b = v; break;
            case 4: r = t; g = p; b = v; break;
            default: r = v; g = p; b = q; break;
        }
    }
    return {r, g, b, 1};
}

// Copied once: assigning glowEffect later does not change which glow is blended.
void ColorBlender::OnFirstEnabled() { baseMaterial = glowEffect; }

void ColorBlender::SetObjectGlow(engine::Color fromColor, engine::Color toColor, float duration,
                                 std::function<void(engine::Color)> objectColorSetter, std::function<void()> onComplete) {
    auto* glow = baseMaterial.Get();
    if (!glow) {
        // Without a glow, which includes a call before the first enable, the blend counts as
        // finished at once, so a caller waiting on onComplete is not left hanging.
        if (onComplete) onComplete();
        return;
    }
    glow->glowColor(fromColor);
    engine::Ref<engine::SpriteGlowComponent> ref(glow);
    engine::Accessor<engine::Color> colour{
        [ref] { return ref ? ref->glowColor() : engine::Color{}; },
        [ref](engine::Color c) {
            if (auto* g = ref.Get()) g->glowColor(c);
        }};
    engine::Tweens::Manager()
        .BlendableTo(colour, toColor, duration, engine::Tweens::Target(*glow))
        .OnUpdate([ref, objectColorSetter] {
            // Reports the colour read back from the glow, so with several blends running the
            // setter receives their combined result.
            if (auto* g = ref.Get())
                if (objectColorSetter) objectColorSetter(g->glowColor());
        })
        .OnComplete(std::move(onComplete));
}

void ColorBlender::Reflect(engine::Reflector<ColorBlender>& r) { r.Field("glowEffect", &ColorBlender::glowEffect); }

void GlowColorRandomizer::OnCreated() { glowEffect = GetComponent<engine::SpriteGlowComponent>(); }

void GlowColorRandomizer::OnEnabled() {
    auto* glow = glowEffect.Get();
    if (!glow) return;
    glow->enabled(true);
    glow->glowColor(ColorFromHSV(Random01(), Random01(), Random01()));
    // Random01 stays below 1, so the brightness runs from 2 up to, but not including, 4.
    glow->glowBrightness = 2.f + 2.f * Random01();
}

void GlowColorRandomizer::OnDisabled() {
    if (auto* glow = glowEffect.Get()) glow->enabled(false);
}

// Changes one setting every half second and removes the glow it added after eight waits, 4 s in
// total. The handle is tested after each wait.
engine::Routine TestGlowBehaviour::Cycle() {
    auto* glow = gameObject().AddComponent<engine::SpriteGlowComponent>();
    engine::Ref<engine::SpriteGlowComponent> ref(glow);
    co_await engine::Seconds{0.5f};
    if (ref) ref->enabled(false);
    co_await engine::Seconds{0.5f};
    if (ref) ref->enabled(true);
    co_await engine::Seconds{0.5f};
    if (ref) ref->outlineWidth = 5;
    co_await engine::Seconds{0.5f};
    if (ref) ref->drawOutside = true;
    co_await engine::Seconds{0.5f};
    if (ref) ref->drawOutside = false;
    co_await engine::Seconds{0.5f};
    if (ref) ref->glowColor({1, 0, 0, 1});
    co_await engine::Seconds{0.5f};
    if (ref) ref->glowBrightness = 1.5f;
    co_await engine::Seconds{0.5f};
    if (auto* g = ref.Get()) gameObject().world().Destroy(g);
}

}  // namespace game
