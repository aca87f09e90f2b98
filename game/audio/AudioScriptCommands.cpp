/*
 * Adds one play-script command that counts an audio event's sounding voices and fails the script
 * call, with a message, when the count differs from the number given.
 */
#include "game/audio/AudioScriptCommands.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/script/PlayScript.h"

#include <string>

namespace game {
namespace {

bool ExpectVoices(engine::ScriptCall& call) {
    if (!call.Need(2)) return false;
    auto* audio = engine::Audio::System();
    if (!audio) return call.Fail("no audio system is installed");
    const int want = static_cast<int>(call.Number(2, -1));
    if (want < 0) return call.Fail("expects a count of 0 or more, not " + call.args[2]);
    // Stopping voices are left out and the match is exact: with three voices playing and one of
    // them fading, only a count of 2 passes.
    int playing = 0;
    for (const auto& v : audio->VoicesOf(call.args[1]))
        if (v.playing && !v.stopping) ++playing;
    return playing == want ||
           call.Fail(call.args[1] + " has " + std::to_string(playing) + " playing voice(s), not " + call.args[2]);
}

}  // namespace

void AddAudioScriptCommands(engine::PlayScriptRunner& runner) {
    runner.AddCommand("expect-voices", "\"EVENT\" N", ExpectVoices);
}

}  // namespace game
