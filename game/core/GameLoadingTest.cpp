/*
 * Plays the loading screen with two routines that share sceneIsLoaded: ProgressEmulator raises it
 * after loadSeconds, while LoadEmulator shows the screen, waits for the flag and hides the screen
 * again.
 */
#include "game/core/GameLoadingTest.h"

#include "engine/reflect/Reflector.h"
#include "game/world/DevelopmentKeys.h"

namespace game {

void GameLoadingTest::OnStarted() {
    // Without a template there is no screen; the routines still run and skip the calls to it.
    if (auto* tpl = loadingTemplate.Get())
        loadingUIManager = LoadingUIManager::Instantiate(gameObject().world(), *tpl, loadingTemplateInstance);
    StartEmulators();
}

void GameLoadingTest::OnFrame() {
    if (!DevelopmentKeys::GetKeyDown(engine::Key::R)) return;
    sceneIsLoaded = false;
    // The run in progress ends first: two load emulators at once would fade the screen in and
    // out over each other.
    StopAllRoutines();
    StartEmulators();
}

void GameLoadingTest::StartEmulators() {
    StartRoutine(ProgressEmulator());
    StartRoutine(LoadEmulator());
}

engine::Routine GameLoadingTest::ProgressEmulator() {
    co_await engine::Seconds{loadSeconds};
    sceneIsLoaded = true;
    co_await engine::NextFrame{};
}

engine::Routine GameLoadingTest::LoadEmulator() {
    // This wait outlasts loadSeconds (0.1), so the flag is normally up before the loop below tests
    // it, and the later one-second wait sets how long the screen stays.
    co_await engine::Seconds{1};
    if (auto* ui = loadingUIManager.Get()) ui->OnLoadingStart();
    co_await engine::NextFrame{};
    while (!sceneIsLoaded) co_await engine::NextFrame{};
    co_await engine::Seconds{1};
    if (auto* ui = loadingUIManager.Get()) ui->OnLoadingComplete();
    co_await engine::NextFrame{};
}

void GameLoadingTest::Reflect(engine::Reflector<GameLoadingTest>& r) {
    r.Field("loadingTemplate", &GameLoadingTest::loadingTemplate).Field("sceneIsLoaded", &GameLoadingTest::sceneIsLoaded);
}

}  // namespace game
