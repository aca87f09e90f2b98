/*
 * Counts the pencils given and then plays the level's ending as a fixed chain of stages, each of
 * which schedules the next with a timer. The first stage waits for the camera; the later ones wait
 * for the length of a clip plus a pause, or for a set delay. The order matters, because objects
 * are switched off only after their vanishing clips have had time to play. The last stage starts
 * three timers at once, and the longest ends the level.
 */
#include "game/levels/level7/Level7BalloonMonsterPuzzle.h"

#include "engine/camera/CameraComponents.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level7/Level7SFXFunctions.h"

namespace game {

namespace {
// Lets the stages below switch objects on and off without a null check of their own; an empty
// reference is ignored.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (auto* g = go.Get()) g->SetActive(active);
}
}  // namespace

void Level7BalloonMonsterPuzzle::CheckBalloonsState() {
    ++NumberOfColorsAppliedOnMonster;
    // Equality, not a lower bound, makes the ending start once: counts 1 and 2 return, 3 goes on,
    // and a count of 4 or more returns again.
    if (NumberOfColorsAppliedOnMonster != kPencils) return;
    // Saved as the ending begins, not half a minute later at its end: a player who closes the
    // game during the ending has still solved the level.
    Staging::SaveProgress();
    // The rest of the ending hangs on this move; without a director the progress is saved but no
    // stage follows.
    if (auto* director = Level7CameraDirectorInstance.Get()) director->ZoomOnFinalDoor([this] { CatMonsterVanishes(); });
}

void Level7BalloonMonsterPuzzle::CatMonsterVanishes() {
    float clip = Staging::PlayHeldAnimator(CatBalloonMonsterAnimator.Get());
    Level7SFXFunctions::PlayOne(&Level7SFXFunctions::PlayMonsterDisappear);
    engine::CameraShakeComponent::ShakeOnce("cat_camera", 1, 20, 0, 1);
    // The wait stretches with the clip: one of 3 s would give 3 + 2 = 5 s before the monster's
    // object goes inactive and the view changes.
    WaitAndThenDo(clip + kAfterVanishing, [this] {
        if (auto* monster = CatBalloonMonsterAnimator.Get()) monster->gameObject().SetActive(false);
        // To the crow world whatever the player did meanwhile: a toggle would play its part unseen.
        Staging::SwitchTo(SceneLayerNames::CROW);
        // Nested in the first timer, so these 5 s count from the switch of worlds and not from the
        // vanishing.
        WaitAndThenDo(kCrowWorldDelay, [this] { CrowWorldsTurn(); });
    });
}

void Level7BalloonMonsterPuzzle::CrowWorldsTurn() {
    SetActive(StandingZeriCrowWorld, false);
    float clip = Staging::PlayHeldAnimator(CrowBalloonMonsterAnimator.Get());
    // The smoke leaves together with the balloon monster, but only the monster's clip sets the
    // wait below.
    if (auto* smoke = SmokyMonsterAnimator.Get()) smoke->SetTrigger("Disappear");
    WaitAndThenDo(clip + kAfterVanishing, [this] { InksVanish(); });
}

void Level7BalloonMonsterPuzzle::InksVanish() {
    // Kept in a variable because the first ink also gives the wait its length. If it is missing,
    // the clip counts as 0 and the doors' stage follows after 2 s; the second ink never affects
    // the timing.
    auto* ink1 = CrowWorldIn1ksAnimator.Get();
    if (ink1) ink1->SetTrigger("Disappear");
    if (auto* ink2 = CrowWorldIn2ksAnimator.Get()) ink2->SetTrigger("Disappear");
    Level7SFXFunctions::PlayOne(&Level7SFXFunctions::PlayMonsterDisappear);
    // The inks' disappearing is their controller's second clip.
    float clip = ink1 ? ink1->ClipLength(1) : 0;
    WaitAndThenDo(clip + kAfterVanishing, [this] { DoorsOpen(); });
}

void Level7BalloonMonsterPuzzle::DoorsOpen() {
    SetActive(CrowWorldRedLights, true);
    // The list holds pointers, so the references are not copied. The inks' whole objects are
    // switched off, now that their clip has been waited out.
    for (const auto* ink : {&CrowWorldIn1ksAnimator, &CrowWorldIn2ksAnimator})
        if (auto* a = ink->Get()) a->gameObject().SetActive(false);
    // The three timers start side by side, so their delays are not added up: the doors open 2 s
    // after Zeri appears and the level ends 3 s after that. Nesting them would put the end at 5 +
    // 7 + 10 = 22 s.
    WaitAndThenDo(kZeriAtDoorsDelay, [this] { SetActive(ZeriFinalStandCrowWorld, true); });
    WaitAndThenDo(kDoorsOpenDelay, [this] {
        for (const auto* door : {&TrainLeftDoor, &TrainRightDoor, &TrainLeftDoorReflection, &TrainRightDoorReflection})
            SetActive(*door, false);
    });
    WaitAndThenDo(kLevelEndDelay, [this] { Staging::EndLevel(LevelEndEvent.Get()); });
}

void Level7BalloonMonsterPuzzle::Reflect(engine::Reflector<Level7BalloonMonsterPuzzle>& r) {
    using C = Level7BalloonMonsterPuzzle;
    // These strings are the names content uses, so a renamed member must keep its old string.
    r.Field("Level7CameraDirectorInstance", &C::Level7CameraDirectorInstance)
        .Field("CrowBalloonMonsterAnimator", &C::CrowBalloonMonsterAnimator)
        .Field("CatBalloonMonsterAnimator", &C::CatBalloonMonsterAnimator)
        .Field("SmokyMonsterAnimator", &C::SmokyMonsterAnimator)
        .Field("ZeriFinalStandCrowWorld", &C::ZeriFinalStandCrowWorld)
        .Field("ZeriFinalStandCatWorld", &C::ZeriFinalStandCatWorld)
        .Field("StandingZeriCrowWorld", &C::StandingZeriCrowWorld)
        .Field("TrainRightDoorReflection", &C::TrainRightDoorReflection)
        .Field("TrainLeftDoorReflection", &C::TrainLeftDoorReflection)
        .Field("TrainRightDoor", &C::TrainRightDoor)
        .Field("TrainLeftDoor", &C::TrainLeftDoor)
        .Field("CrowWorldIn1ksAnimator", &C::CrowWorldIn1ksAnimator)
        .Field("CrowWorldIn2ksAnimator", &C::CrowWorldIn2ksAnimator)
        .Field("CrowWorldRedLights", &C::CrowWorldRedLights)
        .Field("LevelEndEvent", &C::LevelEndEvent)
        .Field("NumberOfColorsAppliedOnMonster", &C::NumberOfColorsAppliedOnMonster)
        .Method("CheckBalloonsState", &C::CheckBalloonsState);
}

}  // namespace game
