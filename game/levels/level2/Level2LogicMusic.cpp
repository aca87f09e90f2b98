#include "game/levels/level2/Level2LogicMusic.h"

#include "game/world/EventEmitterParameterTrigger.h"

namespace game {

void Level2LogicMusic::OnFirstEnabled() { Instance = this; }

void Level2LogicMusic::ChangeLoopToMusic() {
    // Asked for here rather than kept: the sketch may be clicked before this has started.
    EventEmitterParameterTrigger::TriggerParameter(GetComponent<engine::AudioEmitter>(), "ToMain", 1);
}

void Level2LogicMusic::Reflect(engine::Reflector<Level2LogicMusic>& r) {
    r.Method("ChangeLoopToMusic", &Level2LogicMusic::ChangeLoopToMusic);
}

}  // namespace game
