#pragma once
// Registers the sound types (bank loader, music, menu sound holders, credits music) with the
// TypeRegistry.

namespace game {

void RegisterAudio();

}  // namespace game
