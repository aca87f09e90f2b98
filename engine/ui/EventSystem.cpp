/*
 * Turns the polled mouse state into calls on pointer handlers, once a frame in the engine's input
 * stage. Process lays out the canvases, collects their element trees, hit tests them from the top
 * down, then runs hover, press, drag, release and wheel in that order. The state that spans frames
 * is one PointerEventData, the canvas of the press, and two fields that tell a press on an open
 * drop-down list from an ordinary one. While such a list is open, it takes the press before any
 * widget does.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRendering.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <vector>

namespace engine::ui {

namespace {

EventSystem* gCurrent = nullptr;
// Only compared with the running engine, not dereferenced, so it may outlive the engine it names.
Engine* gEngine = nullptr;  // the engine gCurrent was installed on, if any

bool HasHandler(const GameObject& go, std::uint32_t bit) {
    for (auto& c : go.components())
        if (c->alive() && c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<IPointerHandler*>(c.get()); h && (h->pointerEvents() & bit)) return true;
    return false;
}

/// The object itself or the nearest ancestor inside its canvas that answers `bit`.
GameObject* FindHandler(GameObject* go, std::uint32_t bit) {
    for (GameObject* o = go; o; o = o->parent()) {
        if (HasHandler(*o, bit)) return o;
        // Tested after the handler check, so the root canvas object can itself answer before the
        // climb stops.
        if (auto* c = o->GetComponent<Canvas>(); c && c->isRootCanvas()) break;
    }
    return nullptr;
}

// Calls every live, enabled handler on the object that answers the bit. A std::exception from one
// is logged and the next is still called, so one failing handler does not cost the others the
// event.
template <class F>
void Send(GameObject* go, std::uint32_t bit, F&& call) {
    if (!go) return;
    Ref<GameObject> keep(go);
    // By index: a handler may add components, or destroy the object.
    for (std::size_t i = 0; keep.Get() && i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (!c->alive() || !c->isActiveAndEnabled()) continue;
        auto* h = dynamic_cast<IPointerHandler*>(c);
        if (!h || !(h->pointerEvents() & bit)) continue;
        try {
            call(*h);
        } catch (const std::exception& e) {
            Log::Error("ui: pointer handler {0} failed: {1}", c->DebugPath(), e.what());
        }
    }
}

// The object first, then its ancestors up to and including the root canvas; empty for null. Hover
// relies on this order.
std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> out;
    for (GameObject* o = go; o; o = o->parent()) {
        out.push_back(o);
        if (auto* c = o->GetComponent<Canvas>(); c && c->isRootCanvas()) break;
    }
    return out;
}

bool Raycastable(const UiElement& e, Vec2 p) {
    return e.raycastTarget && e.blocksRaycasts && ElementContains(e, p);
}

// Keeps overwriting the result while climbing, so with nested canvases the outermost one is
// returned.
Canvas* RootCanvasOf(GameObject& go) {
    Canvas* found = nullptr;
    for (GameObject* o = &go; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

}  // namespace

EventSystem::EventSystem() {
    gCurrent = this;
    // A system made directly belongs to no engine; InstallUi fills this in after construction.
    gEngine = nullptr;
}

EventSystem::~EventSystem() {
    // An older system destroyed after a newer one was made must leave the newer one current.
    if (gCurrent != this) return;
    gCurrent = nullptr;
    gEngine = nullptr;
}

EventSystem* EventSystem::current() {
    if (gEngine && Engine::TryGet() != gEngine) return nullptr;
    return gCurrent;
}

// Collects fresh trees instead of using the cached ones, so it reflects the interface at the time
// of the call and leaves Process's state alone.
std::optional<UiHit> EventSystem::Raycast(Vec2 screen, Vec2 screenSize) const {
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    std::vector<std::vector<UiElement>> elements(canvases.size());
    for (std::size_t i = 0; i < canvases.size(); ++i) CollectElements(*canvases[i], elements[i]);
    return RaycastIn(canvases, elements, screen, screenSize);
}

std::optional<UiHit> EventSystem::RaycastIn(const std::vector<Canvas*>& canvases,
                                            const std::vector<std::vector<UiElement>>& elements, Vec2 screen,
                                            Vec2 screenSize) {
    // Both loops run backwards because later canvases and later elements are drawn on top, so the
    // first match is the topmost. The two vectors run parallel, one tree for each canvas.
    for (std::size_t i = canvases.size(); i-- > 0;) {
        Canvas* c = canvases[i];
        if (Camera2D* cam = c->renderCamera(); cam && !cam->enabled) continue;  // not shown, not hit
        const Vec2 p = c->ScreenToCanvas(screen, screenSize);
        for (auto e = elements[i].rbegin(); e != elements[i].rend(); ++e)
            if (Raycastable(*e, p)) return UiHit{e->object, c, p};
    }
    return std::nullopt;
}

void EventSystem::PointAt(Ref<Canvas>& canvas, Vec2 screenSize) {
    Canvas* c = canvas.Get();
    ptr_.canvas = c;
    ptr_.canvasPosition = c ? c->ScreenToCanvas(ptr_.position, screenSize) : ptr_.position;
}

void EventSystem::Process(const InputState& input, Vec2 screenSize, float unscaledDt) {
    // The size has to be set before the layout is forced, and the layout done before elements are
    // collected, or the hit test would use last frame's rectangles.
    Canvas::SetScreenSize(screenSize);
    Canvas::ForceUpdateCanvases();

    // Widgets learn what the canvas groups above them allow, and tints move on.
    canvases_ = Canvas::RootCanvases();
    elements_.resize(canvases_.size());
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
        CollectElements(*canvases_[i], elements_[i]);
        for (const UiElement& e : elements_[i]) {
            if (!e.widgets) continue;
            ForEachPart<Selectable>(e, UiPart::Selectable, [&](Selectable& s) {
                s.groupsAllow(e.interactable);
                s.UpdateTint(unscaledDt);
            });
            ForEachPart<ScrollRect>(e, UiPart::Scroll, [](ScrollRect& r) { r.UpdateScrollbars(); });
        }
    }

    const Vec2 pos = input.MousePosition();
    // Taken before the position is overwritten, as it is the difference from the previous frame.
    ptr_.delta = pos - ptr_.position;
    ptr_.position = pos;
    ptr_.scrollDelta = input.MouseScrollDelta();
    ptr_.button = 0;

    std::optional<UiHit> hit = RaycastIn(canvases_, elements_, pos, screenSize);
    Dropdown* open = Dropdown::Expanded();
    int row = -1;
    bool overList = false;
    if (open) {
        Canvas* c = RootCanvasOf(open->gameObject());
        const Vec2 p = c ? c->ScreenToCanvas(pos, screenSize) : pos;
        row = open->OptionAt(p);
        open->hoveredOption(row);
        overList = open->ListContains(p);
        // The list replaces whatever lies beneath it as the hit, so hover goes to the drop-down
        // and widgets under the list see nothing.
        if (overList) hit = UiHit{&open->gameObject(), c, p};
    }
    over_ = hit.has_value();
    Hover(hit ? hit->object : nullptr);

    const bool down = input.GetMouseButtonDown(0), up = input.GetMouseButtonUp(0);
    if (down) {
        if (open) {
            // An open list takes the press: a row is chosen on release, anywhere else closes it.
            if (row >= 0) listPress_ = row;
            else {
                open->Hide();
                swallowUp_ = true;
            }
        } else {
            Press(hit, screenSize);
        }
    }

    if (input.GetMouseButton(0) && !down && ptr_.pointerDrag.Get()) {
        // Positions during a drag are measured in the canvas where the press began, even when the
        // pointer has moved off it.
        PointAt(pressCanvas_, screenSize);
        GameObject* drag = ptr_.pointerDrag.Get();
        // With the default threshold of 10, a move of 6 across and 8 up has length 10 and begins
        // the drag. The distance is taken from the press, so slow movement adds up over frames.
        if (!ptr_.dragging && (pos - ptr_.pressPosition).Length() >= dragThreshold) {
            ptr_.dragging = true;
            Send(drag, kPointerDrag, [&](IPointerHandler& h) { h.OnBeginDrag(ptr_); });
            // A drag taken by another object (a scroll view behind a button) ends the press.
            if (GameObject* press = ptr_.pointerPress.Get(); press && press != drag) {
                Send(press, kPointerUp, [&](IPointerHandler& h) { h.OnPointerUp(ptr_); });
                ptr_.pointerPress = nullptr;
                ptr_.eligibleForClick = false;
            }
        }
        // The target is fetched again because the begin handler may have destroyed it. When the
        // pointer moved, the first OnDrag follows OnBeginDrag in the same frame.
        if (ptr_.dragging && ptr_.delta != Vec2{} && ptr_.pointerDrag.Get())
            Send(ptr_.pointerDrag.Get(), kPointerDrag, [&](IPointerHandler& h) { h.OnDrag(ptr_); });
    }

    // The button reads up without a release (input axes were reset mid-press): the press ends
    // unclicked, so no widget stays pressed and no drag hangs on.
    if (!up && !down && !input.GetMouseButton(0) && (ptr_.pointerPress.Get() || ptr_.pointerDrag.Get())) {
        ptr_.eligibleForClick = false;
        // Passing no hit still sends the up and end-drag events but leaves no object to click.
        Release(std::nullopt, screenSize);
        listPress_ = -1;
    }

    if (up) {
        if (listPress_ >= 0) {
            Dropdown* d = Dropdown::Expanded();
            // The choice counts only when the release is on the row that was pressed; sliding to
            // another row and letting go selects nothing and leaves the list open.
            if (d && row == listPress_) {
                // Closed before the value is set, so onValueChanged listeners run with the list
                // already shut and may open another.
                d->Hide();
                d->value(row);
            }
            listPress_ = -1;
        } else if (swallowUp_) {
            swallowUp_ = false;
        } else {
            Release(hit, screenSize);
        }
    }

    // Handlers run earlier in this frame may have closed the list, hence the second look at
    // Expanded. Being over the list also means that hit is set, which the last line of this branch
    // needs.
    if (ptr_.scrollDelta.y != 0 && overList && Dropdown::Expanded() == open) {
        // The wheel over an open list scrolls its rows, whole rows a step, and nothing beneath it.
        int rows = -static_cast<int>(std::lround(ptr_.scrollDelta.y));
        // A positive wheel value moves toward the first option: 2 gives -2 rows. A small step such
        // as 0.3 rounds to 0 and is raised to one whole row, so fine wheels still scroll.
        if (rows == 0) rows = ptr_.scrollDelta.y > 0 ? -1 : 1;
        open->ScrollList(rows);
        // The rows moved under a still pointer, so the highlighted one is looked up again.
        open->hoveredOption(open->OptionAt(hit->canvasPoint));
    } else if (ptr_.scrollDelta != Vec2{} && hit) {
        ptr_.canvas = hit->canvas;
        ptr_.canvasPosition = hit->canvasPoint;
        Send(FindHandler(hit->object, kPointerScroll), kPointerScroll, [&](IPointerHandler& h) { h.OnScroll(ptr_); });
    }
}

// Only the difference between the two chains is told. Moving from button A to button B in the same
// panel sends exit to A and enter to B, and nothing to the panel. Exits run from the inside out,
// enters from the outside in.
void EventSystem::Hover(GameObject* now) {
    GameObject* before = ptr_.pointerEnter.Get();
    if (before == now) return;
    const std::vector<GameObject*> oldChain = Chain(before), newChain = Chain(now);
    ptr_.pointerEnter = now;
    for (GameObject* o : oldChain)
        if (std::find(newChain.begin(), newChain.end(), o) == newChain.end())
            Send(o, kPointerExit, [&](IPointerHandler& h) { h.OnPointerExit(ptr_); });
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (std::find(oldChain.begin(), oldChain.end(), *it) == oldChain.end())
            Send(*it, kPointerEnter, [&](IPointerHandler& h) { h.OnPointerEnter(ptr_); });
}

void EventSystem::Press(const std::optional<UiHit>& hit, Vec2 screenSize) {
    // The old press is cleared before the hit is looked at, so a press on empty space leaves
    // nothing to release or drag.
    ptr_.pressPosition = ptr_.position;
    ptr_.dragging = false;
    ptr_.pointerPress = nullptr;
    ptr_.pointerDrag = nullptr;
    ptr_.eligibleForClick = false;
    pressCanvas_ = nullptr;
    if (!hit) return;
    pressCanvas_ = hit->canvas;
    PointAt(pressCanvas_, screenSize);
    ptr_.pressCanvasPosition = ptr_.canvasPosition;
    // An object that answers down is preferred, and one that only answers click is the fallback.
    // The drag target is sought separately and may be an ancestor, such as a scroll view around a
    // button.
    GameObject* press = FindHandler(hit->object, kPointerDown);
    if (!press) press = FindHandler(hit->object, kPointerClick);
    ptr_.pointerPress = press;
    ptr_.pointerDrag = FindHandler(hit->object, kPointerDrag);
    ptr_.eligibleForClick = press != nullptr;
    Send(press, kPointerDown, [&](IPointerHandler& h) { h.OnPointerDown(ptr_); });
}

void EventSystem::Release(const std::optional<UiHit>& hit, Vec2 screenSize) {
    PointAt(pressCanvas_, screenSize);
    GameObject* press = ptr_.pointerPress.Get();
    Send(press, kPointerUp, [&](IPointerHandler& h) { h.OnPointerUp(ptr_); });
    GameObject* click = hit ? FindHandler(hit->object, kPointerClick) : nullptr;
    // A click needs the release to resolve to the same object as the press, so pressing one button
    // and letting go over another clicks neither.
    if (press && ptr_.eligibleForClick && click == press)
        Send(press, kPointerClick, [&](IPointerHandler& h) { h.OnPointerClick(ptr_); });
    if (ptr_.dragging)
        if (GameObject* drag = ptr_.pointerDrag.Get())
            Send(drag, kPointerDrag, [&](IPointerHandler& h) { h.OnEndDrag(ptr_); });
    // Cleared after the events are sent, so the up, click and end-drag handlers can still read
    // whether a drag took place.
    ptr_.dragging = false;
    ptr_.pointerPress = nullptr;
    ptr_.pointerDrag = nullptr;
    ptr_.eligibleForClick = false;
}

EventSystem& InstallUi(Engine& engine) {
    if (gCurrent && gEngine == &engine) return *gCurrent;
    InstallInputSystem(engine);
    if (RenderSystem* render = RenderSystem::Current(); render && &render->engine() == &engine) InstallUiRendering(*render);
    auto system = std::make_shared<EventSystem>();
    // Must follow the construction above, because the constructor resets this to null.
    gEngine = &engine;
    // The lambda shares ownership of the system, which keeps the returned reference valid for as
    // long as the engine holds the lambda.
    engine.AddSystem(Stage::Input, "ui.events", [system, &engine] {
        InputSystem* input = InputSystem::Current();
        if (!input) return;
        const Vec2 screen{float(input->screenWidth()), float(input->screenHeight())};
        system->Process(input->state(), screen, engine.clock().unscaledDeltaTime());
    });
    return *system;
}

}  // namespace engine::ui
