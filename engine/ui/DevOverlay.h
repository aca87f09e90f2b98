#pragma once
// The immediate-mode overlay for development aids (scene buttons, frame-rate text), drawn
// above everything else with Dear ImGui's OpenGL 3 renderer. Its input comes from the
// engine's InputState, not from SDL, so play scripts and recordings drive it too; a press
// and release in one frame is spread over two, as immediate-mode buttons need.
// Coordinates are GUI pixels: origin at the upper-left, y down.
// Components add passes (functions called every overlay frame) bound to their own lifetime.
// Authoring markers (camera regions, positions) are drawn only while authoringAids() is on,
// which the game never turns on (the command line's --gizmos does, for the authors).

#include "engine/math/Vec.h"
#include "engine/object/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class InputState;
class RenderDevice;
class RenderTarget;
}

namespace engine::ui {

class DevOverlay {
public:
    using Pass = std::function<void(DevOverlay&)>;

    /// Needs the device's GL context current; null with `error` set when the GL back end fails.
    static std::unique_ptr<DevOverlay> Create(RenderDevice& device, std::string* error = nullptr);
    ~DevOverlay();
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    /// The overlay made last and still alive, or null.
    static DevOverlay* current();

    /// Starts a frame of `screenSize` pixels that lasted `unscaledDt` seconds; input may be null.
    void BeginFrame(Vec2 screenSize, float unscaledDt, const InputState* input);
    /// A push button; true in the frame it is clicked. `rect` is in GUI pixels (upper-left origin).
    bool Button(const std::string& label, Rect rect);
    /// A line of text at a GUI-pixel point.
    void Label(const std::string& text, Vec2 topLeft, Color color = Color::White());
    /// Marker drawing in GUI pixels; thickness in pixels.
    void Line(Vec2 from, Vec2 to, Color color, float thickness = 1.f);
    void RectOutline(Rect rect, Color color, float thickness = 1.f);
    void FilledRect(Rect rect, Color color);
    void Circle(Vec2 center, float radius, Color color, float thickness = 1.f);

    /// Whether authoring markers are drawn (default off).
    static bool authoringAids();
    static void authoringAids(bool on);
    /// Draws the frame over the screen (or `target`).
    void EndFrame(const std::shared_ptr<RenderTarget>& target = nullptr);
    /// BeginFrame, every pass in the order added, EndFrame.
    void RunFrame(Vec2 screenSize, float unscaledDt, const InputState* input,
                  const std::shared_ptr<RenderTarget>& target = nullptr);

    /// Adds a pass; with an owner it is dropped once the owner is destroyed. Returns its id.
    static std::uint64_t AddPass(Pass pass, const Object* owner = nullptr);
    static void RemovePass(std::uint64_t id);
    static std::size_t passCount();

private:
    DevOverlay() = default;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine::ui
