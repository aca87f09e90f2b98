/*
 * Looks the parameter up by name in the emitter's event description on each call, then hands the
 * result to SetParameter.
 */
#include "game/world/EventEmitterParameterTrigger.h"

#include "engine/audio/AudioEmitter.h"

namespace game {

bool EventEmitterParameterTrigger::TriggerParameter(engine::AudioEmitter* eventEmitter, std::string_view parameterName,
                                                    float value) {
    if (!eventEmitter) return false;
    return eventEmitter->SetParameter(eventEmitter->EventDescription().GetParameter(parameterName), value);
}

}  // namespace game
