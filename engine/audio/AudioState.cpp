/*
 * Builds one line from a voice snapshot: event and state, parameters, then bracketed layers.
 * Stopping is tested before playing because a fading voice has both flags set; a layer's output is
 * printed only between its start and finish.
 */
#include "engine/audio/AudioState.h"

#include "engine/log/Log.h"

namespace engine {

std::string Describe(const AudioVoiceState& voice) {
    std::string out = voice.event + (voice.stopping ? " stopping" : voice.playing ? " playing" : " stopped");
    for (const AudioParameterState& p : voice.parameters) {
        out += " " + p.name + "=" + Log::Format("{0}", p.value);
        if (p.target != p.value) out += "->" + Log::Format("{0}", p.target);
    }
    out += " [";
    for (size_t i = 0; i < voice.layers.size(); ++i) {
        const AudioLayerState& l = voice.layers[i];
        if (i > 0) out += ", ";
        out += l.sample + " " + (!l.started ? std::string("waiting") : l.finished ? std::string("done") : Log::Format("{0:.2f}", l.output));
    }
    return out + "]";
}

}  // namespace engine
