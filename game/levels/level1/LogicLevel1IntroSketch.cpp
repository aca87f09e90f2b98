#include "game/levels/level1/LogicLevel1IntroSketch.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level1/Level1CameraDirector.h"

namespace game {

void LogicLevel1IntroSketch::OnStarted() {
    // Closed until the delay is over: with the gate left open an early click starts the dissolve,
    // the timer below then reopens the gate mid-dissolve and a second click plays the intro twice.
    Staging::AllowInteraction(false);
    WaitAndThenDo(kAnswerDelay, [this] {
        if (dissolving_) return;  // the dissolve keeps the gate closed until the intro gives control back
        Staging::AllowInteraction(true);
    });
}

engine::SpriteRenderer* LogicLevel1IntroSketch::DissolveSprite() const {
    return SketchSprites.size() < 2 ? nullptr : SketchSprites[1].Get();
}

void LogicLevel1IntroSketch::OnMouseClickObject(engine::RaycastHit2D) {
    if (dissolving_) return;  // one dissolve, one intro
    dissolving_ = true;
    Staging::AllowInteraction(false);
    engine::SpriteRenderer* dissolve = DissolveSprite();
    if (auto* m = dissolve ? dissolve->material() : nullptr) m->SetFloat("_GrayScale", 30);
    WaitAndThenDo(1, [this] {
        if (auto fade = Staging::FadeSpriteAlpha(SketchSprite.Get(), 1, 0, 14)) fade.SetEase(engine::Ease::OutBack);
    });
    engine::Ref<LogicLevel1IntroSketch> self(this);
    if (auto threshold = Staging::TweenMaterialFloat(dissolve, "_Threshold", 0, 1, kDissolveSeconds)) {
        threshold.SetEase(engine::Ease::OutBack).OnComplete([self] {
            if (auto* s = self.Get()) s->Dissolved();
        });
    } else {
        // Without its dissolve sprite the sketch still hands over, or the level could never start.
        WaitAndThenDo(kDissolveSeconds, [this] { Dissolved(); });
    }
}

void LogicLevel1IntroSketch::Dissolved() {
    if (auto* intro = Level1IntroInstance.Get()) {
        intro->enabled(true);
        intro->StartCameraDirection();
    }
    if (auto* director = Level1CameraDirector::Instance.Get()) director->SketchDissolved();
    gameObject().SetActive(false);
}

void LogicLevel1IntroSketch::Reflect(engine::Reflector<LogicLevel1IntroSketch>& r) {
    r.Field("Level1IntroInstance", &LogicLevel1IntroSketch::Level1IntroInstance)
        .Field("SketchSprite", &LogicLevel1IntroSketch::SketchSprite)
        .Field("SketchSprites", &LogicLevel1IntroSketch::SketchSprites);
}

}  // namespace game
