/*
 * Sets a mixing bus's volume by name and ignores a bus that is not valid.
 */
#include "game/audio/MusicUtil.h"

#include "engine/audio/Audio.h"

namespace game {

void MusicUtil::SetVolume(const std::string& bus, float volumeValue) {
    engine::AudioBus b = engine::Audio::GetBus("Bus:/" + bus);
    if (b.IsValid()) b.SetVolume(volumeValue);
}

}  // namespace game
