#pragma once
// Sets a named parameter of a sound emitter's event (ambient sounds moving between their cat-world
// and crow-world versions through "WorldSwitch"); a playing sound glides at the parameter's seek speed.

#include <string_view>

namespace engine {
class AudioEmitter;
}

namespace game {

class EventEmitterParameterTrigger {
public:
    /// False (logged by the emitter) when the event has no such parameter; false for a null emitter.
    static bool TriggerParameter(engine::AudioEmitter* eventEmitter, std::string_view parameterName, float value);
};

}  // namespace game
