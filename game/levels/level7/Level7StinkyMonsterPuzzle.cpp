/*
 * Plays a fixed chain of scenes once enough colours have been counted. CheckMonsterColor keeps the
 * static count; the first zoom's completion then starts CatMonsterVanishes, and timed waits lead
 * on through PencilsVanish, ZeriStands and CrowWorldsTurn. Only the last step's zoom out calls
 * EndDirection, so a step that does not start its successor keeps that call from being reached.
 */
#include "game/levels/level7/Level7StinkyMonsterPuzzle.h"

#include "engine/camera/CameraComponents.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level7/Level7SFXFunctions.h"

namespace game {

void Level7StinkyMonsterPuzzle::CheckMonsterColor() {
    ++NumberOfColorsAppliedOnMonster;
    // Equality, not "at least": with kColors 3, counts 1 and 2 return, 3 goes on and a fourth
    // colour returns again, so the chain starts once per reset of the count.
    if (NumberOfColorsAppliedOnMonster != kColors) return;
    if (auto* balloonMonster = BalloonMonsterCollider.Get()) balloonMonster->enabled(true);
    if (auto* director = Level7CameraDirectorInstance.Get()) director->ZoomOnStinkyMonster([this] { CatMonsterVanishes(); });
}

void Level7StinkyMonsterPuzzle::CatMonsterVanishes() {
    float clip = Staging::PlayHeldAnimator(CatStinkyMonsterAnimator.Get());
    // A 1.5 s clip hides the monster at 3.5 s; the reference is looked up again then, as the
    // object may be gone after the wait.
    WaitAndThenDo(clip + kAfterVanishing, [this] {
        if (auto* monster = CatStinkyMonsterAnimator.Get()) monster->gameObject().SetActive(false);
        PencilsVanish();
    });
}

void Level7StinkyMonsterPuzzle::PencilsVanish() {
    Level7SFXFunctions::PlayOne(&Level7SFXFunctions::PlayPencilsVanish);
    float clip = Staging::PlayHeldAnimator(PencilsAnimator.Get());
    // The shake outlasts the pencils: with a 2 s clip it is given 5 s, while the pencils go
    // inactive and ZeriStands begins at 2 s.
    engine::CameraShakeComponent::ShakeOnce("cat_camera", 0.7f, 10, 0, clip + kShakeAfterPencils);
    WaitAndThenDo(clip, [this] {
        if (auto* pencils = PencilsAnimator.Get()) pencils->gameObject().SetActive(false);
        ZeriStands();
    });
}

void Level7StinkyMonsterPuzzle::ZeriStands() {
    if (auto* zeri = StandingZeri.Get()) zeri->SetActive(true);
    if (auto* crow = CrowOnWindow.Get()) crow->SetActive(true);
    if (auto* eyes = FloorEyesAnimator.Get()) eyes->SetTrigger("Close");
    // A scripted switch names its world: a toggle would bring a player who switched meanwhile
    // back to the cat world while the crow world's part plays.
    WaitAndThenDo(kSwitchDelay, [] { Staging::SwitchTo(SceneLayerNames::CROW); });
    WaitAndThenDo(kDarkZeriDelay, [this] {
        if (auto* dark = DarkZeriAnimator.Get()) dark->enabled(true);
    });
    // The three waits run side by side from this moment, not one after another: the switch at 5 s,
    // the dark Zeri 5 s later, the crow world's turn 2 s after that.
    WaitAndThenDo(kCrowWorldDelay, [this] { CrowWorldsTurn(); });
}

void Level7StinkyMonsterPuzzle::CrowWorldsTurn() {
    if (auto* pencils = CrowWorldPencils.Get()) pencils->SetActive(true);
    float clip = Staging::PlayHeldAnimator(CrowStinkyMonsterAnimator.Get());
    Level7SFXFunctions::PlayOne(&Level7SFXFunctions::PlayMonsterDisappear);
    WaitAndThenDo(clip + kAfterVanishing, [this] {
        if (auto* director = Level7CameraDirectorInstance.Get()) director->ZoomOutToFullScreen([] { Staging::EndDirection(); });
    });
}

void Level7StinkyMonsterPuzzle::Reflect(engine::Reflector<Level7StinkyMonsterPuzzle>& r) {
    using C = Level7StinkyMonsterPuzzle;
    r.Field("Level7CameraDirectorInstance", &C::Level7CameraDirectorInstance)
        .Field("CrowOnWindow", &C::CrowOnWindow)
        .Field("StandingZeri", &C::StandingZeri)
        .Field("CrowWorldPencils", &C::CrowWorldPencils)
        .Field("PencilsAnimator", &C::PencilsAnimator)
        .Field("DarkZeriAnimator", &C::DarkZeriAnimator)
        .Field("FloorEyesAnimator", &C::FloorEyesAnimator)
        .Field("CatStinkyMonsterAnimator", &C::CatStinkyMonsterAnimator)
        .Field("CrowStinkyMonsterAnimator", &C::CrowStinkyMonsterAnimator)
        .Field("BalloonMonsterCollider", &C::BalloonMonsterCollider)
        .ReadOnly<int>("NumberOfColorsAppliedOnMonster", &C::colorsApplied)
        .Method("CheckMonsterColor", &C::CheckMonsterColor);
}

}  // namespace game
