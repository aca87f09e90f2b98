/*
 * Runs the input system inside a real engine and reads it through the static Input calls that game
 * code uses. In each step the event pump acts first, then the script, and game code and the
 * recorder see the result of both. Input goes through one current system that lasts as long as its
 * engine, and reads as idle when there is none. Settings and queued actions must therefore be in
 * place before the step that is to show them.
 */
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

/// What game code sees in its per-frame hook.
struct Reader : Component {
    std::vector<std::string> seen;
    void OnFrame() override {
        // The words are added in a fixed order and the pointer comes last, so a whole frame can be
        // compared as one string.
        std::string s;
        if (Input::GetKeyDown(Key::Space)) s += "down ";
        if (Input::GetKey(Key::Space)) s += "held ";
        if (Input::GetKeyUp(Key::Space)) s += "up ";
        if (Input::GetMouseButtonDown(0)) s += "press ";
        if (Input::GetMouseButtonUp(0)) s += "release ";
        Vec3 m = Input::mousePosition();
        s += std::to_string(int(m.x)) + "," + std::to_string(int(m.y)) + "," + std::to_string(int(m.z));
        seen.push_back(s);
    }
};

class InputSystemTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine;
    void SetUp() override {
        Log::ClearRecord();
        engine = std::make_unique<Engine>();
    }
};

TEST_F(InputSystemTest, ScriptedActionsReachGameCodeInTheirFrame) {
    InputSystem& input = InstallInputSystem(*engine);
    // Installing again returns the system already there, so references to it stay valid.
    EXPECT_EQ(&InstallInputSystem(*engine), &input);
    auto* reader = engine->world().CreateObject("reader")->AddComponent<Reader>();
    ScriptedInput& s = input.scripted();
    // Frames count from 1, the first Step. Space is down in frame 1 and up in frame 3, so frame 2
    // reads held without an edge, and the fourth step shows that the edges are gone.
    s.Queue(1, InputAction::KeyDown(Key::Space));
    s.Queue(2, InputAction::PointerMove({640, 360}));
    s.Queue(2, InputAction::MouseDown(0));
    s.Queue(3, InputAction::KeyUp(Key::Space));
    s.Queue(3, InputAction::MouseUp(0));
    for (int i = 0; i < 4; ++i) engine->Step(1.f / 60);
    const std::vector<std::string> want = {
        "down held 0,0,0",
        "held press 640,360,0",
        "up release 640,360,0",
        "640,360,0",
    };
    EXPECT_EQ(reader->seen, want);
}

TEST_F(InputSystemTest, PumpAppliesBeforeScriptAndRecorderSeesBoth) {
    InputSystem& input = InstallInputSystem(*engine);
    input.SetEventPump([](InputState& st) {
        // The pump is called in every step, so the frame check keeps this to a single press.
        if (st.Frame() == 1) st.Apply(InputAction::KeyDown(Key::A));
    });
    input.scripted().Queue(1, InputAction::KeyUp(Key::A));  // a release of a key not yet held would be dropped
    input.SetRecorder(std::make_unique<InputRecorder>());
    engine->Step(1.f / 60);
    EXPECT_TRUE(Input::GetKeyDown(Key::A));
    EXPECT_TRUE(Input::GetKeyUp(Key::A));
    EXPECT_FALSE(Input::GetKey(Key::A));
    // There is no wait line because both actions fall in the first captured frame, and their order
    // is kept.
    EXPECT_EQ(input.recorder()->Lines(), (std::vector<std::string>{"key-down A", "key-up A"}));
}

TEST_F(InputSystemTest, IdleWithoutASystemAndAfterItsEngine) {
    // Used both before a system is installed and after its engine is gone; the reset at the end
    // must also cope with having no system.
    auto readsIdle = [] {
        EXPECT_FALSE(Input::GetMouseButton(0));
        EXPECT_EQ(Input::mousePosition(), Vec3(0, 0, 0));
        EXPECT_EQ(Input::touchCount(), 0);
        EXPECT_EQ(Input::GetTouch(0), Touch{});
        EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
        Input::ResetInputAxes();
    };
    readsIdle();
    InputSystem& input = InstallInputSystem(*engine);
    input.SetScreenSize(800, 600);
    input.scripted().Queue(1, InputAction::PointerMove({10, 20}));
    // Leaves a button held and the pointer moved, so that the second idle check would notice any
    // state that survived the engine.
    input.scripted().Queue(1, InputAction::MouseDown(0));
    engine->Step(1.f / 60);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(-1), Touch{});
    EXPECT_EQ(Input::screenWidth(), 800);
    // Destroys the system along with the engine, so the input reference must not be used from here
    // on.
    engine.reset();
    readsIdle();
    EXPECT_EQ(InputSystem::Current(), nullptr);
    engine = std::make_unique<Engine>();
    EXPECT_EQ(InputSystem::Current(), nullptr) << "a new engine installs its own";
}

TEST(InputTypes, KeysReadFromContentByName) {
    // The registry is shared by the whole process: cleared here to start from a known state, and
    // again at the end so these types do not reach other tests.
    TypeRegistry::Get().Clear();
    RegisterInputTypes();
    // The "1" is passed as text, not as a number, and has to name the digit key.
    struct Case { const char* text; Key want; } cases[] = {{"Space", Key::Space}, {"Escape", Key::Escape}, {"R", Key::R}, {"1", Key::Digit1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Key k = Key::None;
        std::string error;
        EXPECT_TRUE(FromValue(Value(c.text), k, error)) << error;
        EXPECT_EQ(k, c.want);
    }
    TypeRegistry::Get().Clear();
}

}  // namespace
}  // namespace engine
