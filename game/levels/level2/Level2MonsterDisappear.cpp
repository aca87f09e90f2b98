/*
 * Stages the monster's end in two calls. MonsterDisappearStart sets up fades, flashes and the
 * bloom's swell on delays that all count from that call; MonsterDisappearEnd takes the bloom back
 * and lets the rain die away. BloomTween links them: the swell creates it and the end plays the
 * same tween in reverse, so the end has to come after the swell has begun. Each flash is a
 * Lightning coroutine that works through Level2Intro::SetMaxLuminance.
 */
#include "game/levels/level2/Level2MonsterDisappear.h"

#include "engine/camera/CameraComponents.h"
#include "engine/reflect/Reflector.h"
#include "engine/tween/TweenSystem.h"
#include "game/levels/level2/Level2Intro.h"
#include "game/levels/level2/Level2SFXFunctions.h"

#include <cmath>

namespace game {

void Level2MonsterDisappear::OnCreated() { Instance = this; }

void Level2MonsterDisappear::OnFirstEnabled() {
    // The intensity is set to 0 before the effect is enabled, so switching it on adds no glow.
    if (auto* bloom = Bloom()) {
        bloom->SetFloat("intensity", 0);
        bloom->enabled = true;
    }
}

// Looks the settings up at each call instead of keeping a pointer, and gives null without a
// volume, which the callers test for.
engine::EffectSettings* Level2MonsterDisappear::Bloom() const {
    auto* volume = MyPostProcessVolume.Get();
    return volume ? &volume->profile().GetSettings("Bloom") : nullptr;
}

float Level2MonsterDisappear::BloomIntensity() const {
    auto* bloom = Bloom();
    return bloom ? bloom->GetFloat("intensity") : 0.f;
}

void Level2MonsterDisappear::BloomIntensity(float value) {
    if (auto* bloom = Bloom()) bloom->SetFloat("intensity", value);
}

void Level2MonsterDisappear::MonsterDisappearStart() {
    WaitAndThenDo(kFadeAt, [this] {
        for (auto* a : {MonsterAnimator.Get(), DoorInkAnimator.Get(), RightInkAnimator.Get()})
            if (a) a->SetTrigger("Disappear");
    });
    WaitAndThenDo(kFirstLightningAt, [this] { Flash(); });
    // The swell starts at 8 s and lasts 3 s, so its OnComplete flash comes at about 11 s, after
    // those at 7 and 9 s.
    WaitAndThenDo(kBloomAt, [this] {
        engine::CameraShakeComponent::ShakeOnce("crow_camera", 1.5f, 30, 0, 15);
        // Sets the swell's starting point, which is also the value the reversed tween sinks back
        // to.
        BloomIntensity(0);
        engine::Ref<Level2MonsterDisappear> self(this);
        // Auto-kill is off so that the finished tween is still there for MonsterDisappearEnd to
        // reverse.
        BloomTween = engine::Tweens::Float(
                         *this, [self] { return self.Get() ? self->BloomIntensity() : 0.f; },
                         [self](float v) {
                             if (auto* s = self.Get()) s->BloomIntensity(v);
                         },
                         kBloomIntensity, kBloomSeconds)
                         .SetEase(engine::Ease::OutCirc)
                         .SetAutoKill(false)
                         .OnComplete([self] {
                             if (auto* s = self.Get()) s->Flash();
                         });
    });
    WaitAndThenDo(kSecondLightningAt, [this] { Flash(); });
}

void Level2MonsterDisappear::Flash() { StartRoutine(Lightning()); }

// One call gives two strikes, on, off, on, off, over about 3 * 0.08 = 0.24 s by default. The last
// step is 0, so the exposure limit is not left at the flash value.
engine::Routine Level2MonsterDisappear::Lightning() {
    Level2Intro::SetMaxLuminance(MyPostProcessVolume.Get(), Level2Intro::kFlashLuminance);
    co_await engine::Seconds{FlashingDuration};
    Level2Intro::SetMaxLuminance(MyPostProcessVolume.Get(), 0);
    co_await engine::Seconds{FlashingDuration};
    Level2Intro::SetMaxLuminance(MyPostProcessVolume.Get(), Level2Intro::kFlashLuminance);
    co_await engine::Seconds{FlashingDuration};
    Level2Intro::SetMaxLuminance(MyPostProcessVolume.Get(), 0);
}

void Level2MonsterDisappear::MonsterDisappearEnd() {
    if (auto* balloons = BalloonParticles.Get()) balloons->SetActive(true);
    // Sinks back along the swell's own curve, 17 to 0 over 3 s.
    BloomTween.SetEase(engine::Ease::OutCirc);
    BloomTween.PlayBackwards();
    if (auto* rain = Rain.Get()) {
        engine::Ref<engine::ParticleEmitter> ref(rain);
        // Truncation turns a tweened value of 3.8 into 3 and anything between 0 and 1 into 0, so
        // the rate reaches 0 before the tween ends. The lambdas hold the emitter and not this
        // component, so the fade does not rely on this object.
        engine::Tweens::Float(
            *rain, [ref] { return ref.Get() ? ref->rateMultiplier() : 0.f; },
            [ref](float v) {
                // Whole steps: the rain thins by whole multiples of its rate, never a fraction of a drop.
                if (auto* r = ref.Get()) r->rateMultiplier(std::trunc(v));
            },
            0, kRainFadeSeconds)
            .SetEase(engine::Ease::OutCirc)
            .SetAutoKill(false)
            .OnComplete([ref] {
                if (auto* r = ref.Get()) r->Stop();
                // The sound stops here, not when the fade starts, so the storm is heard for as
                // long as the rain is thinning. This step does not need the emitter to still
                // exist.
                if (auto* sfx = Level2SFXFunctions::Instance.Get()) Level2SFXFunctions::Stop(sfx->ThunderRain);
            });
    }
    // Counted from the start of MonsterDisappearEnd, so this ink goes while the rain still has
    // about 12 of its 15 s to run.
    WaitAndThenDo(kLastInkDelay, [this] {
        for (auto* a : {ZeriInkAnimator.Get(), LeftInkAnimator.Get()})
            if (a) a->SetTrigger("Disappear");
    });
}

void Level2MonsterDisappear::Reflect(engine::Reflector<Level2MonsterDisappear>& r) {
    using C = Level2MonsterDisappear;
    r.Field("MyPostProcessVolume", &C::MyPostProcessVolume)
        .Field("BalloonParticles", &C::BalloonParticles)
        .Field("MonsterAnimator", &C::MonsterAnimator)
        .Field("DoorInkAnimator", &C::DoorInkAnimator)
        .Field("ZeriInkAnimator", &C::ZeriInkAnimator)
        .Field("LeftInkAnimator", &C::LeftInkAnimator)
        .Field("RightInkAnimator", &C::RightInkAnimator)
        .Field("Rain", &C::Rain)
        .Field("FlashingDuration", &C::FlashingDuration)
        .Method("MonsterDisappearStart", &C::MonsterDisappearStart)
        .Method("MonsterDisappearEnd", &C::MonsterDisappearEnd);
}

}  // namespace game
