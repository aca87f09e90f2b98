#include "game/levels/level1/LogicLevel1IntroSketch.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level1/Level1CameraDirector.h"

namespace game {

void LogicLevel1IntroSketch::OnStarted() {
    // Closed until the delay is over, or an early click would start the dissolve under the player.
    Staging::AllowInteraction(false);
    IntroSketch::OnStarted();
}

void LogicLevel1IntroSketch::StartIntro() {
    engine::SpriteRenderer* dissolve = Sprite(1);
    if (auto* m = dissolve ? dissolve->material() : nullptr) m->SetFloat("_GrayScale", 30);
    WaitAndThenDo(1, [this] {
        if (auto fade = Staging::FadeSpriteAlpha(SketchSprite.Get(), 1, 0, 14)) fade.SetEase(engine::Ease::OutBack);
    });
    if (auto threshold = Staging::TweenMaterialFloat(dissolve, "_Threshold", 0, 1, kDissolveSeconds))
        threshold.SetEase(engine::Ease::OutBack).OnComplete(Staging::Guarded(this, [this] { Dissolved(); }));
    else
        // Without its dissolve sprite the sketch still hands over, or the level could never start.
        WaitAndThenDo(kDissolveSeconds, [this] { Dissolved(); });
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
        .Field("SketchSprite", &LogicLevel1IntroSketch::SketchSprite);
}

}  // namespace game
