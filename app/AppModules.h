#pragma once
// Wires the engine's modules (drawing, input, physics, animation, tweens, audio) into one
// engine for the executable: installs their systems, registers their types, and provides the
// play-script runner with the commands they bring.

#include "engine/script/PlayScript.h"

#include <string>

namespace engine {
class Engine;
}

namespace app {

struct AppOptions {
    bool headless = false;
    bool render = true;
    std::string record;  ///< write the input as a play script here (empty: no recording)
};

class AppModules {
public:
    AppModules(engine::Engine& engine, AppOptions options);
    ~AppModules();
    /// Opens the window or the headless context and installs every module; false with a one-line reason.
    bool Start(std::string& error);
    /// The real-time loop with a window; returns the exit status.
    int RunLive();
    void Stop();
    engine::PlayScriptHooks ScriptHooks();

private:
    engine::Engine& engine_;
    AppOptions options_;
    bool stopped_ = false;
};

}  // namespace app
