/*
 * Music and effects share one helper: each entry point passes it a bus name and a pointer to the
 * settings field to store into, so both follow the same order of steps.
 */
#include "game/ui/VolumeSettings.h"

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "game/core/GameSettings.h"

namespace game {
namespace {
bool Apply(const char* bus, float value, float GameSettings::*field, VolumeSettings::BusSetter setBus) {
    if (!VolumeSettings::BusExists(bus)) return false;
    setBus(bus, value);
    // Without a settings record the bus still changes, the line is still logged and the result is
    // still true; only storing and saving are left out.
    if (auto* s = GameSettings::Instance()) {
        s->*field = value;
        s->SaveToJson();
    }
    engine::Log::Info("-> Setting {0} volume to {1}", bus, value);
    return true;
}
}  // namespace

bool VolumeSettings::BusExists(const std::string& bus) { return engine::Audio::GetBus("Bus:/" + bus).IsValid(); }

bool VolumeSettings::ApplyMusic(float value, BusSetter setBus) {
    return Apply("Music", value, &GameSettings::musicVolumeLevel, setBus);
}

bool VolumeSettings::ApplySfx(float value, BusSetter setBus) {
    return Apply("SFX", value, &GameSettings::sfxVolumeLevel, setBus);
}

}  // namespace game
