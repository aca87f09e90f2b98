#pragma once
// The level selection's page-turn sound. Authored: swipePage. Editor-bound: PlaySwipePageSound.

#include "game/audio/SFXFunctions.h"

namespace game {

class LevelSelectSfxManager : public SFXFunctions<LevelSelectSfxManager> {
public:
    void PlaySwipePageSound() { Play(swipePage); }

    engine::Ref<engine::AudioEmitter> swipePage;

    static void Reflect(engine::Reflector<LevelSelectSfxManager>& r);
};

}  // namespace game
