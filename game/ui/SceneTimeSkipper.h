#pragma once
// The time-speed key, a development aid: while S is held the game runs timeSpeedup times as fast;
// releasing S brings normal speed back (even over a pause the menu set in between).
// Authored: timeSpeedup.

#include "engine/object/Component.h"

namespace game {

class SceneTimeSkipper : public engine::Component {
public:
    void OnFrame() override;

    float timeSpeedup = 1;

    static void Reflect(engine::Reflector<SceneTimeSkipper>& r);
};

}  // namespace game
