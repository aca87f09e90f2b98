/*
 * Both hooks read the static reference that FinalMusicController sets: at start it decides whether
 * the own emitter plays, at destruction it names the object to remove.
 */
#include "game/audio/CreditsMusicController.h"

#include "engine/object/World.h"
#include "game/audio/FinalMusicController.h"

namespace game {

void CreditsMusicController::OnStarted() {
    if (FinalMusicController::FinalMusicObject) return;  // the outro's music plays on
    if (auto* music = ownMusic.Get()) music->Play();
}

void CreditsMusicController::OnDestroyed() {
    if (auto* music = FinalMusicController::FinalMusicObject.Get()) gameObject().world().Destroy(music);
}

}  // namespace game
