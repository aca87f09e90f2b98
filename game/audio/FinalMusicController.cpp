/*
 * Keeps its object across scene loads and publishes it through a static reference.
 */
#include "game/audio/FinalMusicController.h"

#include "engine/object/World.h"

namespace game {

void FinalMusicController::OnStarted() {
    gameObject().world().DontDestroyOnLoad(gameObject());
    FinalMusicObject = &gameObject();
}

}  // namespace game
