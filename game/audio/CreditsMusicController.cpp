#include "game/audio/CreditsMusicController.h"

#include "engine/object/World.h"
#include "game/audio/FinalMusicController.h"

namespace game {

void CreditsMusicController::OnDestroyed() {
    if (auto* music = FinalMusicController::FinalMusicObject.Get()) gameObject().world().Destroy(music);
}

}  // namespace game
