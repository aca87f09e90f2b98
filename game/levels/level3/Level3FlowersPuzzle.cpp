/*
 * Stages the end of the flower puzzle: the caller passes in where the key goes, and the zoom, the
 * key and the mother's wait all start from that one call. The code does not test the flower count
 * before it acts, so the caller decides when the last flower has opened.
 */
#include "game/levels/level3/Level3FlowersPuzzle.h"

#include "game/levels/kit/Staging.h"

namespace game {

// The count is static and outlives the component, so without this reset a second run of the level
// would start from the old number.
void Level3FlowersPuzzle::OnStarted() { NumberOfOpenFlowers = 0; }

void Level3FlowersPuzzle::CatWorldKeyAppearance(engine::Vec3 keyPosition, engine::Vec3 keyRotation) {
    // Moved before the director is called, so the zoom starts with its camera already at the key.
    if (auto* camera = ZoomOnCatWorldKeyCamera.Get()) camera->transform().position(keyPosition);
    if (auto* director = Level3CameraDirectorInstance.Get())
        director->ZoomInThenOut(&Level3CameraDirector::ZoomOnCatWorldKey, &Level3CameraDirector::ZoomOutFromCatWorldKey, &Staging::EndDirection);
    if (auto* key = CatWorldKey.Get()) {
        key->transform().position(keyPosition);
        key->transform().eulerAngles(keyRotation);
        key->SetActive(true);
    }
    // The 3 s count from the key's appearance and do not wait for the camera to come back.
    WakeUpMom();
}

void Level3FlowersPuzzle::WakeUpMom() {
    WaitAndThenDo(kWakeUpSeconds, [this] {
        if (auto* mom = MomAnimator.Get()) mom->SetBool("WakeUpMom", true);
    });
}

void Level3FlowersPuzzle::Reflect(engine::Reflector<Level3FlowersPuzzle>& r) {
    using C = Level3FlowersPuzzle;
    r.Field("Level3CameraDirectorInstance", &C::Level3CameraDirectorInstance)
        .Field("ZoomOnCatWorldKeyCamera", &C::ZoomOnCatWorldKeyCamera)
        .Field("CatWorldKey", &C::CatWorldKey)
        .Field("MomAnimator", &C::MomAnimator)
        .ReadOnly("NumberOfOpenFlowers", &C::OpenFlowers)
        .Method("WakeUpMom", &C::WakeUpMom);
}

}  // namespace game
