#include "game/levels/level2/Level2ZeriInteractions.h"

#include "engine/camera/CameraComponents.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Material.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level2/Level2CameraDirector.h"
#include "game/levels/level2/Level2SFXFunctions.h"
#include "game/world/SceneSelectionManager.h"

#include <cmath>

namespace game {

namespace {
// The part whose light starts out: it is drawn lit in the picture, the others come up with the clicks.
constexpr std::size_t kUnlitPart = 7;
}

int Level2ZeriInteractions::LightLevel(float transparency) {
    // A hair below each step: n / 5 × 5 computed in floats must count as n, never n + 1.
    return static_cast<int>(std::ceil(transparency * kLevels - 1e-4f));
}

// The parts are drawn lit and their materials start at full strength: without this she would
// glow before the storm, until her first click.
void Level2ZeriInteractions::OnCreated() { SetLight(ZeriTransparency); }

void Level2ZeriInteractions::OnEnabled() {
    if (IntroFinished) return;
    if (auto* monster = MonsterAnimator.Get()) monster->SetTrigger("Reach");
    Level2SFXFunctions::PlaySound(&Level2SFXFunctions::PlayMonsterBreath);
    FadeFrom(static_cast<float>(NumberOfInteractions) / kLevels, 0);
    if (LitZeriSpriteRenderer.size() > kUnlitPart)
        if (auto* part = LitZeriSpriteRenderer[kUnlitPart].Get())
            if (auto* m = part->material()) {
                engine::Color c = part->color();
                c.a = 0;
                m->color(c);
            }
}

void Level2ZeriInteractions::OnLateFrame() {
    if (IntroFinished) return;
    NumberOfInteractions = LightLevel(ZeriTransparency);
    if (NumberOfInteractions > 0) SetLight(ZeriTransparency);
}

void Level2ZeriInteractions::OnMouseClickObject(engine::RaycastHit2D) {
    // The dispatcher reaches disabled components too: Zeri answers only while this is switched on
    // (after the zoom back to her, and again after the balloons).
    if (!enabled()) return;
    if (IntroFinished) {
        Conclusion();
        return;
    }
    if (NumberOfInteractions >= kLevels) return;
    LightUp();
}

void Level2ZeriInteractions::LightUp() {
    TransparencyTween.Kill();
    const int n = ++NumberOfInteractions;
    if (n < kLevels) Level2SFXFunctions::PlaySound(&Level2SFXFunctions::PlayBalloonIgnition);
    const float light = static_cast<float>(n) / kLevels;
    SetLight(light);
    if (n == kLevels) {
        FifthClick();
        return;
    }
    FadeFrom(light, kFadeSecondsPerLevel * static_cast<float>(n));
}

void Level2ZeriInteractions::FadeFrom(float light, float seconds) {
    ZeriTransparency = light;
    engine::Ref<Level2ZeriInteractions> self(this);
    TransparencyTween = engine::Tweens::Float(
        *this, [self] { return self.Get() ? self->ZeriTransparency : 0.f; },
        [self](float v) {
            if (auto* s = self.Get()) s->ZeriTransparency = v;
        },
        0, seconds);
}

void Level2ZeriInteractions::FifthClick() {
    Level2SFXFunctions::PlaySound(&Level2SFXFunctions::PlayBalloonLit);
    if (auto* director = Level2CameraDirector::Instance.Get()) director->IntroInteractionCompleted();
    if (auto* ssm = SceneSelectionManager::instance.Get()) ssm->PlayerInteractionAllowed(false);
    if (auto* monster = MonsterAnimator.Get()) monster->SetTrigger("Reach");
    engine::CameraShakeComponent::ShakeOnce("crow_camera", 1, 20, 0, 1);
    if (auto* c = ZeriCollider.Get()) c->enabled(false);
    engine::Cursor::visible(false);
    IntroFinished = true;
    enabled(false);
}

void Level2ZeriInteractions::Conclusion() {
    // One conclusion: a second click would save again and ask the loader for a second level end.
    if (ConclusionStarted) return;
    ConclusionStarted = true;
    if (auto* zeri = ZeriAnimator.Get()) zeri->SetTrigger("Conclusion");
    if (auto* balloons = BalloonParticles.Get()) balloons->Stop();
    WaitAndThenDo(kConclusionSeconds, [this] { Staging::EndLevel(LevelEndEvent.Get()); });
}

void Level2ZeriInteractions::SetLight(float alpha) {
    for (auto& ref : LitZeriSpriteRenderer) {
        auto* part = ref.Get();
        auto* m = part ? part->material() : nullptr;
        if (!m) continue;
        engine::Color c = part->color();
        c.a = alpha;
        m->color(c);
    }
}

void Level2ZeriInteractions::Reflect(engine::Reflector<Level2ZeriInteractions>& r) {
    using C = Level2ZeriInteractions;
    r.Field("BalloonParticles", &C::BalloonParticles)
        .Field("LevelEndEvent", &C::LevelEndEvent)
        .Field("ZeriCollider", &C::ZeriCollider)
        .Field("MonsterAnimator", &C::MonsterAnimator)
        .Field("ZeriAnimator", &C::ZeriAnimator)
        .Field("LitZeriSpriteRenderer", &C::LitZeriSpriteRenderer)
        .Field("NumberOfInteractions", &C::NumberOfInteractions)
        .Field("ZeriTransparency", &C::ZeriTransparency)
        .Field("IntroFinished", &C::IntroFinished)
        .Field("ConclusionStarted", &C::ConclusionStarted);
}

}  // namespace game
