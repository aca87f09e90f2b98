#pragma once
// The interface event system: once a frame, after the input poll, it lays out every canvas,
// finds the topmost raycast target under the pointer (canvases by sorting order, overlays
// above camera canvases; within a canvas the last drawn wins; canvas groups that do not
// block let the pointer through) and sends enter, exit, down, up, click, drag and scroll to
// the IPointerHandler components of the objects concerned. It only reads the input: the raw
// mouse state is left as it was, so the world's own click dispatch still sees a release made
// over a button. It runs on unscaled time, so a paused game keeps a working menu.

#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiTree.h"

#include <optional>
#include <vector>

namespace engine {
class Engine;
class InputState;
}

namespace engine::ui {

class Canvas;

struct UiHit {
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;
    Vec2 canvasPoint{};    ///< the point in that canvas's pixels
};

class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// The event system of the running engine, or the last one made outside an engine (tests).
    static EventSystem* current();

    /// Pixels the pointer must travel from the press before a drag begins (default 10).
    float dragThreshold = 10;

    /// One frame: layout for `screenSize`, hit test, dispatch, tints advanced by `unscaledDt`.
    void Process(const InputState& input, Vec2 screenSize, float unscaledDt);
    /// The topmost raycast target under a screen point (pixels, lower-left), laid out as now.
    std::optional<UiHit> Raycast(Vec2 screen, Vec2 screenSize) const;
    /// Whether the pointer was over an interface raycast target in the last processed frame.
    bool IsPointerOverGameObject() const { return over_; }
    const PointerEventData& pointer() const { return ptr_; }

private:
    void Press(const std::optional<UiHit>& hit, Vec2 screenSize);
    void Release(const std::optional<UiHit>& hit, Vec2 screenSize);
    void Hover(GameObject* now);
    void PointAt(Ref<Canvas>& canvas, Vec2 screenSize);
    static std::optional<UiHit> RaycastIn(const std::vector<Canvas*>& canvases,
                                          const std::vector<std::vector<UiElement>>& elements, Vec2 screen,
                                          Vec2 screenSize);

    // This frame's canvases and their trees, walked once for tints and hit testing.
    std::vector<Canvas*> canvases_;
    std::vector<std::vector<UiElement>> elements_;

    PointerEventData ptr_;
    Ref<Canvas> pressCanvas_;
    int listPress_ = -1;       // row of an open drop-down list pressed, -1 none
    bool swallowUp_ = false;   // the press closed a drop-down list: its release does nothing
    bool over_ = false;
    bool wasHeld_ = false;
};

/// Installs an event system on `engine` (once), after its input system (installed if missing);
/// with the render system already installed, also hooks the interface into its frame.
EventSystem& InstallUi(Engine& engine);

}  // namespace engine::ui
