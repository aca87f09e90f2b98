#pragma once
// Level 2's music: the level music of LogicMusic (saved volumes, the stop at the level's end, and
// the world followed through the switch events when they are set) whose event opens on an intro
// loop; ChangeLoopToMusic brings the main music in ("ToMain" 1) once the sketch is clicked.
// Authored: as LogicMusic. Editor-bound: ChangeLoopToMusic, StopMusic.

#include "game/audio/LogicMusic.h"

namespace game {

class Level2LogicMusic : public LogicMusic {
public:
    /// The level's music; set when first enabled.
    static inline engine::Ref<Level2LogicMusic> Instance;

    void OnFirstEnabled() override;
    /// From the intro loop to the main music.
    void ChangeLoopToMusic();

    static void Reflect(engine::Reflector<Level2LogicMusic>& r);
};

}  // namespace game
