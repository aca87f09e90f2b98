#pragma once
// The engine's input: one InputState fed once per frame, first in the frame, from the app's
// event pump (live SDL), then the scripted actions due (play scripts), then captured by the
// recorder if one is set. Installed on an Engine by the app; it dies with that engine.
// Game code reads it through the Input facade (Input.h).

#include "engine/input/InputRecorder.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"

#include <functional>
#include <memory>

namespace engine {

class Engine;

class InputSystem {
public:
    explicit InputSystem(Engine& engine);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// The input system of the running engine, or null when none is installed.
    static InputSystem* Current();

    Engine& engine() const { return engine_; }
    InputState& state() { return state_; }
    ScriptedInput& scripted() { return scripted_; }

    /// Called each frame after BeginFrame to apply live events (the app's SDL loop); empty by default.
    void SetEventPump(std::function<void(InputState&)> pump) { pump_ = std::move(pump); }
    /// Captures every later frame (null stops recording); read its Text() before the engine goes.
    void SetRecorder(std::unique_ptr<InputRecorder> recorder) { recorder_ = std::move(recorder); }
    InputRecorder* recorder() const { return recorder_.get(); }

    /// Size of the game's screen in pixels, as the app sets it (default 1280 × 720).
    void SetScreenSize(int width, int height);
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

    /// One frame's input: BeginFrame, pump, scripted actions due, recorder.
    void RunFrame();

private:
    Engine& engine_;
    InputState state_;
    ScriptedInput scripted_;
    std::unique_ptr<InputRecorder> recorder_;
    std::function<void(InputState&)> pump_;
    int width_ = 1280, height_ = 720;
};

/// Installs the input system on `engine` (once; later calls return the same one) as the first
/// work of its Input stage.
InputSystem& InstallInputSystem(Engine& engine);

/// Registers the Key enumeration (by the names of Key.h) for authored key fields.
void RegisterInputTypes();

}  // namespace engine
