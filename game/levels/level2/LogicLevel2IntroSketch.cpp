#include "game/levels/level2/LogicLevel2IntroSketch.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level2/Level2LogicMusic.h"
#include "game/world/SceneSelectionManager.h"

namespace game {

void LogicLevel2IntroSketch::OnFirstEnabled() {
    WaitAndThenDo(kAnswerDelay, [this] {
        if (clicked) return;
        // With the gate open the whole graveyard would answer too: Zeri's light counted before her
        // turn, the candles calling the cat before the storm. The sketch alone answers until the
        // intro has run.
        if (auto* ssm = SceneSelectionManager::instance.Get()) ssm->AnswerOnly(&gameObject());
        Staging::AllowInteraction(true);
    });
}

void LogicLevel2IntroSketch::OnMouseClickObject(engine::RaycastHit2D) {
    if (clicked) return;  // one dissolve, one storm
    clicked = true;
    if (auto* music = Level2LogicMusic::Instance.Get()) music->ChangeLoopToMusic();
    Staging::AllowInteraction(false);
    if (auto* ssm = SceneSelectionManager::instance.Get()) ssm->AnswerOnly(nullptr);
    engine::SpriteRenderer* dissolve = SketchSpriteRenderers.empty() ? nullptr : SketchSpriteRenderers[0].Get();
    engine::Ref<LogicLevel2IntroSketch> self(this);
    if (auto done = Staging::DissolveSketch(dissolve, SketchSpriteRenderer.Get(), kDissolveSeconds)) {
        done.OnComplete([self] {
            if (auto* s = self.Get()) s->Dissolved();
        });
    } else {
        // Without its sprites the sketch still hands over, or the level could never start.
        WaitAndThenDo(kDissolveSeconds, [this] { Dissolved(); });
    }
}

void LogicLevel2IntroSketch::Dissolved() {
    if (auto* intro = Level2IntroInstance.Get()) intro->StartRain();
    gameObject().SetActive(false);
}

void LogicLevel2IntroSketch::Reflect(engine::Reflector<LogicLevel2IntroSketch>& r) {
    using C = LogicLevel2IntroSketch;
    r.Field("Level2IntroInstance", &C::Level2IntroInstance)
        .Field("SketchAnimator", &C::SketchAnimator)
        .Field("SketchSpriteRenderer", &C::SketchSpriteRenderer)
        .Field("SketchFinalSprite", &C::SketchFinalSprite)
        .Field("SketchSpriteRenderers", &C::SketchSpriteRenderers)
        .Field("clicked", &C::clicked);
}

}  // namespace game
