/*
 * Opens the SDL window, installs the engine's systems and drives the real-time loop. Start has to
 * succeed before RunLive: it creates the device and, for a visible window, the event pump through
 * which PumpEvents turns SDL events into input state. RunLive does not poll SDL itself. The pump,
 * the recording written by Stop and the script hooks meet in the one input system that
 * InputSystem::Current() returns.
 */
#include "app/AppModules.h"

#include "engine/anim/AnimatorComponent.h"
#include "engine/audio/Audio.h"
#include "engine/content/AssetRoots.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputTranslator.h"
#include "engine/log/Log.h"
#include "engine/persist/Files.h"
#include "engine/persist/System.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/script/EngineTypes.h"

#include <SDL.h>

#include <algorithm>

namespace app {

AppModules::AppModules(engine::Engine& engine, AppOptions options) : engine_(engine), options_(std::move(options)) {}

// On its normal path main calls Stop while the engine is still alive, and stopped_ then makes this
// second call do nothing.
AppModules::~AppModules() { Stop(); }

void AppModules::RegisterTypes() { engine::RegisterEngineTypes(); }

// Both failures return before any system is installed, with the reason in error. The device comes
// first because the render system is handed its pointer and the input system its size.
bool AppModules::Start(std::string& error) {
    if (options_.render) {
        engine::RenderDeviceDef def;
        def.hidden = options_.headless;
        // Waiting for the display's refresh would slow a headless run, which is meant to step as
        // fast as it can.
        def.vsync = !options_.headless;
        std::string why;
        device_ = engine::RenderDevice::Create(def, &why);
        if (!device_) {
            error = "zeri: cannot open a window with OpenGL 3.3 (" + why + ").";
            return false;
        }
        // Without a display SDL falls back to an invisible driver: a window nobody sees is a failure.
        const char* driver = SDL_GetCurrentVideoDriver();
        // SDL returns null when no video driver is initialised, and a std::string cannot be built
        // from null.
        std::string name = driver ? driver : "";
        if (!options_.headless && (name == "offscreen" || name == "dummy" || name == "evdev")) {
            device_.reset();
            error = "zeri: no display to open a window on (video driver '" + name + "').";
            return false;
        }
        if (!options_.headless) {  // a window nobody sees needs no icon
            if (std::string icon = engine::AssetRoots::Resolve("icons/zeri_128.png"); !icon.empty()) device_->SetWindowIcon(icon);
            else engine::Log::Warn("No window icon: icons/zeri_128.png is not in the content folders");
        }
        // The lambdas below copy this raw pointer and do not own the device, so they may only be
        // called while device_ holds it.
        engine::RenderDevice* dev = device_.get();
        engine::Screen::SetBackend({
            .setResolution = [dev](int w, int h, engine::FullScreenMode mode, int refresh) {
                // The cast needs FullScreenMode and WindowMode to give the same number to the same
                // mode; renumbering one of them alone would select the wrong mode.
                if (!dev->SetResolution(w, h, static_cast<engine::WindowMode>(mode), refresh)) return false;
                // Headless runs get no window event: pointer positions follow the new size here.
                if (auto* in = engine::InputSystem::Current()) in->SetScreenSize(dev->ScreenWidth(), dev->ScreenHeight());
                return true;
            },
            .size = [dev] { return engine::Vec2{static_cast<float>(dev->ScreenWidth()), static_cast<float>(dev->ScreenHeight())}; },
            .resolutions = [dev] {
                std::vector<engine::Resolution> out;
                for (auto& m : dev->DisplayModes()) out.push_back({m.width, m.height, m.refreshRate});
                return out;
            },
            .maxDrawableSize = [dev] {
                auto m = dev->MaxTargetSize();
                return engine::Vec2{static_cast<float>(m.width), static_cast<float>(m.height)};
            },
            .setPointerVisible = [dev](bool on) { dev->SetPointerVisible(on); },
            .setPointerImage = [dev](const std::string& png, engine::Vec2 hot) { return dev->SetPointerImage(png, hot); },
        });
    }
    engine::InstallTweenSystem(engine_);
    engine::InstallPhysicsSystem(engine_);  // installs the input system first
    engine::InstallAudioSystem(engine_, /*silent=*/options_.headless);
    // With drawing switched off device_ is empty, and the render system receives a null device.
    engine::InstallRenderSystem(engine_, device_.get());
    engine::ui::InstallUi(engine_);
    // Used without a null check below, so this has to stay after the physics install that brings
    // the input system.
    auto* input = engine::InputSystem::Current();
    if (device_) {
        input->SetScreenSize(device_->ScreenWidth(), device_->ScreenHeight());
        if (!options_.headless) {
            auto* window = static_cast<SDL_Window*>(device_->NativeWindow());
            // SDL measures the window in its own window coordinates, the unit of its mouse events,
            // which on a high-density display can differ from pixels.
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            translator_ = std::make_unique<engine::SdlInputTranslator>(w, h);
            // Only a visible window gets a pump, so a headless run takes no SDL events from here.
            input->SetEventPump([this](engine::InputState&) { PumpEvents(); });
        }
    }
    if (!options_.record.empty()) input->SetRecorder(std::make_unique<engine::InputRecorder>());
    return true;
}

// Empties the whole SDL queue on each call. A quit event only raises a flag, which RunLive tests
// before its next frame, so the current frame still finishes.
void AppModules::PumpEvents() {
    auto* input = engine::InputSystem::Current();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) engine::System::RequestQuit();
        // SDL sends SIZE_CHANGED for resizes made by the program as well as by the user, so both
        // keep the pointer range right.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && device_)
            input->SetScreenSize(device_->ScreenWidth(), device_->ScreenHeight());
        if (translator_ && input) translator_->Translate(e, input->state());
    }
}

