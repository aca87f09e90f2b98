/*
 * Registers the audio components and data assets under their string names and adds a content check
 * for the bank names that loaders list.
 */
#include "game/audio/RegisterAudio.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/script/ContentCheck.h"
#include "game/audio/CreditsMusicController.h"
#include "game/audio/FinalMusicController.h"
#include "game/audio/GenericPickableObjectSFX.h"
#include "game/audio/LevelSelectSfxManager.h"
#include "game/audio/LogicMusic.h"
#include "game/audio/MainMenuSfxManager.h"
#include "game/audio/MusicWorldSwitchTrigger.h"
#include "game/audio/SoundBankLoader.h"
#include "game/audio/TestAudio.h"

namespace game {

void RegisterAudio() {
    auto& r = engine::TypeRegistry::Get();
    r.Component<SoundBankLoader>("SoundBankLoader");
    r.Component<LogicMusic>("LogicMusic");
    r.Component<MainMenuSfxManager>("MainMenuSfxManager");
    r.Component<LevelSelectSfxManager>("LevelSelectSfxManager");
    r.Component<FinalMusicController>("FinalMusicController");
    r.Component<CreditsMusicController>("CreditsMusicController");
    r.Component<TestAudio>("TestAudio");
    r.Component<MusicWorldSwitchTrigger>("MusicWorldSwitchTrigger");
    r.Asset<PickableObjectSFX>("PickableObjectSFX");
    // The second template argument names the base type, which the line before registers; keep that
    // order.
    r.Asset<GenericPickableObjectSFX, PickableObjectSFX>("GenericPickableObjectSFX");
    // Each bank is checked with a label that leads back to its source: file "menu" and object path
    // "Audio" give "menu: Audio: SoundBankLoader.banks". An object without a loader is passed
    // over.
    engine::AddObjectCheck("sound bank names", [](const engine::GameObject& go, const std::string& file) {
        if (auto* loader = go.GetComponent<SoundBankLoader>())
            for (const std::string& bank : loader->GetBanks()) engine::CheckBankName(bank, file + ": " + go.Path() + ": SoundBankLoader.banks");
    });
}

}  // namespace game
