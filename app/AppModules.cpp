#include "app/AppModules.h"

#include "engine/anim/AnimatorComponent.h"
#include "engine/audio/Audio.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/persist/Files.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenSystem.h"

namespace app {

AppModules::AppModules(engine::Engine& engine, AppOptions options) : engine_(engine), options_(std::move(options)) {}

AppModules::~AppModules() { Stop(); }

bool AppModules::Start(std::string& error) {
    if (!options_.headless) {
        error = "zeri: the window is not available in this build yet.";
        return false;
    }
    engine::RegisterInputTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterAnimTypes();
    engine::RegisterTweenTypes();
    engine::RegisterAudioTypes();
    engine::InstallTweenSystem(engine_);
    engine::InstallAudioSystem(engine_, /*silent=*/options_.headless);
    engine::InstallPhysicsSystem(engine_);  // installs the input system first
    if (!options_.record.empty()) engine::InputSystem::Current()->SetRecorder(std::make_unique<engine::InputRecorder>());
    return true;
}

int AppModules::RunLive() { return 0; }

void AppModules::Stop() {
    if (stopped_) return;
    stopped_ = true;
    if (auto* input = engine::InputSystem::Current(); input && input->recorder() && !options_.record.empty()) {
        if (engine::Files::WriteTextAtomic(options_.record, input->recorder()->Text()))
            engine::Log::Info("Input recorded to {0}", options_.record);
    }
}

engine::PlayScriptHooks AppModules::ScriptHooks() {
    engine::PlayScriptHooks hooks;
    hooks.inputCommand = [](const std::string& line, int& frames, std::string& error) {
        auto* input = engine::InputSystem::Current();
        if (!input) return false;
        engine::InputViewport vp{input->screenWidth(), input->screenHeight(), 1.0 / 60.0};
        auto parsed = engine::ParseInputCommand(line, vp);
        if (parsed.status == engine::InputParseStatus::NotInput) return false;
        if (parsed.status == engine::InputParseStatus::Malformed) {
            error = parsed.error;
            return false;
        }
        input->scripted().Queue(input->state().Frame() + 1, parsed.command);
        frames = parsed.command.frames;
        return true;
    };
    hooks.clickAtPixel = [](float x, float y, int button) {
        auto* input = engine::InputSystem::Current();
        if (!input) return 0;
        auto cmd = engine::MakeClick({x, y}, button);
        input->scripted().Queue(input->state().Frame() + 1, cmd);
        return cmd.frames;
    };
    return hooks;
}

}  // namespace app
