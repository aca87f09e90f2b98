#pragma once
// Loads the game's sound banks, in list order, when its scene starts, then waits frame by frame
// until none is loading. A bank that fails (the audio layer logs it) ends the routine: the banks
// after it are not requested and the game goes on without them. Authored: banks.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace game {

class SoundBankLoader : public engine::Component {
public:
    void OnStarted() override;

    std::vector<std::string>& GetBanks() { return banks; }
    /// The loading routine; the component starts it itself.
    engine::Routine LoadGameAudioAsync();

    /// Bank names as the audio layer knows them ("Master", "Music", "Level1", ...).
    std::vector<std::string> banks;

    static void Reflect(engine::Reflector<SoundBankLoader>& r);
};

}  // namespace game
