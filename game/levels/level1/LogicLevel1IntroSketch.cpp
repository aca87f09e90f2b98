#include "game/levels/level1/LogicLevel1IntroSketch.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/Material.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"
#include "game/levels/level1/ILevel1CameraDirector.h"
#include "game/world/SceneSelectionManager.h"

namespace game {

namespace {
void Gate(bool open) {
    if (auto* ssm = SceneSelectionManager::instance.Get()) ssm->PlayerInteractionAllowed(open);
}
}  // namespace

void LogicLevel1IntroSketch::OnStarted() {
    // Closed until the delay is over: with the gate left open an early click starts the dissolve,
    // the timer below then reopens the gate mid-dissolve and a second click plays the intro twice.
    engine::Cursor::visible(false);
    Gate(false);
    WaitAndThenDo(kAnswerDelay, [this] {
        if (dissolving_) return;  // the dissolve keeps the gate closed until the intro gives control back
        engine::Cursor::visible(true);
        Gate(true);
    });
}

engine::Material* LogicLevel1IntroSketch::DissolveMaterial() const {
    if (SketchSprites.size() < 2) return nullptr;
    auto* sprite = SketchSprites[1].Get();
    return sprite ? sprite->material() : nullptr;
}

void LogicLevel1IntroSketch::OnMouseClickObject(engine::RaycastHit2D) {
    if (dissolving_) return;  // one dissolve, one intro
    dissolving_ = true;
    engine::Cursor::visible(false);
    Gate(false);
    if (auto* m = DissolveMaterial()) m->SetFloat("_GrayScale", 30);
    WaitAndThenDo(1, [this] {
        auto* sprite = SketchSprite.Get();
        if (!sprite) return;
        engine::Ref<engine::SpriteRenderer> ref(sprite);
        auto alpha = [ref](float a) {
            if (auto* s = ref.Get()) {
                engine::Color c = s->color();
                c.a = a;
                s->color(c);
            }
        };
        alpha(1);
        engine::Tweens::Float(*sprite, [ref] { return ref.Get() ? ref->color().a : 0.f; }, alpha, 0, 14)
            .SetEase(engine::Ease::OutBack);
    });
    engine::Ref<LogicLevel1IntroSketch> self(this);
    auto* m = DissolveMaterial();
    if (m) m->SetFloat("_Threshold", 0);
    engine::Tweens::Float(
        *this, [self] { auto* s = self.Get(); auto* mat = s ? s->DissolveMaterial() : nullptr; return mat ? mat->GetFloat("_Threshold") : 0.f; },
        [self](float v) {
            auto* s = self.Get();
            if (auto* mat = s ? s->DissolveMaterial() : nullptr) mat->SetFloat("_Threshold", v);
        },
        1, 6)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (auto* s = self.Get()) s->Dissolved();
        });
}

void LogicLevel1IntroSketch::Dissolved() {
    if (auto* intro = Level1IntroInstance.Get()) {
        intro->enabled(true);
        intro->StartCameraDirection();
    }
    if (auto* director = ILevel1CameraDirector::Find()) director->SketchDissolved();
    gameObject().SetActive(false);
}

void LogicLevel1IntroSketch::Reflect(engine::Reflector<LogicLevel1IntroSketch>& r) {
    r.Field("Level1IntroInstance", &LogicLevel1IntroSketch::Level1IntroInstance)
        .Field("SketchSprite", &LogicLevel1IntroSketch::SketchSprite)
        .Field("SketchSprites", &LogicLevel1IntroSketch::SketchSprites);
}

}  // namespace game
