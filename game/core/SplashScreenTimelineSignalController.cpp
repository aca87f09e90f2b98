/*
 * Turns one animation event into a call on an event list, with the log line written before any
 * callback runs.
 */
#include "game/core/SplashScreenTimelineSignalController.h"

#include "engine/log/Log.h"

namespace game {

void SplashScreenTimelineSignalController::SplashScreenIsComplete() {
    engine::Log::Info("Splash screen animation is complete!");
    onSplashScreenComplete.Invoke();
}

void SplashScreenTimelineSignalController::Reflect(engine::Reflector<SplashScreenTimelineSignalController>& r) {
    // Registered under these strings, which an editor binding must match.
    r.Field("onSplashScreenComplete", &SplashScreenTimelineSignalController::onSplashScreenComplete)
        .Method("SplashScreenIsComplete", &SplashScreenTimelineSignalController::SplashScreenIsComplete);
}

}  // namespace game
