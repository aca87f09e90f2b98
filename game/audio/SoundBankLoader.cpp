/*
 * Requests the listed banks without yielding in between, then polls once a frame.
 */
#include "game/audio/SoundBankLoader.h"

#include "engine/audio/Audio.h"

namespace game {

void SoundBankLoader::OnStarted() { StartRoutine(LoadGameAudioAsync()); }

engine::Routine SoundBankLoader::LoadGameAudioAsync() {
    for (const std::string& name : banks) {
        // Leaving here also skips the wait below, even when earlier banks are still loading.
        if (!engine::Audio::LoadBank(name)) co_return;
    }
    while (engine::Audio::AnyBankLoading()) co_await engine::NextFrame{};
}

void SoundBankLoader::Reflect(engine::Reflector<SoundBankLoader>& r) { r.Field("banks", &SoundBankLoader::banks); }

}  // namespace game
