#pragma once
// Wires the engine's modules (drawing, interface, input, physics, animation, tweens, audio)
// into one engine for the executable: opens the window (or the hidden headless one), installs
// their systems, registers their types, runs the live loop, and gives the play-script runner
// the commands they bring.

#include "engine/script/PlayScript.h"

#include <memory>
#include <string>

namespace engine {
class Engine;
class RenderDevice;
class SdlInputTranslator;
}  // namespace engine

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
    /// Registers every module's types (before any content loads).
    static void RegisterTypes();
    /// Opens the window or the headless context and installs every module; false with a one-line reason.
    bool Start(std::string& error);
    /// The real-time loop with a window; returns the exit status.
    int RunLive();
    void Stop();
    engine::PlayScriptHooks ScriptHooks();

private:
    void PumpEvents();
    engine::Engine& engine_;
    AppOptions options_;
    std::unique_ptr<engine::RenderDevice> device_;
    std::unique_ptr<engine::SdlInputTranslator> translator_;
    bool stopped_ = false;
};

}  // namespace app