int AppModules::RunLive() {
    // Real time here only: the engine itself reads nothing but the frame's length.
    std::uint64_t last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // With the script channel on, the game's own time follows each frame that logged anything
    // and every tenth of a second, so that a replay of a play script by hand (the window player)
    // can time its input by the game's clock, however slowly the frames come.
    std::uint64_t timedSeq = 0;
    float nextTimeLine = 0;
    while (!engine::System::QuitRequested()) {
        std::uint64_t now = SDL_GetPerformanceCounter();
        // The ticks are subtracted as integers before the division, so precision does not fade as
        // the counter grows.
        float dt = static_cast<float>(static_cast<double>(now - last) / freq);
        last = now;
        // A stall of 2 s reaches the game as 0.1 s: game time falls behind rather than taking one
        // huge step.
        engine_.Step(std::clamp(dt, 0.f, 0.1f));
        if (engine::Log::ChannelEnabled(engine::Channel::Script)) {
            const float t = engine_.clock().unscaledTime();
            if (std::uint64_t seq = engine::Log::LastSeq(); seq != timedSeq || t >= nextTimeLine) {
                timedSeq = seq;
                // Counted from the present time, so a slow frame is not followed by a burst of
                // overdue lines.
                nextTimeLine = t + 0.1f;
                engine::Log::Debug(engine::Channel::Script, "time {0} s", t);
            }
        }
    }
    return 0;
}

// Writes the recording, if one was asked for, and only on the first call. It needs the input
// system, so it belongs before the engine's end.
void AppModules::Stop() {
    if (stopped_) return;
    stopped_ = true;
    if (auto* input = engine::InputSystem::Current(); input && input->recorder() && !options_.record.empty()) {
        if (engine::Files::WriteTextAtomic(options_.record, input->recorder()->Text()))
            engine::Log::Info("Input recorded to {0}", options_.record);
    }
}

// The lambdas capture nothing and look up the input system on each call, so the hooks do not
// depend on this object's lifetime.
engine::PlayScriptHooks AppModules::ScriptHooks() {
    engine::PlayScriptHooks hooks;
    // False with error untouched means the line is not an input command; false with error set
    // means it is one but malformed.
    hooks.inputCommand = [](const std::string& line, int& frames, std::string& error) {
        auto* input = engine::InputSystem::Current();
        if (!input) return false;
        // The 1/60 s frame matches the fixed step main uses for headless runs.
        engine::InputViewport vp{input->screenWidth(), input->screenHeight(), 1.0 / 60.0};
        auto parsed = engine::ParseInputCommand(line, vp);
        if (parsed.status == engine::InputParseStatus::NotInput) return false;
        if (parsed.status == engine::InputParseStatus::Malformed) {
            error = parsed.error;
            return false;
        }
        input->scripted().Queue(input->state().Frame() + 1, parsed.command);
        // One frame more than the command spans: its last actions (a release) are played too,
        // so the next line sees their effect and never shares their frame.
        frames = parsed.command.frames + 1;
        return true;
    };
    hooks.clickAtPixel = [](float x, float y, int button) {
        auto* input = engine::InputSystem::Current();
        if (!input) return 0;
        auto cmd = engine::MakeClick({x, y}, button);
        input->scripted().Queue(input->state().Frame() + 1, cmd);
        return cmd.frames + 1;
    };
    hooks.locateObject = [](engine::GameObject& go, float& x, float& y, std::string& error) {
        // Interface elements of overlay canvases are laid out in screen pixels already.
        if (auto* rect = go.GetComponent<engine::ui::RectTransform>()) {
            // The rect is in the element's own space, so its centre must pass through the
            // transform to become a screen position.
            engine::Vec2 centre = rect->rect().Center();
            engine::Vec3 p = go.transform().TransformPoint({centre.x, centre.y, 0});
            x = p.x;
            y = p.y;
            return true;
        }
        return engine::LocateObjectOnScreen(go, x, y, error);
    };
    hooks.screenshot = [](const std::string& file, std::string& error) { return engine::CaptureFrame(file, error); };
    return hooks;
}

}  // namespace app
