#pragma once
// The end of level 4, started when the scene activates its object (the arrival of Zeri's box in
// the new home): the last zoom, then the progress is saved and the level ends. Control is not
// given back. Authored: cameraDirector, LevelEndEvent.

#include "engine/object/Component.h"
#include "game/levels/level4/Level4CameraDirector.h"
#include "game/world/EndOfLevelEvent.h"

namespace game {

class Level4Outro : public engine::Component {
public:
    void OnStarted() override;

    engine::Ref<Level4CameraDirector> cameraDirector;
    engine::Ref<EndOfLevelEvent> LevelEndEvent;

    static void Reflect(engine::Reflector<Level4Outro>& r);
};

}  // namespace game
