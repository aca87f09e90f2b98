/*
 * Draws an immediate-mode developer interface over the game through Dear ImGui and OpenGL 3, in an
 * ImGui context of its own. RunFrame is the whole cycle: BeginFrame feeds input and opens an
 * invisible full-screen window, the registered passes draw into it, and EndFrame renders the
 * result to a target or the screen. The drawing calls do nothing outside that span. Passes are
 * kept in one list shared by all overlays, and a pass with an owner is dropped once that object is
 * gone.
 */
#include "engine/ui/DevOverlay.h"

#include "engine/content/AssetRoots.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Text.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include <algorithm>
#include <exception>
#include <filesystem>

namespace engine::ui {

namespace {

// The owner is held as an id and looked up again before use, so an entry never dangles; 0 means no
// owner, and the pass stays until RemovePass.
struct PassEntry {
    std::uint64_t id;
    DevOverlay::Pass fn;
    ObjectId owner;
};

std::vector<PassEntry>& Passes() {
    static std::vector<PassEntry> passes;
    return passes;
}
std::uint64_t gNextPass = 1;
DevOverlay* gCurrent = nullptr;
bool gAuthoringAids = false;

ImU32 ToImColor(Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

}  // namespace

struct DevOverlay::State {
    ImGuiContext* context = nullptr;
    bool backend = false;
    bool inFrame = false;
    // Per mouse button: a press and its release came in the same frame, and the release is still
    // to be shown to ImGui.
    bool releasePending[3] = {false, false, false};
    int buttonIndex = 0;
    Vec2 screen{};
};

std::unique_ptr<DevOverlay> DevOverlay::Create(RenderDevice& device, std::string* error) {
    (void)device;  // the context must be current; the device owns it
    std::unique_ptr<DevOverlay> o(new DevOverlay());
    o->state_ = std::make_unique<State>();
    ImGuiContext* previous = ImGui::GetCurrentContext();
    o->state_->context = ImGui::CreateContext();
    ImGui::SetCurrentContext(o->state_->context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written next to the game
    io.LogFilename = nullptr;
    // Without a resolved font file, ImGui falls back to its built-in font.
    if (std::string font = AssetRoots::Resolve(kDefaultFont); !font.empty()) io.Fonts->AddFontFromFileTTF(font.c_str(), 16.f);
    ImGui::StyleColorsDark();
    o->state_->backend = ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!o->state_->backend) {
        if (error) *error = "overlay: the OpenGL 3 renderer of the immediate-mode interface did not start";
        ImGui::DestroyContext(o->state_->context);
        ImGui::SetCurrentContext(previous);
        return nullptr;
    }
    // The overlay created last becomes the current one.
    gCurrent = o.get();
    return o;
}

DevOverlay::~DevOverlay() {
    // Destroying an older overlay must not clear the pointer to a newer one.
    if (gCurrent == this) gCurrent = nullptr;
    if (!state_ || !state_->context) return;
    ImGui::SetCurrentContext(state_->context);
    // The renderer keeps its state in the current ImGui context, so it shuts down after the switch
    // above and before the context is destroyed.
    if (state_->backend) ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(state_->context);
}

DevOverlay* DevOverlay::current() { return gCurrent; }

void DevOverlay::BeginFrame(Vec2 screenSize, float unscaledDt, const InputState* input) {
    State& s = *state_;
    ImGui::SetCurrentContext(s.context);
    ImGuiIO& io = ImGui::GetIO();
    s.screen = screenSize;
    io.DisplaySize = ImVec2(std::max(1.f, screenSize.x), std::max(1.f, screenSize.y));
    // ImGui needs a positive time step, so a zero or negative one counts as a sixtieth of a
    // second.
    io.DeltaTime = unscaledDt > 0 ? unscaledDt : 1.f / 60.f;
    for (int b = 0; b < 3; ++b) {
        bool down = false;
        if (s.releasePending[b]) {
            s.releasePending[b] = false;  // the release that arrived with its press, one frame late
        } else if (input) {
            down = input->GetMouseButton(b) || input->GetMouseButtonDown(b);
            // ImGui sees one button state per frame here, so a press and release within one frame
            // would cancel out. The button is reported down now and up in the next frame, which
            // makes it a click.
            if (input->GetMouseButtonDown(b) && input->GetMouseButtonUp(b)) s.releasePending[b] = true;
        }
        io.MouseDown[b] = down;
    }
    if (input) {
        const Vec2 p = input->MousePosition();
        // Input has y up from the bottom, ImGui y down from the top: on a 720 high screen, y = 700
        // becomes 20.
        io.MousePos = ImVec2(p.x, screenSize.y - p.y);
        io.MouseWheel = input->MouseScrollDelta().y;
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    // Buttons need a window to live in. This one covers the display without padding, border or
    // background, and does not come to the front when clicked, so it cannot cover other windows.
    // EndFrame pops the two style variables pushed here.
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.f);
    ImGui::Begin("##overlay", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse);
    s.buttonIndex = 0;
    s.inFrame = true;
}

bool DevOverlay::Button(const std::string& label, Rect rect) {
    if (!state_->inFrame) return false;
    ImGui::SetCursorScreenPos(ImVec2(rect.x, rect.y));
    // The call index lets buttons share a label. ImGui matches press and release by id, so a
    // button must keep its label and its place in the call order between the two frames.
    ImGui::PushID(state_->buttonIndex++);
    const bool clicked = ImGui::Button(label.c_str(), ImVec2(rect.width, rect.height));
    ImGui::PopID();
    return clicked;
}

void DevOverlay::Label(const std::string& text, Vec2 topLeft, Color color) {
    if (!state_->inFrame) return;
    // The foreground list is drawn after every window, so labels and shapes lie above the buttons
    // whatever the call order. Coordinates are pixels from the top left.
    ImGui::GetForegroundDrawList()->AddText(ImVec2(topLeft.x, topLeft.y), ToImColor(color), text.c_str());
}

void DevOverlay::Line(Vec2 from, Vec2 to, Color color, float thickness) {
    if (!state_->inFrame) return;
    ImGui::GetForegroundDrawList()->AddLine(ImVec2(from.x, from.y), ImVec2(to.x, to.y), ToImColor(color), thickness);
}

void DevOverlay::RectOutline(Rect rect, Color color, float thickness) {
    if (!state_->inFrame) return;
    ImGui::GetForegroundDrawList()->AddRect(ImVec2(rect.x, rect.y), ImVec2(rect.x + rect.width, rect.y + rect.height),
                                            ToImColor(color), 0.f, 0, thickness);
}

void DevOverlay::FilledRect(Rect rect, Color color) {
    if (!state_->inFrame) return;
    ImGui::GetForegroundDrawList()->AddRectFilled(ImVec2(rect.x, rect.y),
                                                  ImVec2(rect.x + rect.width, rect.y + rect.height), ToImColor(color));
}

void DevOverlay::Circle(Vec2 center, float radius, Color color, float thickness) {
    if (!state_->inFrame) return;
    // A segment count of 0 lets ImGui choose one from the radius.
    ImGui::GetForegroundDrawList()->AddCircle(ImVec2(center.x, center.y), radius, ToImColor(color), 0, thickness);
}

bool DevOverlay::authoringAids() { return gAuthoringAids; }
void DevOverlay::authoringAids(bool on) { gAuthoringAids = on; }

void DevOverlay::EndFrame(const std::shared_ptr<RenderTarget>& target) {
    State& s = *state_;
    if (!s.inFrame) return;
    ImGui::SetCurrentContext(s.context);
    ImGui::End();
    ImGui::PopStyleVar(2);
    ImGui::Render();
    // Bound just before drawing, since passes may have left another target bound.
    if (target) target->Bind();
    else RenderTarget::BindScreen(static_cast<int>(s.screen.x), static_cast<int>(s.screen.y));
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    s.inFrame = false;
}

void DevOverlay::RunFrame(Vec2 screenSize, float unscaledDt, const InputState* input,
                          const std::shared_ptr<RenderTarget>& target) {
    BeginFrame(screenSize, unscaledDt, input);
    auto& passes = Passes();
    std::erase_if(passes, [](const PassEntry& p) { return p.owner != 0 && !ObjectTable::Find(p.owner); });
    // Changing the list inside a pass therefore takes effect next frame: an added pass waits, and
    // a removed one still runs if its turn was to come.
    const std::vector<PassEntry> snapshot = passes;  // a pass may add or remove passes
    for (const PassEntry& p : snapshot) {
        // Checked again because an earlier pass in this frame may have destroyed the owner.
        if (p.owner != 0 && !ObjectTable::Find(p.owner)) continue;
        try {
            p.fn(*this);
        } catch (const std::exception& e) {
            // Logged and passed over, so the remaining passes and EndFrame still run.
            Log::Error("overlay: a pass failed: {0}", e.what());
        }
    }
    EndFrame(target);
}

// Ids count up from 1 and are not reused after removal; the returned one is the handle for
// RemovePass, which ignores ids it does not find.
std::uint64_t DevOverlay::AddPass(Pass pass, const Object* owner) {
    Passes().push_back({gNextPass, std::move(pass), owner ? owner->id() : 0});
    return gNextPass++;
}

void DevOverlay::RemovePass(std::uint64_t id) {
    std::erase_if(Passes(), [id](const PassEntry& p) { return p.id == id; });
}

// Passes of dead owners still count until the next RunFrame sweeps them out.
std::size_t DevOverlay::passCount() { return Passes().size(); }

}  // namespace engine::ui
