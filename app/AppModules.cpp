#include "app/AppModules.h"

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"

namespace app {

AppModules::AppModules(engine::Engine& engine, AppOptions options) : engine_(engine), options_(std::move(options)) {}

AppModules::~AppModules() { Stop(); }

bool AppModules::Start(std::string& error) {
    if (!options_.headless) {
        error = "zeri: the window is not available in this build yet.";
        return false;
    }
    return true;
}

int AppModules::RunLive() { return 0; }

void AppModules::Stop() {}

engine::PlayScriptHooks AppModules::ScriptHooks() { return {}; }

}  // namespace app
