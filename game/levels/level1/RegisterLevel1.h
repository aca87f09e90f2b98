#pragma once
// Registers level 1's types: the drawing and ink-and-teacup puzzles with their objects, the
// television, the goo counter, the world-switch characters, the door, the intro and the sounds.

namespace game {
void RegisterLevel1();
}
