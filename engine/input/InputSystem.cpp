/*
 * Runs the input stage of each frame and gives game code static access to the result.
 * InstallInputSystem hooks RunFrame into the engine, which fills state_ from the pump and the
 * script and then lets the recorder copy it. The Input functions look up the current system on
 * every call, and without one they read an idle state or do nothing.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Engine.h"

#include <cassert>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Does not own the system; the constructor sets it and the destructor clears it.
InputSystem* gCurrent = nullptr;

// Returns a reference, so the fallback is static: with no system, every key reads as up and every
// motion as zero.
const InputState& ReadState() {
    static const InputState idle;
    InputSystem* s = InputSystem::Current();
    return s ? s->state() : idle;
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
    assert(!gCurrent && "one input system at a time");
    gCurrent = this;
}

InputSystem::~InputSystem() {
    if (gCurrent == this) gCurrent = nullptr;
}

InputSystem* InputSystem::Current() {
    // A system outlives nothing: it is freed with its engine's systems, which clears gCurrent.
    return gCurrent && Engine::TryGet() == &gCurrent->engine_ ? gCurrent : nullptr;
}

// Sizes of zero or less become 1, so code dividing by them does not meet a zero.
void InputSystem::SetScreenSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

// The order matters: BeginFrame wipes edges and the action log, so it precedes the sources, and
// the recorder comes last to see all their actions. Scripted actions follow the pump, so their
// pointer position wins.
void InputSystem::RunFrame() {
    state_.BeginFrame();
    if (pump_) pump_(state_);
    scripted_.ApplyDue(state_);
    if (recorder_) recorder_->Capture(state_, engine_.clock().unscaledTime());
}

// A second call for the same engine returns the existing system instead of adding another stage.
// The stage's lambda holds the only lasting shared_ptr, so the returned reference is good as long
// as the engine keeps that stage.
InputSystem& InstallInputSystem(Engine& engine) {
    if (gCurrent && &gCurrent->engine() == &engine) return *gCurrent;
    auto system = std::make_shared<InputSystem>(engine);
    engine.AddSystem(Stage::Input, "input", [system] { system->RunFrame(); });
    return *system;
}

void RegisterInputTypes() {
    std::vector<std::pair<std::string, int>> values;
    for (int k = 0; k < kKeyCount; ++k) values.emplace_back(std::string(KeyToName(static_cast<Key>(k))), k);
    TypeRegistry::Get().Enum<Key>("Key", std::move(values));
}

// ---- Input facade ----

bool Input::GetKey(Key key) { return ReadState().GetKey(key); }
bool Input::GetKeyDown(Key key) { return ReadState().GetKeyDown(key); }
bool Input::GetKeyUp(Key key) { return ReadState().GetKeyUp(key); }
bool Input::GetMouseButton(int button) { return ReadState().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return ReadState().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return ReadState().GetMouseButtonUp(button); }

Vec3 Input::mousePosition() {
    Vec2 p = ReadState().MousePosition();
    return {p.x, p.y, 0};
}

Vec3 Input::mousePressPosition(int button) {
    Vec2 p = ReadState().MousePressPosition(button);
    return {p.x, p.y, 0};
}

Vec2 Input::mouseScrollDelta() { return ReadState().MouseScrollDelta(); }
bool Input::focusLost() { return ReadState().FocusLost(); }
float Input::GetAxis(std::string_view name) { return ReadState().GetAxis(name); }
int Input::touchCount() { return ReadState().TouchCount(); }

// The state's own GetTouch throws on a bad index; here it yields a default Touch, so compare with
// touchCount() to tell it from a real one.
Touch Input::GetTouch(int index) {
    const InputState& s = ReadState();
    return index >= 0 && index < s.TouchCount() ? s.GetTouch(index) : Touch{};
}

// Goes through Current() because the idle state is const; without a system there is nothing to
// reset.
void Input::ResetInputAxes() {
    if (InputSystem* s = InputSystem::Current()) s->state().ResetInputAxes();
}

void Input::ConsumeMouseEdges() {
    if (InputSystem* s = InputSystem::Current()) s->state().ConsumeMouseEdges();
}

// The fallback size matches the InputViewport defaults, 1280 by 720.
int Input::screenWidth() {
    InputSystem* s = InputSystem::Current();
    return s ? s->screenWidth() : 1280;
}

int Input::screenHeight() {
    InputSystem* s = InputSystem::Current();
    return s ? s->screenHeight() : 720;
}

}  // namespace engine
