/*
 * Runs the ending as a chain in which each step starts the next when it is done: camera, relief,
 * ink, then the fades of mother and ghost side by side. Only the ghost's branch leads to the end
 * of the level. Without a camera director the chain does not begin.
 */
#include "game/levels/level3/Level3Outro.h"

#include "engine/tween/Ease.h"
#include "game/levels/kit/Staging.h"

namespace game {

void Level3Outro::StartOutroCameraDirection() {
    if (auto* director = Level3CameraDirectorInstance.Get()) director->OutroZoomBackToMotherAndStereo([this] { ZeriRelief(); });
}

void Level3Outro::ZeriRelief() {
    if (auto* zeri = Zeri.Get()) zeri->SetActive(false);
    auto* relief = ZeriOutro.Get();
    if (relief) relief->gameObject().SetActive(true);
    // With no relief the wait is 0, so the chain carries on.
    WaitAndThenDo(relief ? relief->ClipLength(0) : 0, [this] { MomInksDisappear(); });
}

void Level3Outro::MomInksDisappear() {
    if (auto* ink = MomInkAnimator.Get()) ink->SetTrigger("Fade");
    WaitAndThenDo(kInkSeconds, [this] {
        MakeMomDisappear();
        MakeGhostMomAppearAndDisappear();
    });
}

void Level3Outro::MakeMomDisappear() {
    // OutBack runs past its end value and returns, so the alpha first reaches 0 before the full
    // time is up.
    if (auto fade = Staging::FadeSpriteAlpha(MomSprite.Get(), 1, 0, kMomFadeSeconds)) fade.SetEase(engine::Ease::OutBack);
    for (const auto& hair : HairSprite)
        if (auto fade = Staging::FadeSpriteAlpha(hair.Get(), 1, 0, kHairFadeSeconds)) fade.SetEase(engine::Ease::OutBack);
}

void Level3Outro::MakeGhostMomAppearAndDisappear() {
    auto* ghost = GhostMomSprite.Get();
    // The level's end hangs on the ghost's second fade, so the ghost must be assigned.
    if (!ghost) return;
    ghost->gameObject().SetActive(true);
    engine::Ref<engine::SpriteRenderer> sprite(ghost);
    engine::Ref<Level3Outro> self(this);
    Staging::FadeSpriteAlpha(ghost, 0, 1, kGhostInSeconds).SetEase(engine::Ease::OutBack).OnComplete([sprite, self] {
        Staging::FadeSpriteAlpha(sprite.Get(), 1, 0, kGhostOutSeconds).SetEase(engine::Ease::OutBack).OnComplete([self] {
            if (auto* s = self.Get()) Staging::EndLevel(s->LevelEndEvent.Get());
        });
    });
}

void Level3Outro::Reflect(engine::Reflector<Level3Outro>& r) {
    using C = Level3Outro;
    r.Field("Level3CameraDirectorInstance", &C::Level3CameraDirectorInstance)
        .Field("Zeri", &C::Zeri)
        .Field("ZeriOutro", &C::ZeriOutro)
        .Field("MomInkAnimator", &C::MomInkAnimator)
        .Field("MomSprite", &C::MomSprite)
        .Field("GhostMomSprite", &C::GhostMomSprite)
        .Field("HairSprite", &C::HairSprite)
        .Field("LevelEndEvent", &C::LevelEndEvent)
        .Method("StartOutroCameraDirection", &C::StartOutroCameraDirection);
}

}  // namespace game
