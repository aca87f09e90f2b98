/*
 * Adds interface commands to the play script runner: two drive the pointer and one checks the
 * screen. Each handler checks its argument count first, then its targets, and returns false with
 * an error on the call when something does not fit. The pointer commands work through the runner's
 * hooks and then step the frames the hook asks for, so the game has handled the input before the
 * next command.
 */
#include "game/ui/UiScriptCommands.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Screen.h"
#include "engine/script/PlayScript.h"
#include "engine/ui/Dropdown.h"

#include <string>

namespace game {
namespace {

// On failure the error is already recorded on the call, so callers just return false when they get
// null.
engine::GameObject* Find(engine::ScriptCall& call, const std::string& name) {
    std::string error;
    auto* go = engine::PlayScriptRunner::FindObject(call.runner.engine(), name, error);
    if (!go) call.Fail(error);
    return go;
}

bool Hover(engine::ScriptCall& call) {
    if (!call.Need(1)) return false;
    auto* go = Find(call, call.args[1]);
    if (!go) return false;
    float x = 0, y = 0;
    const auto& hooks = call.runner.hooks();
    if (!hooks.locateObject || !hooks.inputCommand) return call.Fail("hover needs a running game's input");
    if (!hooks.locateObject(*go, x, y, call.error)) return false;
    // The pointer command takes fractions of the screen, not pixels: x = 480 on a screen 1920 wide
    // becomes 0.25.
    const float w = static_cast<float>(engine::Input::screenWidth()), h = static_cast<float>(engine::Input::screenHeight());
    int frames = 0;
    if (!hooks.inputCommand("pointer " + std::to_string(x / w) + " " + std::to_string(y / h), frames, call.error)) return false;
    call.runner.StepFrames(frames);
    return true;
}

bool ClickOption(engine::ScriptCall& call) {
    if (!call.Need(2)) return false;
    auto* go = Find(call, call.args[1]);
    if (!go) return false;
    auto* list = go->GetComponent<engine::ui::Dropdown>();
    if (!list) return call.Fail(call.args[1] + " has no Dropdown");
    if (!list->expanded()) return call.Fail(call.args[1] + ": its list is not open");
    // The fallback of -1 fails the range check below, so it can never pick a row.
    const int k = static_cast<int>(call.Number(2, -1));
    const int n = static_cast<int>(list->options.size());
    if (k < 0 || k >= n) return call.Fail(call.args[1] + " has no option " + call.args[2]);
    // A player reaches a row scrolled out of a long list with the wheel first, and so does a script.
    const int first = list->FirstShownOption(), shown = list->VisibleOptionCount();
    // With first = 3 and shown = 5, options 3 to 7 pass.
    if (k < first || k >= first + shown)
        return call.Fail(call.args[1] + ": option " + call.args[2] + " is not in view (options " + std::to_string(first) +
                         " to " + std::to_string(first + shown - 1) + " show; the wheel scrolls the list)");
    const engine::Rect r = list->ListRect();
    // What the rows leave of the list's height is split evenly between top and bottom: height 110
    // with five rows of 20 leaves 5 at each end.
    const float padding = (r.height - list->itemHeight * static_cast<float>(shown)) / 2;
    // Rows count down from the top while y grows upwards, and the added 0.5 aims at the row's
    // middle. In a list 110 high with padding 5 and rows of 20, the second row shown lies at r.y +
    // 110 - 5 - 30 = r.y + 75.
    const float localY = r.y + r.height - padding - list->itemHeight * (static_cast<float>(k - first) + 0.5f);
    // Overlay canvases lay their elements out in screen pixels.
    engine::Vec3 p = go->transform().TransformPoint({r.x + r.width / 2, localY, 0});
    if (!call.runner.hooks().clickAtPixel) return call.Fail("click-option needs a running game's input");
    call.runner.StepFrames(call.runner.hooks().clickAtPixel(p.x, p.y, 0));
    return true;
}

// Compares text exactly, so the script must spell the mode as ModeName returns it. The refresh
// rate is not compared.
bool ExpectScreen(engine::ScriptCall& call) {
    if (!call.Need(2)) return false;
    const engine::Resolution r = engine::Screen::currentResolution();
    const std::string now = std::to_string(r.width) + "x" + std::to_string(r.height) + " " +
                            engine::Screen::ModeName(engine::Screen::fullScreenMode());
    const std::string want = call.args[1] + " " + call.args[2];
    return now == want || call.Fail("the screen is " + now + ", not " + want);
}

}  // namespace

void AddUiScriptCommands(engine::PlayScriptRunner& runner) {
    runner.AddCommand("hover", "NAME", Hover);
    runner.AddCommand("click-option", "NAME K", ClickOption);
    runner.AddCommand("expect-screen", "WxH MODE", ExpectScreen);
}

}  // namespace game
