#pragma once
// Play-script commands for what is heard:
//   expect-voices "EVENT" N   N voices of the audio event are playing (a voice fading out after a
//                             stop no longer counts), e.g. music that must go on across a scene load

namespace engine {
class PlayScriptRunner;
}

namespace game {

void AddAudioScriptCommands(engine::PlayScriptRunner& runner);

}  // namespace game
