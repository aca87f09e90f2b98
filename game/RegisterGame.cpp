#include "game/RegisterGame.h"

#include "game/audio/RegisterAudio.h"
#include "game/camera/RegisterCamera.h"
#include "game/core/RegisterCore.h"
#include "game/inventory/RegisterInventory.h"
#include "game/levels/kit/RegisterKit.h"
#include "game/levels/level1/RegisterLevel1.h"
#include "game/levels/level2/RegisterLevel2.h"
#include "game/levels/level3/RegisterLevel3.h"
#include "game/levels/level4/RegisterLevel4.h"
#include "game/levels/level5/RegisterLevel5.h"
#include "game/levels/level7/RegisterLevel7.h"
#include "game/levels/level8/RegisterLevel8.h"
#include "game/presentation/RegisterPresentation.h"
#include "game/ui/RegisterUi.h"
#include "game/audio/AudioScriptCommands.h"
#include "game/ui/UiScriptCommands.h"
#include "game/world/ProjectLayers.h"
#include "game/world/RegisterWorld.h"

namespace game {

void RegisterGame() {
    // Content names these layers: they are in place before anything loads.
    ProjectLayers::Install();
    // Bases before the types derived from them: world holds ExtendedBehavior, which core uses too.
    RegisterWorld();
    RegisterCore();
    RegisterInventory();
    RegisterCamera();
    RegisterPresentation();
    RegisterUi();
    RegisterAudio();
    RegisterKit();
    RegisterLevel1();
    RegisterLevel2();
    RegisterLevel3();
    RegisterLevel4();
    RegisterLevel5();
    RegisterLevel7();
    RegisterLevel8();
}

void AddScriptCommands(engine::PlayScriptRunner& runner) {
    AddUiScriptCommands(runner);
    AddAudioScriptCommands(runner);
}

}  // namespace game
