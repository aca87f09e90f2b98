#pragma once
// Zeri in the storm: disabled until the camera has zoomed back to her and the monster, then the
// monster reaches for her and her light (0 to 5) fades with time. Each click raises it one level
// and starts a slower fade (a level of n lasts 5 n s); the fifth, given while the fading light
// still counts 4, finishes the intro. Enabled again after the balloons, a click on her starts the
// conclusion: 40 s later the level is saved and ends. Clicks on her while the component is
// disabled do nothing, and the conclusion runs once.
// Authored: BalloonParticles, LevelEndEvent, ZeriCollider, MonsterAnimator ("Reach"), ZeriAnimator
// ("Conclusion"), LitZeriSpriteRenderer (at least 8; their material colour's alpha is the light).

#include "engine/anim/AnimatorComponent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/world/EndOfLevelEvent.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

#include <vector>

namespace game {

class Level2ZeriInteractions : public ExtendedBehavior, public IMouseClickActions {
public:
    /// Light levels: the fifth click finishes the intro.
    static constexpr int kLevels = 5;
    /// Seconds each level of light adds to the fade (a light of n fades over 5 n s).
    static constexpr float kFadeSecondsPerLevel = 5;
    /// Seconds from the conclusion's click to the level's end.
    static constexpr float kConclusionSeconds = 40;

    /// Her parts show the light she has (none) until she is lit.
    void OnCreated() override;
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::ParticleEmitter> BalloonParticles;
    engine::Ref<EndOfLevelEvent> LevelEndEvent;
    engine::Ref<engine::BoxCollider2D> ZeriCollider;
    engine::Ref<engine::AnimatorComponent> MonsterAnimator;
    engine::Ref<engine::AnimatorComponent> ZeriAnimator;
    std::vector<engine::Ref<engine::SpriteRenderer>> LitZeriSpriteRenderer;
    /// Current light level, 0 to 5.
    int NumberOfInteractions = 0;
    /// Current light, 0 to 1.
    float ZeriTransparency = 0;
    engine::Tween TransparencyTween;
    /// False until the fifth click.
    bool IntroFinished = false;
    /// The conclusion's click has been taken.
    bool ConclusionStarted = false;

    static void Reflect(engine::Reflector<Level2ZeriInteractions>& r);

    /// The light level a light counts as: ceiling(light × 5).
    static int LightLevel(float transparency);

private:
    void LightUp();
    void FifthClick();
    void Conclusion();
    /// The material colour of every lit part: its sprite colour with `alpha`.
    void SetLight(float alpha);
    void FadeFrom(float light, float seconds);
};

}  // namespace game
