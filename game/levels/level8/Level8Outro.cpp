/*
 * Runs the ending as a chain in which each stage starts the next from a completion callback:
 * gather, merge, black, zoom, release. Where a sprite, half or camera director that drives a stage
 * is missing, the chain goes straight on, so the level still reaches its end. Callbacks from
 * tweens and the camera hold the outro through a Ref and do nothing if it is gone.
 */
#include "game/levels/level8/Level8Outro.h"

#include "engine/tween/TweenSystem.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level8/Level8SFXFunctions.h"

namespace game {

namespace {
// The outro's fades are kept (not killed on completion), as every fade of the level's staging.
engine::Tween Fade(engine::SpriteRenderer* sprite, float from, float to, float seconds) {
    auto t = Staging::FadeSpriteAlpha(sprite, from, to, seconds);
    if (t) t.SetEase(engine::Ease::OutCirc).SetAutoKill(false);
    return t;
}
}  // namespace

void Level8Outro::ShowOutro() {
    auto* merged = mergedZeri.Get();
    // The halves meet where the merged figure stands, or at the outro's own position without one.
    const engine::Vec3 at = merged ? merged->transform().position() : transform().position();
    if (auto* black = blackZeri.Get()) engine::Tweens::Move(*black, at, kGatherSeconds).SetEase(engine::Ease::OutExpo);
    auto* white = whiteZeri.Get();
    if (!white) {
        MergeHalves();
        return;
    }
    engine::Ref<Level8Outro> self(this);
    // Both moves last equally long, so the white half's completion alone drives the merge.
    engine::Tweens::Move(*white, at, kGatherSeconds).SetEase(engine::Ease::OutExpo).OnComplete([self] {
        if (auto* s = self.Get()) s->MergeHalves();
    });
}

void Level8Outro::MergeHalves() {
    Level8SFXFunctions::PlayOne(&Level8SFXFunctions::PlayZeriMerge);
    if (auto* black = blackZeri.Get()) black->SetActive(false);
    if (auto* white = whiteZeri.Get()) white->SetActive(false);
    auto* merged = mergedZeri.Get();
    auto* released = releasedZeri.Get();
    if (merged) merged->gameObject().SetActive(true);
    if (released) {
        // Takes the merged figure's tint at zero alpha before activation, so the released figure
        // is not seen at full strength before its fade.
        engine::Color c = merged ? merged->color() : released->color();
        c.a = 0;
        released->color(c);
        released->gameObject().SetActive(true);
    }
    Fade(merged, 1, 0, kMergeSeconds);
    engine::Ref<Level8Outro> self(this);
    auto done = [self] {
        if (auto* s = self.Get()) s->CloseInBlack();
    };
    // The two fades run together as a crossfade, and the incoming one carries the chain on.
    if (auto t = Fade(released, 0, 1, kMergeSeconds)) t.OnComplete(done);
    else done();
}

void Level8Outro::CloseInBlack() {
    engine::Ref<Level8Outro> self(this);
    auto done = [self] {
        if (auto* s = self.Get()) s->ZoomOnEnding();
    };
    if (auto t = Fade(EndingBlackEffect.Get(), 0, 1, kBlackSeconds)) t.OnComplete(done);
    else done();
}

void Level8Outro::ZoomOnEnding() {
    auto* director = Level8CameraDirectorInstance.Get();
    if (!director) {
        ReleaseZeri();
        return;
    }
    engine::Ref<Level8Outro> self(this);
    director->ZoomOnZeriEnding([self] {
        if (auto* s = self.Get()) s->ReleaseZeri();
    });
}

void Level8Outro::ReleaseZeri() {
    WaitAndThenDo(kReleaseAfter, [this] {
        if (auto* animator = releasedZeriAnimator.Get()) animator->SetTrigger("ReleaseZeri");
    });
    // Both waits count from this same moment, so the level ends 3 s after the release trigger (5 -
    // 2), not 5 s after it.
    WaitAndThenDo(kEndAfter, [this] { Staging::EndLevel(levelEndEvent.Get()); });
}

void Level8Outro::Reflect(engine::Reflector<Level8Outro>& r) {
    using C = Level8Outro;
    r.Field("Level8CameraDirectorInstance", &C::Level8CameraDirectorInstance)
        .Field("blackZeri", &C::blackZeri)
        .Field("whiteZeri", &C::whiteZeri)
        .Field("mergedZeri", &C::mergedZeri)
        .Field("releasedZeri", &C::releasedZeri)
        .Field("EndingBlackEffect", &C::EndingBlackEffect)
        .Field("releasedZeriAnimator", &C::releasedZeriAnimator)
        .Field("levelEndEvent", &C::levelEndEvent)
        .Method("ShowOutro", &C::ShowOutro);
}

}  // namespace game
