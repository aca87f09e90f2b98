/*
 * Hands the level over from the opening sketch to the storm: StartIntro changes the music and
 * begins the dissolve, and Dissolved starts the rain and switches the sketch's object off. Both
 * the tween and the fallback timer use kDissolveSeconds.
 */
#include "game/levels/level2/LogicLevel2IntroSketch.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level2/Level2LogicMusic.h"

namespace game {

void LogicLevel2IntroSketch::StartIntro() {
    if (auto* music = Level2LogicMusic::Instance.Get()) music->ChangeLoopToMusic();
    engine::Ref<LogicLevel2IntroSketch> self(this);
    if (auto done = Staging::DissolveSketch(Sprite(0), SketchSpriteRenderer.Get(), kDissolveSeconds)) {
        // Goes through a Ref, so a tween that ends after the sketch is destroyed calls nothing.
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
    using Sprites = std::vector<engine::Ref<engine::SpriteRenderer>> C::*;
    // SketchSprites is inherited, so its address has the base's member-pointer type; the cast
    // turns it into one of this class, like the other fields.
    r.Field("Level2IntroInstance", &C::Level2IntroInstance)
        .Field("SketchAnimator", &C::SketchAnimator)
        .Field("SketchSpriteRenderer", &C::SketchSpriteRenderer)
        .Field("SketchFinalSprite", &C::SketchFinalSprite)
        .Field("SketchSpriteRenderers", static_cast<Sprites>(&IntroSketch::SketchSprites));
}

}  // namespace game
