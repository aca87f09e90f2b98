#pragma once
// Registers level 2's types: the intro and its sketch, Zeri's light, the camera beats, the cat
// and the crow, the monster's end, the music and sounds, and the candles, statue, graves and
// balloons with the stone monster.

namespace game {
void RegisterLevel2();
}
