// zeri: the game's executable. Opens a window and plays in real time, or runs headless with
// fixed 1/60 s frames (optionally driven by a play script), or checks all content.

#include "app/AppModules.h"
#include "engine/content/AssetRoots.h"
#include "engine/log/Log.h"
#include "engine/persist/DataFolder.h"
#include "engine/persist/Files.h"
#include "engine/persist/PrefStore.h"
#include "engine/persist/System.h"
#include "engine/runtime/Engine.h"
#include "engine/script/ContentCheck.h"
#include "engine/script/EngineTypes.h"
#include "engine/script/PlayScript.h"
#include "engine/ui/DevOverlay.h"
#include "game/RegisterGame.h"

#include <CLI/CLI.hpp>
#include <SDL_hints.h>

#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

struct Options {
    bool headless = false;
    bool noRender = false;
    std::string scene = "Boot";
    std::string script;
    std::string dataDir;
    std::string record;
    std::string logChannels;
    std::vector<std::string> assetRoots;
    bool validate = false;
    bool gizmos = false;
    int frames = -1;
};

int RunHeadless(engine::Engine& engine, const Options& opt, app::AppModules& modules) {
    if (!opt.script.empty()) {
        engine::PlayScriptRunner runner(engine, modules.ScriptHooks());
        runner.settingsFile("zeri-settings.json");
        game::AddScriptCommands(runner);
        std::string error;
        if (!runner.LoadFile(opt.script, error)) {
            engine::Log::Error("{0}", error);
            return 2;
        }
        return runner.Run();
    }
    // Without a script: play until the game quits, or for --frames frames.
    for (int i = 0; opt.frames < 0 || i < opt.frames; ++i) {
        engine.Step(1.f / 60.f);
        if (engine::System::QuitRequested()) break;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Zeri, a point-and-click puzzle adventure"};
    Options opt;
    cli.set_version_flag("--version", std::string("zeri ") + ZERI_VERSION);
    cli.add_flag("--headless", opt.headless, "Run with no window, fixed 1/60 s frames as fast as possible");
    cli.add_flag("--no-render", opt.noRender, "Headless without drawing (fastest; no screenshots)");
    cli.add_option("--scene", opt.scene, "Start at this scene instead of the boot scene");
    cli.add_option("--script", opt.script, "Play this play script headless and exit with its result");
    auto* dataDir = cli.add_option("--data-dir", opt.dataDir, "Keep settings, preferences and the log in this folder");
    cli.add_option("--record", opt.record, "Write the session's input as a play script to this file");
    cli.add_option("--log-channels", opt.logChannels, "Debug log channels to show, comma separated (or 'all')");
    cli.add_option("--assets", opt.assetRoots, "Content folders to read instead of the built-in ones");
    cli.add_option("--frames", opt.frames, "Headless: stop after this many frames");
    cli.add_flag("--validate", opt.validate, "Load every scene and asset, report every problem, and exit");
    cli.add_flag("--gizmos", opt.gizmos, "Draw the authoring markers (camera regions, positions) over the game");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end here too, with success; every real mistake is status 2.
        return cli.exit(e) == 0 ? 0 : 2;
    }
    if (!opt.script.empty()) opt.headless = true;
    // The content check reads files and builds scenes; it needs neither a display nor drawing.
    if (opt.validate) opt.noRender = true;
    if (opt.noRender) opt.headless = true;

    // No silent fallback: settings written somewhere the player did not ask for are as good as lost.
    if (dataDir->count() > 0 && !engine::DataFolder::SetOverride(opt.dataDir)) return 2;
    if (engine::DataFolder::Path().empty()) return 2;
    engine::Log::StartRunFile(engine::DataFolder::Join("zeri.log"), std::string("zeri ") + ZERI_VERSION);
    if (int n = engine::Files::RemoveStaleTemporaries(engine::DataFolder::Path()); n > 0)
        engine::Log::Info("Removed {0} temporary file(s) a killed save left in {1}", n, engine::DataFolder::Path());
    for (const std::string& unknown : engine::Log::EnableChannels(opt.logChannels))
        engine::Log::Warn("Unknown log channel '{0}' (the channels are {1}, or all)", unknown, engine::Log::ChannelNames());
    engine::ui::DevOverlay::authoringAids(opt.gizmos);
    if (!opt.assetRoots.empty()) engine::AssetRoots::Set(opt.assetRoots);
    if (engine::AssetRoots::Get().empty()) {
        std::string looked;
        for (const std::string& c : engine::AssetRoots::HomeCandidates(engine::AssetRoots::ExecutablePath(), std::getenv("XDG_DATA_DIRS")))
            looked += "\n  " + c;
        engine::Log::Error("No game content found. Looked for an assets folder in:{0}\nReinstall the game, or name its content folders with --assets.", looked);
        return 2;
    }
    if (opt.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // SDL turns SIGINT and SIGTERM into a quit event, which only the window's loop reads: a
        // headless run would swallow them and never end. Left to the default, they end it at once
        // (every file the game writes is replaced whole, so nothing is left half-written).
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        engine::System::SetUrlOpener([](const std::string& url) {
            engine::Log::Info("Opening {0} (headless: not sent to a browser)", url);
            return true;
        });
    }

    // The window outlives the engine: the drawing system releases its GL objects with the engine.
    std::unique_ptr<app::AppModules> modules;
    int status = 0;
    {
        engine::Engine engine;
        engine.scenes().deterministic(opt.headless);
        modules = std::make_unique<app::AppModules>(
            engine, app::AppOptions{.headless = opt.headless, .render = !opt.noRender, .record = opt.record});
        app::AppModules::RegisterTypes();
        game::RegisterGame();
        engine::RegisterLateAnimProperties();
        std::string startError;
        if (!modules->Start(startError)) {
            std::cerr << startError << "\n";
            if (!opt.headless) std::cerr << "Try --headless to play without a display.\n";
            return 2;
        }
        if (opt.validate) {
            status = engine::CheckContent(engine) == 0 ? 0 : 1;
        } else {
            engine::Log::Info("zeri {0} starting at scene {1}", ZERI_VERSION, opt.scene);
            if (!engine.scenes().LoadSceneNow(opt.scene)) status = 2;
            else status = opt.headless ? RunHeadless(engine, opt, *modules) : modules->RunLive();
        }
        modules->Stop();
    }
    modules.reset();
    return status;
}
