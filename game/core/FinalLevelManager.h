#pragma once
// Sends the player from the last scene to the credits (GoToCredits is called at the end of the
// outro's final sequence). Authored: levelLoader.

#include "game/core/LevelLoader.h"
#include "game/world/ExtendedBehavior.h"

namespace game {

class FinalLevelManager : public ExtendedBehavior {
public:
    void GoToCredits();

    engine::Ref<LevelLoader> levelLoader;

    static void Reflect(engine::Reflector<FinalLevelManager>& r);
};

}  // namespace game
