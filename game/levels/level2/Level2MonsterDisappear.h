#pragma once
// The ink monster's end, staged from the moment the third balloon is lit: the monster and the
// door and right ink fade (3 s), lightning at 7 and 9 s, at 8 s a long shake with the bloom
// swelling to 17 over 3 s, and a third lightning when it is full. MonsterDisappearEnd (23 s on)
// lets the balloons rise, the bloom sink back, the rain die away over 15 s (then the storm's
// sound stops) and, 3 s later, the ink round Zeri and on the left go too.
// Authored: MyPostProcessVolume (its bloom is switched on at 0 when first enabled), BalloonParticles,
// MonsterAnimator, DoorInkAnimator, ZeriInkAnimator, LeftInkAnimator, RightInkAnimator, Rain, FlashingDuration.

#include "engine/anim/AnimatorComponent.h"
#include "engine/render/ParticleComponent.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/tween/Tween.h"
#include "game/world/ExtendedBehavior.h"

namespace game {

class Level2MonsterDisappear : public ExtendedBehavior {
public:
    /// Set when created.
    static inline engine::Ref<Level2MonsterDisappear> Instance;

    // Seconds from MonsterDisappearStart.
    static constexpr float kFadeAt = 3;
    static constexpr float kFirstLightningAt = 7;
    static constexpr float kBloomAt = 8;
    static constexpr float kSecondLightningAt = 9;
    static constexpr float kBloomSeconds = 3;
    static constexpr float kBloomIntensity = 17;
    /// Seconds of the rain's dying away, and from the end's start to the last inks' fading.
    static constexpr float kRainFadeSeconds = 15;
    static constexpr float kLastInkDelay = 3;

    void OnCreated() override;
    void OnFirstEnabled() override;
    void MonsterDisappearStart();
    void MonsterDisappearEnd();

    engine::Ref<engine::PostProcessVolume> MyPostProcessVolume;
    engine::Ref<engine::GameObject> BalloonParticles;
    engine::Ref<engine::AnimatorComponent> MonsterAnimator;
    engine::Ref<engine::AnimatorComponent> DoorInkAnimator;
    engine::Ref<engine::AnimatorComponent> ZeriInkAnimator;
    engine::Ref<engine::AnimatorComponent> LeftInkAnimator;
    engine::Ref<engine::AnimatorComponent> RightInkAnimator;
    engine::Ref<engine::ParticleEmitter> Rain;
    engine::Tween BloomTween;
    float FlashingDuration = 0.08f;

    /// The bloom's intensity now (0 without a volume).
    float BloomIntensity() const;

    static void Reflect(engine::Reflector<Level2MonsterDisappear>& r);

private:
    engine::Routine Lightning();
    void Flash();
    engine::EffectSettings* Bloom() const;
    void BloomIntensity(float value);
};

}  // namespace game
