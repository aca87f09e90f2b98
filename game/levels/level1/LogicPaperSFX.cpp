#include "game/levels/level1/LogicPaperSFX.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/level1/Level1Staging.h"

namespace game {

void LogicPaperSFX::PlayPickupAudio() { Level1Staging::Play(eventEmitterPickup); }
void LogicPaperSFX::PlayDropAudio() { Level1Staging::Play(eventEmitterDrop); }

void LogicPaperSFX::Reflect(engine::Reflector<LogicPaperSFX>& r) {
    r.Field("eventEmitterPickup", &LogicPaperSFX::eventEmitterPickup)
        .Field("eventEmitterDrop", &LogicPaperSFX::eventEmitterDrop)
        .Method("PlayPickupAudio", &LogicPaperSFX::PlayPickupAudio)
        .Method("PlayDropAudio", &LogicPaperSFX::PlayDropAudio);
}

}  // namespace game
