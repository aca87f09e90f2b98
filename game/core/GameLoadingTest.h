#pragma once
// A harness that plays the loading screen without loading anything (its own scene,
// GameLoadingTest): a second after it starts the screen fades in, the "load" ends 0.1 s in, and
// a second after that the screen fades out. R plays it again. Not part of the shipped flow.
// Authored: loadingTemplate.

#include "engine/content/AssetDatabase.h"
#include "engine/object/Component.h"
#include "game/core/LoadingUIManager.h"

namespace game {

class GameLoadingTest : public engine::Component {
public:
    void OnStarted() override;
    void OnFrame() override;

    static constexpr float loadSeconds = 0.1f;

    engine::Ref<engine::ObjectTemplate> loadingTemplate;
    engine::Ref<LoadingUIManager> loadingUIManager;
    engine::Ref<engine::GameObject> loadingTemplateInstance;
    bool sceneIsLoaded = false;

    static void Reflect(engine::Reflector<GameLoadingTest>& r);

private:
    void StartEmulators();
    engine::Routine ProgressEmulator();
    engine::Routine LoadEmulator();
};

}  // namespace game
