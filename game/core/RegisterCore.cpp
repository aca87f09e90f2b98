/*
 * Enters the core game types in the type registry under their names and adds a content check for
 * the scene tables.
 */
#include "game/core/RegisterCore.h"

#include "engine/content/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/script/ContentCheck.h"
#include "game/core/DelayedLoad.h"
#include "game/core/FinalLevelManager.h"
#include "game/core/GameLoadingTest.h"
#include "game/core/SceneInitializer.h"
#include "game/world/ExtendedBehavior.h"
#include "game/core/GameSettings.h"
#include "game/core/GameStartManager.h"
#include "game/core/LevelLoader.h"
#include "game/core/LoadingUIManager.h"
#include "game/core/SplashScreenTimelineSignalController.h"
#include "game/core/ZeriScene.h"

namespace game {

void RegisterCore() {
    auto& r = engine::TypeRegistry::Get();
    r.Record<GameSettings::ScreenResolution>("ScreenResolution");
    r.Asset<ZeriScene>("ZeriScene");
    // SingletonSavableAsset looks this entry up by typeid when it makes a fresh instance, so
    // registration has to come before the settings are loaded. The name is the same as
    // GameSettings::kTypeName.
    r.Asset<GameSettings>("GameSettings");
    r.Component<SplashScreenTimelineSignalController>("SplashScreenTimelineSignalController");
    r.Component<LevelLoader>("LevelLoader");
    r.Component<LoadingUIManager>("LoadingUIManager");
    r.Component<GameStartManager>("GameStartManager");
    r.Component<FinalLevelManager, ExtendedBehavior>("FinalLevelManager");
    r.Component<DelayedLoad>("DelayedLoad");
    r.Component<GameLoadingTest>("GameLoadingTest");
    // The second type argument names the base class, here ExtendedBehavior, which SceneInitializer
    // derives from.
    r.Component<SceneInitializer, ExtendedBehavior>("SceneInitializer");
    // The lambda captures nothing and asks the database for the tables when the check runs, so it
    // sees those loaded by then and not those present at registration.
    engine::AddContentCheck("scene table", [](engine::Engine& engine) {
        for (const ZeriScene* table : engine::AssetDatabase::Get().FindAll<ZeriScene>()) table->CheckSceneNames(engine);
    });
}

}  // namespace game
